/*
 * Feeds markup, control characters and bytes that are not valid UTF-8 through TestfallAusgabe and
 * has Xerces parse the record that comes out. Field names enter through the fake data, rule texts
 * through the ErgebnisWrapper; the record is logged as a debug line when the TestfallAusgabe goes
 * out of scope, so the line can be read only after that block. parse() then cuts the XML out of
 * the line, and FeldNamen collects the names as the parser unescapes them.
 */
#include "ValidationCommandFakes.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/run/ErgebnisWrapper.h"
#include "vindelrules/run/TestfallAusgabe.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {
namespace {

using namespace testhilfe;
XERCES_CPP_NAMESPACE_USE

std::string utf8(const XMLCh* text) {
    // transcode allocates the buffer, so it has to be copied into the string before release frees
    // it.
    char* bytes = XMLString::transcode(text);
    std::string result(bytes);
    XMLString::release(&bytes);
    return result;
}

// Collects the "name" attributes of the record's Feld elements; any parse error fails the parse.
class FeldNamen : public DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attributes) override {
        if (utf8(localname) != "Feld")
            return;
        XMLCh* name = XMLString::transcode("name");
        const XMLCh* wert = attributes.getValue(name);
        // Only the lookup key is freed here; the value found belongs to the attributes and stays
        // readable. It is null when the element has no such attribute.
        XMLString::release(&name);
        if (wert != nullptr)
            namen.push_back(utf8(wert));
    }
    // DefaultHandler ignores error(), so without this override a recoverable error would go
    // unnoticed.
    void error(const SAXParseException& e) override { throw e; }
    void fatalError(const SAXParseException& e) override { throw e; }
    std::vector<std::string> namen;
};

// The record is read by a conforming XML parser, whatever names and texts the input brings.
class TestfallXmlTest : public ::testing::Test {
protected:
    // Xerces must be initialized before its first use and terminated after its last; parse()
    // destroys its parser before it returns, so none outlives the suite.
    static void SetUpTestSuite() { XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { XMLPlatformUtils::Terminate(); }

    // Parses the XML part of the record's debug line; answers the Feld names or fails the test.
    std::vector<std::string> parse(const std::string& zeile) {
        const std::size_t anfang = zeile.find("<Testfall");
        EXPECT_NE(anfang, std::string::npos) << zeile;
        // substr(npos) would throw; an empty document instead makes the parser report a second
        // failure, and the test goes on.
        const std::string xml = anfang == std::string::npos ? std::string() : zeile.substr(anfang);
        std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
        FeldNamen handler;
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        // The source does not adopt the buffer (last argument false), so xml must outlive the
        // parse.
        MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "testfall", false);
        try {
            parser->parse(quelle);
        } catch (const SAXParseException& e) {
            ADD_FAILURE() << utf8(e.getMessage()) << " in " << xml;
        }
        return handler.namen;
    }

    FakeMeta meta;
    FakeDaten daten;
    FakeErgebnis inner;
    ErgebnisWrapper wrapper{&inner};
    FakeLogger logger;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    const IdentifierMenge leer{};
};

TEST_F(TestfallXmlTest, HostileNamesAndTextsGiveAWellFormedRecord) {
    logger.debugAn = true;
    daten.mit("/x\"/><evil a='1'>&", {1}, "v").mit("bad\x01\xFF\n", {1}, "v").mit("/A/B/C", {1, 4}, "x");
    bedingungen["<&\"'>"] = nullptr;
    {
        TestfallAusgabe ausgabe(&wrapper, &daten, leer, bedingungen, &modus, &logger, &meta, true);
        const RtExternalIdentifier feld("/A", {1}, -2);
        wrapper.addFehler("R&\"", "i<d>", feld, "a \"b\" & 'c' <d> ]]> --", 1, leer, leer, leer);
        wrapper.addHinweis("<r>", "'h'", feld, "\t\r\n", 0, leer, leer, leer);
    }
    std::string zeile;
    for (const auto& [level, text] : logger.zeilen)
        if (level == "debug")
            zeile = text;
    const std::vector<std::string> namen = parse(zeile);
    // The escaped name of an unknown field comes back as it was written into the path text.
    ASSERT_FALSE(namen.empty());
    bool gefunden = false;
    // The name splits at its second "/": the first part takes index 1, and the last part has none
    // left and gets "[]".
    for (const std::string& name : namen)
        gefunden = gefunden || name == "/[]/x\"[1]/><evil a='1'>&[]";
    EXPECT_TRUE(gefunden) << zeile;
}

} // namespace
} // namespace vindelrules_39_0
