/*
 * Builds the exception for caller mistakes; the text for a disallowed character is only composed
 * here and returned, so the caller has to throw it.
 */
#include "util/xml/XmlStreamWriterException.h"

#include "util/xml/XmlChars.h"

namespace tarq::util::xml {

XmlStreamWriterException::XmlStreamWriterException(const std::string& message)
    : std::runtime_error(message) {}

XmlStreamWriterException::~XmlStreamWriterException() = default;

std::string XmlStreamWriterException::invalidCharacter(char32_t c) {
    return "Kann Zeichen " + codePointName(c) + " nicht schreiben, weil XML 1.0 es nicht erlaubt";
}

} // namespace tarq::util::xml
