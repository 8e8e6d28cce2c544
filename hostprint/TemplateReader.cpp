/*
 * Drives a SAX2 parser over the template text and builds the node tree from its callbacks. The
 * handler serves as content, error and lexical handler at once. What it refuses itself and what
 * the parser reports leave the parse as the same exception type, which readTemplate turns into a
 * TemplateReadError.
 */
#include "hostprint/TemplateReader.h"

#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/SaxSafety.h"

XERCES_CPP_NAMESPACE_USE

namespace tarq::print2 {

TemplateReadError::~TemplateReadError() = default;

namespace {

constexpr std::size_t maxDepth = 1000;

// The converter owns its buffer, so the bytes are copied into the string before it goes out of
// scope.
std::string toUtf8(const XMLCh* text) {
    if (text == nullptr) {
        return std::string();
    }
    TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

// A fault found by the handler itself; carried out of the parser as a SAX exception.
[[noreturn]] void refuse(const char16_t* message, const Locator* locator) {
    throw SAXParseException(reinterpret_cast<const XMLCh*>(message), nullptr, nullptr,
                            locator != nullptr ? locator->getLineNumber() : 0,
                            locator != nullptr ? locator->getColumnNumber() : 0);
}

// Builds the tree with a stack: open holds the path from the root to the current element, and its
// pointers refer to nodes owned by root.
class TemplateHandler : public DefaultHandler {
public:
    void setDocumentLocator(const Locator* const locator_) override { locator = locator_; }

    // Arrives through the lexical handler, so the refusal depends on the handler being registered
    // there as well.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        refuse(u"Die Druckvorlage darf keine Dokumenttyp-Deklaration (DTD) enthalten", locator);
    }

    void startEntity(const XMLCh* const) override {
        refuse(u"Die Druckvorlage darf keine Entitaeten verwenden", locator);
    }

    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                      const Attributes& attributes) override {
        // The size is the number of ancestors. An element on level 1000 has 999 and passes; one on
        // level 1001 is refused before a node is made.
        if (open.size() >= maxDepth) {
            refuse(u"Die Druckvorlage ist tiefer als 1000 Ebenen verschachtelt", locator);
        }
        const int line = locator != nullptr ? static_cast<int>(locator->getLineNumber()) : 0;
        auto node = std::make_unique<TemplateNode>(toUtf8(qname), line);
        // The attribute list belongs to the parser and is valid only during this call, so names
        // and values are copied.
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            node->addAttribute(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
        }
        // The stack is empty only at the document's root element; any other element is attached to
        // the innermost open one.
        if (open.empty()) {
            root = std::move(node);
            open.push_back(root.get());
        } else {
            open.push_back(&open.back()->addChild(std::move(node)));
        }
    }

    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { open.pop_back(); }

    void fatalError(const SAXParseException& e) override { throw e; }
    // DefaultHandler would ignore a plain error and let the parse go on; throwing makes it end the
    // read.
    void error(const SAXParseException& e) override { throw e; }

    std::unique_ptr<TemplateNode> root;

private:
    const Locator* locator = nullptr;
    std::vector<TemplateNode*> open;
};

} // namespace

std::unique_ptr<TemplateNode> readTemplate(const std::string& text) {
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    // With namespaces off, elements and attributes are known by their qualified names, which is
    // what the handler stores.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    util::xml::applySafeSaxFeatures(*parser);
    TemplateHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    parser->setLexicalHandler(&handler);
    // The source reads directly from text without copying it, so text must stay unchanged during
    // the parse. The name only labels the input.
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "Druckvorlage");
    try {
        parser->parse(source);
    } catch (const SAXParseException& e) {
        const int line = static_cast<int>(e.getLineNumber());
        throw TemplateReadError("Die Druckvorlage ist nicht lesbar (Zeile " + std::to_string(line) +
                                    "): " + toUtf8(e.getMessage()),
                                line);
    } catch (const XMLException& e) {
        throw TemplateReadError("Die Druckvorlage ist nicht lesbar: " + toUtf8(e.getMessage()), 0);
    }
    if (!handler.root) {
        throw TemplateReadError("Die Druckvorlage enthaelt kein Element", 0);
    }
    return std::move(handler.root);
}

} // namespace tarq::print2
