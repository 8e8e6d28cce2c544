/*
 * Exercises a result set built by hand from extracted slices: entity references are decoded on
 * reading, entries are found by number or name, and rows come back as result sets of their own.
 * Malformed references show up in two ways, as an empty text or as a ParseException carrying a
 * path. The fixture fills the entries before each of its tests and owns the texts behind the
 * slices, so these must stay in place while the result is read.
 */
#include "util/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace tarq::util::xml;

namespace {

// The slice is built from the caller's own buffer, hence the reference parameter: with a by-value
// one the address would dangle on return. The text must outlive every use of the slice.
XmlSlice sliceOf(const std::string& text) {
    return XmlSlice{text.data(), static_cast<int>(text.size())};
}

std::string decode(const std::string& text) {
    return XmlResultSet::decodeEntityReferences(sliceOf(text));
}

// Entity names are accepted in any case, but the x of a hexadecimal reference must be small. One
// bad reference empties the whole result, including text that was already decoded: "ok &amp;
// &bogus;" gives "" and not "ok & ".
TEST(XmlResultSetTest, DecodeEntityReferences) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // Some numbers are chosen so that cutting them off would give a plausible letter: 65601 is
    // 0x10041 and 4294967361 is 2^32 + 65, so keeping only the low 16 or 32 bits would yield "A"
    // in both cases.
    const Case cases[] = {
        {"x &amp; y", "x & y"},
        {"&lt;a&gt; &quot;b&quot; &apos;c&apos;", "<a> \"b\" 'c'"},
        {"&AMP;&Lt;&QUOT;", "&<\""},
        {"&#228;", "\xC3\xA4"},
        {"&#xE4;", "\xC3\xA4"},
        {"&#xe4;", "\xC3\xA4"},
        {"&#65;&#x7F;&#x80;&#x7FF;&#x800;&#xFFFF;", "A\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        // Beyond the basic plane: the character's four UTF-8 bytes, not its low 16 bits.
        {"&#65601;", "\xF0\x90\x81\x81"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
        // Beyond the last Unicode character, or so long that a 32-bit value would overflow.
        {"a&#x110000;", ""},
        {"a&#4294967361;", ""},
        {"a&#99999999999999999999999999;", ""},
        {"a&#xFFFFFFFFFFFFFFFF0041;", ""},
        {"&#XE4;", ""},
        {"&#x1g;", ""},
        {"&#1a;", ""},
        {"&#65", ""},
        {"&nbsp;", ""},
        {"a&", ""},
        {"&am", ""},
        {"&amp", ""},
        {"ok &amp; &bogus;", ""},
        {"plain \xC3\xA4 bytes", "plain \xC3\xA4 bytes"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, decode(c.input)) << c.input;
    }
}

// A numeric reference with no digits at all is the exception to the empty-text rule: it counts as
// character 0 and throws.
TEST(XmlResultSetTest, ReferenceWithoutDigitsThrows) {
    for (const std::string input : {"&#;", "&#x;", "a &amp; &#;"}) {
        try {
            decode(input);
            FAIL() << input;
        } catch (const XmlResultSet::ParseException& e) {
            // The message ends after "bei " and the path is empty because the static decoder is
            // given only the text and knows no entry name.
            EXPECT_EQ("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ",
                      std::string(e.what()));
            EXPECT_EQ("", e.path);
        }
    }
}

class XmlResultSetEntriesTest : public ::testing::Test {
protected:
    // Selection 0 "sel" with two rows over the columns "a" and "b"; selection 1 without a name
    // (it never matched).
    void SetUp() override {
        auto nameA = std::make_shared<const std::string>("a");
        auto nameB = std::make_shared<const std::string>("b");
        XmlResultEntry selection;
        selection.name = std::make_shared<const std::string>("sel");
        selection.values = {sliceOf(first), sliceOf(second)};
        selection.elements = {sliceOf(first), sliceOf(second)};
        // One map per match: the first match has the prefix p in scope, the second has none.
        selection.namespaces = {XmlNamespaceMap{{"p", "urn:p"}}, XmlNamespaceMap{}};
        selection.columnNames = {nameA, nameB};
        XmlResultEntry a1;
        a1.name = nameA;
        a1.values = {sliceOf(valueA)};
        XmlResultEntry b1;
        b1.name = nameB;
        b1.values = {sliceOf(badValue)};
        // An entry without name and values holds the place of column "a" in the second row, so
        // that "b" keeps number 1 there.
        XmlResultEntry emptyA;
        XmlResultEntry b2;
        b2.name = nameB;
        b2.values = {sliceOf(valueA), sliceOf(first)};
        selection.rows = {{a1, b1}, {emptyA, b2}};
        result = XmlResultSet({selection, XmlResultEntry()}, "UTF-8", true);
    }

    // These texts are declared before result and so are destroyed after it; the slices in result
    // point into them.
    const std::string first = "1 &amp; 2";
    const std::string second = "zwei";
    const std::string valueA = "A&#228;";
    const std::string badValue = "&#;";
    XmlResultSet result;
};

TEST_F(XmlResultSetEntriesTest, SelectionAccess) {
    EXPECT_FALSE(result.hasError());
    EXPECT_TRUE(result.isEncodingDeclared());
    EXPECT_TRUE(result.getTranscoder());
    EXPECT_EQ(0, result.indexOf("sel"));
    EXPECT_EQ(-1, result.indexOf("nie"));
    EXPECT_EQ(2, result.valueCount("sel"));
    // Reading by number or name without an index yields the first match, decoded; getValues yields
    // every match in order.
    EXPECT_EQ("1 & 2", result.getValue(0));
    EXPECT_EQ((std::vector<std::string>{"1 & 2", "zwei"}), result.getValues("sel"));
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(result.getRawValue("sel", data, length));
    // The raw value is still the source text, "1 &amp; 2" with its reference, not the decoded "1 &
    // 2".
    EXPECT_EQ(first, std::string(data, static_cast<std::size_t>(length)));
    ASSERT_TRUE(result.getRawElement(0, 1, data, length));
    EXPECT_EQ(second, std::string(data, static_cast<std::size_t>(length)));
    // The second argument counts matches from 0, so with two matches 2 is the first one refused;
    // entry 1 has no match even at 0.
    EXPECT_FALSE(result.getRawElement(0, 2, data, length));
    EXPECT_FALSE(result.getRawElement(1, 0, data, length));
    EXPECT_EQ("urn:p", result.getNamespaces(0)[0].at("p"));

    // Entry 1 and numbers beyond the entries behave as entries without anything.
    for (int number : {1, 2, -1}) {
        // The number -1 belongs here because indexOf returns it for an unknown name; passing that
        // result straight on must be harmless.
        EXPECT_FALSE(result.hasValue(number));
        EXPECT_EQ(0, result.valueCount(number));
        EXPECT_EQ("", result.getValue(number));
        EXPECT_TRUE(result.getValues(number).empty());
        EXPECT_FALSE(result.getRawValue(number, data, length));
        EXPECT_TRUE(result.getRawValues(number).empty());
        EXPECT_TRUE(result.getNamespaces(number).empty());
        EXPECT_TRUE(result.getRows(number).empty());
        const XmlResultSet none = result.getFirstRow(number);
        // A missing first row is reported as a result set with an error, not by an exception, and
        // it still carries the encoding flag of its parent.
        EXPECT_EQ(5, none.getErrorCode());
        EXPECT_EQ("No results", none.getErrorMessage());
        EXPECT_TRUE(none.isEncodingDeclared());
    }
    EXPECT_EQ("", result.getValue("nie"));
}

TEST_F(XmlResultSetEntriesTest, RowsAndParseExceptionPath) {
    const std::vector<XmlResultSet> rows = result.getRows("sel");
    ASSERT_EQ(2u, rows.size());
    // Comparing the pointers shows that a row shares its parent's transcoder object instead of
    // creating another.
    EXPECT_EQ(result.getTranscoder().get(), rows[0].getTranscoder().get());
    EXPECT_TRUE(rows[0].isEncodingDeclared());
    EXPECT_EQ("A\xC3\xA4", rows[0].getValue("a"));
    // The placeholder has no name, so looking up "a" fails in this row even though the selection
    // lists that column.
    EXPECT_EQ(-1, rows[1].indexOf("a"));
    EXPECT_EQ("", rows[1].getValue("a"));
    EXPECT_EQ(2, rows[1].valueCount(1));
    EXPECT_EQ("A\xC3\xA4", result.getFirstRow(0).getValue(0));

    // Column "b" of the first row holds "&#;", which throws only now: building the rows did not
    // decode it.
    try {
        rows[0].getValue(1);
        FAIL();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ("b", e.path);
    }
    try {
        // Access by name must report the same path as access by number.
        rows[0].getValue("b");
        FAIL();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ("b", e.path);
    }
    try {
        // Unlike getValue, getValues lets the exception through without adding the entry's name,
        // so the path stays empty.
        rows[0].getValues(1);
        FAIL();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ("", e.path);
    }
}

TEST(XmlResultSetConstructionTest, OutcomeAndTranscoder) {
    // Without an encoding there is no transcoder, and that is not an error.
    const XmlResultSet plain;
    EXPECT_FALSE(plain.hasError());
    EXPECT_FALSE(plain.getTranscoder());
    EXPECT_FALSE(plain.isEncodingDeclared());

    const XmlResultSet unknown(std::vector<XmlResultEntry>(), "NO-SUCH-ENCODING", false);
    EXPECT_EQ(1, unknown.getErrorCode());
    EXPECT_EQ("Konnte Transcoder fuer \"NO-SUCH-ENCODING\" nicht initialisieren", unknown.getErrorMessage());

    // An error passed in wins: the encoding is as unknown as above, yet code 3 and its message are
    // kept instead of code 1.
    const XmlResultSet given(3, "kaputt", std::vector<XmlResultEntry>(), "NO-SUCH-ENCODING", true);
    EXPECT_EQ(3, given.getErrorCode());
    EXPECT_EQ("kaputt", given.getErrorMessage());

    const XmlResultSet latin(std::vector<XmlResultEntry>(), "ISO-8859-1", false);
    EXPECT_FALSE(latin.hasError());
}

} // namespace
