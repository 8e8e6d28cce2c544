#pragma once

#include <stdexcept>
#include <string>

namespace tarq::util::xml {

// A mistake of the caller of XmlStreamWriter; what() is the message text.
class XmlStreamWriterException : public std::runtime_error {
public:
    // The writer's three messages.
    static constexpr const char* NO_OPEN_TAG =
        "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
    static constexpr const char* NO_OPEN_ELEMENT =
        "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
    static constexpr const char* NAMESPACE_NOT_FOUND = "Namensraum nicht gefunden";

    explicit XmlStreamWriterException(const std::string& message);
    ~XmlStreamWriterException() override;
};

} // namespace tarq::util::xml
