#pragma once

#include <stdexcept>
#include <string>

namespace tarq::util::xml {

// A mistake of the caller of XmlStreamWriter; what() is the message text.
class XmlStreamWriterException : public std::runtime_error {
public:
    // The writer's messages of caller mistakes.
    static constexpr const char* NO_OPEN_TAG =
        "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
    static constexpr const char* NO_OPEN_ELEMENT =
        "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
    static constexpr const char* NAMESPACE_NOT_FOUND = "Namensraum nicht gefunden";

    // A text or attribute value holding a character that XML 1.0 does not allow (named in Unicode
    // notation), which no XML 1.0 parser would read back.
    static std::string invalidCharacter(char32_t c);

    explicit XmlStreamWriterException(const std::string& message);
    ~XmlStreamWriterException() override;
};

} // namespace tarq::util::xml
