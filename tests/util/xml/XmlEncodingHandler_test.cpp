/*
 * Calls the handler's XMLDecl directly, without a parser, to check how the declared encoding is
 * compared with the expected one and what is reported afterwards.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <gtest/gtest.h>

using namespace tarq::util::xml;

namespace {

// Only the encoding varies between the tests; the last argument stays UTF-8 whatever is declared.
void declare(XmlEncodingHandler& handler, const XMLCh* encoding) {
    handler.XMLDecl(u"1.0", encoding, u"", u"UTF-8");
}

TEST(XmlEncodingHandlerTest, MatchingEncodingsIgnoreCaseAndBlanks) {
    const SharedTranscoder utf8;
    XmlEncodingHandler lower("UTF-8", utf8);
    EXPECT_NO_THROW(declare(lower, u"utf-8"));
    EXPECT_TRUE(lower.isEncodingDeclared());
    EXPECT_EQ("utf-8", lower.getDetectedEncoding());

    XmlEncodingHandler blank(" utf-8", utf8);
    EXPECT_NO_THROW(declare(blank, u"UTF-8"));
}

TEST(XmlEncodingHandlerTest, WrongEncodingNamesBoth) {
    XmlEncodingHandler handler("UTF-8", SharedTranscoder());
    try {
        declare(handler, u"ISO-8859-15");
        FAIL();
    } catch (const WrongEncodingException& e) {
        EXPECT_EQ("Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\"",
                  std::string(e.what()));
    }
    // The flag is set even though the comparison ended in an exception.
    EXPECT_TRUE(handler.isEncodingDeclared());
}

TEST(XmlEncodingHandlerTest, NothingToCompare) {
    XmlEncodingHandler noExpectation("", SharedTranscoder());
    declare(noExpectation, u"ISO-8859-1");
    // An empty expectation accepts the declaration, and the reported encoding is UTF-8, not the
    // declared ISO-8859-1.
    EXPECT_EQ("UTF-8", noExpectation.getDetectedEncoding());
    EXPECT_TRUE(noExpectation.isEncodingDeclared());

    XmlEncodingHandler noEncoding("UTF-8", SharedTranscoder());
    declare(noEncoding, u"");
    EXPECT_EQ("UTF-8", noEncoding.getDetectedEncoding());
    // An empty encoding name counts as not declared, just like a handler whose XMLDecl was never
    // called.
    EXPECT_FALSE(noEncoding.isEncodingDeclared());
    EXPECT_FALSE(XmlEncodingHandler("UTF-8", SharedTranscoder()).isEncodingDeclared());
}

} // namespace
