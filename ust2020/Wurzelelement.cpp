/*
 * Finds the name of a document's root element by stepping a SAX parser forward until its handler
 * has seen a start tag. The handler carries the outcome: a name once an element starts, a message
 * once a fault is reported. The name decides, so a fault met after the root's start tag does not
 * turn the result into a failure.
 */
#include "ust2020/Wurzelelement.h"

#include "util/xml/SaxSafety.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace tarq::ust2020 {

namespace {

// Converts to the local code page; the buffer belongs to Xerces and must go back through
// XMLString::release.
std::string alsText(const XMLCh* text) {
    char* kurz = XMLString::transcode(text);
    std::string ergebnis = kurz == nullptr ? "" : kurz;
    XMLString::release(&kurz);
    return ergebnis;
}

class WurzelHandler : public DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes&) override {
        // Keeps the first element's name should one parse step report further elements.
        if (name.empty()) {
            name = alsText(localname);
        }
    }
    void fatalError(const SAXParseException& fehler) override {
        // The message is stored before the throw because the catch in wurzelElement discards the
        // exception itself.
        meldung = "line " + std::to_string(fehler.getLineNumber()) + ": " + alsText(fehler.getMessage());
        throw fehler;
    }
    // Recoverable errors end the parse just like fatal ones.
    void error(const SAXParseException& fehler) override { fatalError(fehler); }

    std::string name;
    std::string meldung;
};

} // namespace

std::string wurzelElement(const std::string& text) {
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    util::xml::applySafeSaxFeatures(*parser);
    WurzelHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    // The source refers to the bytes of text without copying them, so text must outlive the parse.
    MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "declaration");
    XMLPScanToken token;
    try {
        bool weiter = parser->parseFirst(quelle, token);
        while (weiter && handler.name.empty()) {
            weiter = parser->parseNext(token);
        }
        // Ends a progressive parse that was left before the end of the document.
        parser->parseReset(token);
    } catch (const SAXParseException&) {
    } catch (const XMLException& fehler) {
        handler.meldung = alsText(fehler.getMessage());
    }
    // Reached after success and after both catches; without a stored message the parse simply
    // ended with no element.
    if (handler.name.empty()) {
        throw std::runtime_error(handler.meldung.empty() ? "no root element found" : handler.meldung);
    }
    return handler.name;
}

} // namespace tarq::ust2020
