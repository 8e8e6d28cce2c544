#include "util/xml/SaxSafety.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/XmlReader.h"

using namespace tarq::util::xml;
XERCES_CPP_NAMESPACE_USE

namespace {

const std::string dataDir = TARQ_TEST_DATA_DIR;

// Collects all character data; a fatal error ends the parse.
class CollectingHandler : public DefaultHandler {
public:
    void characters(const XMLCh* const chars, const XMLSize_t length) override { text.append(chars, length); }
    void fatalError(const SAXParseException& e) override { throw e; }
    std::u16string text;
};

struct ParseOutcome {
    bool failed = false;
    std::u16string text;
};

// A plain SAX2 parser with entity-friendly features, made safe by applySafeSaxFeatures only.
ParseOutcome parse(const std::string& document, bool safe) {
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, true);
    if (safe) {
        applySafeSaxFeatures(*parser);
    }
    CollectingHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "test",
                             false);
    ParseOutcome outcome;
    try {
        parser->parse(source);
    } catch (const SAXParseException&) {
        outcome.failed = true;
    }
    outcome.text = handler.text;
    return outcome;
}

ParseOutcome parseSafely(const std::string& document) {
    return parse(document, true);
}

const std::u16string secret = u"GEHEIM-4711";

TEST(SaxSafetyTest, ExternalEntitiesAreNeverRead) {
    const std::string file = "file://" + dataDir + "/geheim.txt";
    const std::string documents[] = {
        "<!DOCTYPE a [<!ENTITY x SYSTEM '" + file + "'>]><a>&x;</a>",
        "<!DOCTYPE a [<!ENTITY x SYSTEM '" + dataDir + "/geheim.txt'>]><a>&x;</a>",
        "<!DOCTYPE a [<!ENTITY % p SYSTEM '" + dataDir + "/extern.dtd'> %p;]><a>&geheim;</a>",
        "<!DOCTYPE a SYSTEM '" + dataDir + "/extern.dtd'><a>&geheim;</a>",
    };
    // Without the switches the parser reads the file.
    ASSERT_NE(std::u16string::npos, parse(documents[0], false).text.find(secret));
    for (const std::string& document : documents) {
        const ParseOutcome outcome = parseSafely(document);
        EXPECT_EQ(std::u16string::npos, outcome.text.find(secret)) << document;
    }
    // An entity that cannot be opened is a fatal error (an unread external subset leaves its
    // entities merely undeclared).
    EXPECT_TRUE(parseSafely(documents[0]).failed);
    EXPECT_TRUE(parseSafely(documents[2]).failed);
}

std::string billionLaughs() {
    std::string document = "<?xml version='1.0'?><!DOCTYPE l [<!ENTITY l0 'lol'>";
    for (int level = 1; level <= 9; ++level) {
        document += "<!ENTITY l" + std::to_string(level) + " '";
        for (int k = 0; k < 10; ++k) {
            document += "&l" + std::to_string(level - 1) + ";";
        }
        document += "'>";
    }
    return document;
}

TEST(SaxSafetyTest, EntityExpansionIsBounded) {
    // 10^9 expansions in content and in an attribute value; the parse fails after the limit.
    const ParseOutcome content = parseSafely(billionLaughs() + "]><l>&l9;</l>");
    EXPECT_TRUE(content.failed);
    EXPECT_LT(content.text.size(), 3 * maxEntityExpansions + 1);
    EXPECT_TRUE(parseSafely(billionLaughs() + "]><l a='&l9;'/>").failed);
}

TEST(SaxSafetyTest, EntityDeclarationsAreRefused) {
    // One large entity referenced many times in an attribute value stays within any expansion
    // count yet multiplies the document: a declaration alone ends the parse.
    const std::string big(100000, 'A');
    std::string refs;
    for (int i = 0; i < 90; ++i) {
        refs += "&e;";
    }
    const ParseOutcome outcome = parseSafely("<!DOCTYPE a [<!ENTITY e '" + big + "'>]><a x='" + refs + "'/>");
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(parseSafely("<!DOCTYPE a [<!ENTITY e 'xy'>]><a>&e;</a>").failed);
    EXPECT_TRUE(parseSafely("<!DOCTYPE a [<!ENTITY e SYSTEM 'x.txt'>]><a/>").failed);

    // A DOCTYPE without entity declarations and the predefined entities stay fine.
    const ParseOutcome plain = parseSafely("<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]><a>x&amp;y</a>");
    EXPECT_FALSE(plain.failed);
    EXPECT_EQ(u"x&y", plain.text);
}

TEST(SaxSafetyTest, ReaderRefusesExternalAndExpandingEntities) {
    const std::string document = "<!DOCTYPE a [<!ENTITY x SYSTEM '" + dataDir + "/geheim.txt'>]><a>&x;</a>";
    XmlResultSet result;
    readXml(result, document.data(), static_cast<int>(document.size()), XmlQuery("/a"), "", nullptr, "");
    EXPECT_TRUE(result.hasError());
    EXPECT_EQ(std::string::npos, result.getErrorMessage().find("GEHEIM"));
    EXPECT_FALSE(result.hasValue(0));

    const std::string laughs = billionLaughs() + "]><l a='&l9;'>&l9;</l>";
    readXml(result, laughs.data(), static_cast<int>(laughs.size()), XmlQuery("/l/@a"), "", nullptr, "");
    EXPECT_EQ(3, result.getErrorCode()) << result.getErrorMessage();
}

} // namespace
