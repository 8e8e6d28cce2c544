#pragma once

#include "hostiface/INutzdaten.h"

#include <memory>
#include <string>

namespace tarq::plugin2::iface {

class ISteuerfall;

// The Nutzdaten part of a request's text: begin points into the text that getXml returns, length
// counts bytes.
struct NutzdatenBereich {
    const char* begin = nullptr;
    int length = 0;
};

// The host's request handed to every operation of the data-processing service; it stays the host's.
class IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;
    // The declaration text. It lives, unchanged, as long as the request, so that the Nutzdaten range
    // can point into it.
    virtual const std::string& getXml() const = 0;
    // The request's tax case, never null; the request keeps it.
    virtual ISteuerfall* getSteuerfall() const = 0;
    // What setNutzdaten stored, or null; the request keeps owning it.
    virtual INutzdaten* getNutzdaten() const = 0;
    // The request takes the list over and deletes a list stored before.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
    // Copied.
    virtual void setNutzdatenBereich(const NutzdatenBereich& bereich) = 0;
    // Copied.
    virtual void setNdsXml(const std::string& ndsXml) = 0;
};

} // namespace tarq::plugin2::iface
