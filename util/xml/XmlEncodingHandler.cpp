/*
 * Compares the encoding named in the XML declaration with the expected one and stops the parse
 * with an exception when they differ.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace tarq::util::xml {

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding,
                                       const SharedTranscoder& transcoder)
    : transcoder(transcoder), expectedEncoding(expectedEncoding), detectedEncoding("UTF-8"),
      encodingDeclared(false) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    const bool declared = encodingStr != nullptr && encodingStr[0] != 0;
    if (declared) {
        encodingDeclared = true;
    }
    // Without an expectation only the flag is set; the detected encoding stays "UTF-8" whatever
    // the declaration names.
    if (!declared || expectedEncoding.empty()) {
        return;
    }
    // Replace turns a failed conversion into question marks, so it shows up as a differing name.
    detectedEncoding = transcodeToString(encodingStr, transcoder, Replace);
    if (toLower(trim(expectedEncoding, whitespaceChars)) !=
        toLower(trim(detectedEncoding, whitespaceChars))) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + detectedEncoding +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding + "\"");
    }
}

} // namespace tarq::util::xml
