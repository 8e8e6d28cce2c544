#pragma once

#include <string>

namespace tarq::print2 {
class ObjectFactory;
} // namespace tarq::print2

namespace tarq::plugin2::iface {

class IPrintDaten;
class IProcessingRequest;

// The host's PDF creator, handed to print; it stays the host's.
class IPdfErstellung {
public:
    virtual ~IPdfErstellung() = default;
    // Lays out and writes the PDF of one block from the template, creating the print classes through
    // factory; 0 = written, else the host's code. Everything passed stays the caller's and is used only
    // during the call. reserved1 and reserved2 are the host's (the module passes 0, 0).
    virtual int erstellePdf(IProcessingRequest& request, IPrintDaten& printDaten,
                            tarq::print2::ObjectFactory& factory, const std::string& druckvorlage,
                            bool mehrereBloecke, int reserved1, int reserved2) = 0;
};

} // namespace tarq::plugin2::iface
