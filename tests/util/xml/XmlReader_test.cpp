/*
 * Runs whole documents through the XML reader and checks the values, rows, byte ranges, namespaces
 * and errors it records. A query holds one or more paths, and a result is asked by the index a
 * path got when it was added. Values are slices of the caller's bytes, so the document must
 * outlive the result whose values are read. A context carries the parser from one read to the next
 * over the same document. Malformed input ends in an error code in the result, while the
 * convenience readers and transformXml throw instead. The last tests replace the content of
 * matched elements.
 */
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tarq::util::xml;

namespace {

// The result points into the document: callers keep the document alive while they use it.
XmlResultSet read(const std::string& document, const XmlQuery& query, const std::string& encoding = "",
                  const std::string& stopPath = "", XmlReaderContext* context = nullptr) {
    // The order of stop path, context and encoding differs between this helper and readXml. An
    // empty encoding leaves the declaration uncompared, an empty stop path reads on, and a null
    // context makes the read stand alone.
    XmlResultSet result;
    readXml(result, document.data(), static_cast<int>(document.size()), query, stopPath, context, encoding);
    return result;
}

// A slice has no terminating 0 of its own, so the copy must go by its length.
std::string raw(const XmlSlice& slice) {
    return std::string(slice.data, static_cast<std::size_t>(slice.length));
}

// The result document of a check, as the declaration processing reads it.
class CheckResultDocumentTest : public ::testing::Test {
protected:
    // Builds two selections, one that matches twice in the document and one that matches nothing.
    // addChild returns the index of a column within a row and addQuery the index of the selection;
    // the tests use these for getValue and getRows.
    void SetUp() override {
        XmlPath errors("/TarqBearbeiteVorgang[1]/FehlerRegelpruefung", -1);
        ticketColumn = errors.addChild(XmlPath("Nutzdatenticket", -1));
        textColumn = errors.addChild(XmlPath("Text", -1));
        errorSelection = query.addQuery(errors);
        XmlPath hints("/TarqBearbeiteVorgang[1]/Hinweis", -1);
        hints.addChild(XmlPath("Nutzdatenticket", -1));
        hintSelection = query.addQuery(hints);
    }

    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<TarqBearbeiteVorgang xmlns=\"urn:t\">\r\n"
                                 "\t<FehlerRegelpruefung>\r\n"
                                 "\t\t<Nutzdatenticket>T1</Nutzdatenticket>\r\n"
                                 "\t\t<Text>Wert &lt;0 &amp; &#228;</Text>\r\n"
                                 "\t</FehlerRegelpruefung>\r\n"
                                 "\t<FehlerRegelpruefung>\r\n"
                                 "\t\t<Nutzdatenticket>T2</Nutzdatenticket>\r\n"
                                 "\t</FehlerRegelpruefung>\r\n"
                                 "</TarqBearbeiteVorgang>";
    XmlQuery query;
    int ticketColumn = -1;
    int textColumn = -1;
    int errorSelection = -1;
    int hintSelection = -1;
};

TEST_F(CheckResultDocumentTest, OneRowPerMatch) {
    const XmlResultSet result = read(document, query, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    EXPECT_TRUE(result.isEncodingDeclared());
    EXPECT_EQ(2, result.valueCount(errorSelection));
    // The hint selection never matched: an entry without a name.
    ASSERT_EQ(2u, result.getEntries().size());
    EXPECT_FALSE(result.getEntries()[1].name);
    // A selection that never matched cannot be found by its path, though its entry keeps its place
    // by index.
    EXPECT_EQ(-1, result.indexOf("/TarqBearbeiteVorgang[1]/Hinweis"));
    EXPECT_EQ(0, result.indexOf("/TarqBearbeiteVorgang[1]/FehlerRegelpruefung"));
    EXPECT_TRUE(result.getRows(hintSelection).empty());

    const std::vector<XmlResultSet> rows = result.getRows(errorSelection);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("T1", rows[0].getValue(ticketColumn));
    // Entity and character references are resolved on reading: &#228; becomes the two UTF-8 bytes
    // C3 A4.
    EXPECT_EQ("Wert <0 & \xC3\xA4", rows[0].getValue(textColumn));
    EXPECT_EQ("Wert <0 & \xC3\xA4", rows[0].getValue("Text"));
    EXPECT_EQ("T2", rows[1].getValue("Nutzdatenticket"));
    EXPECT_EQ("", rows[1].getValue(textColumn));
    // The second element has no Text, yet the row still has two entries. This keeps the column
    // indexes the same in each row.
    EXPECT_EQ(2u, rows[1].getEntries().size());
    EXPECT_FALSE(rows[1].getEntries()[1].name);

    // Both rows share one name text per column.
    EXPECT_EQ(rows[0].getEntries()[0].name.get(), rows[1].getEntries()[0].name.get());
}

TEST_F(CheckResultDocumentTest, SecondRootElementIsFatalAndKeepsEarlierValues) {
    const std::string twoRoots = document + "\n<TarqBearbeiteVorgang/>";
    const XmlResultSet result = read(twoRoots, query);
    EXPECT_EQ(3, result.getErrorCode());
    EXPECT_EQ(0u, result.getErrorMessage().find("Fehler beim Einlesen der XML-Daten in Zeile 11 Spalte 1. "
                                                "Nachricht: \""))
        << result.getErrorMessage();
    EXPECT_EQ('"', result.getErrorMessage().back());
    // Error 3 keeps what was recorded before it, here both rows of the first root.
    EXPECT_EQ(2u, result.getRows(errorSelection).size());
}

TEST_F(CheckResultDocumentTest, WrongDeclaredEncoding) {
    std::string latin = document;
    // The first UTF-8 in the text is the one in the declaration, so just the declared name
    // changes, not the bytes.
    latin.replace(latin.find("UTF-8"), 5, "ISO-8859-1");
    const XmlResultSet result = read(latin, query, "UTF-8");
    EXPECT_EQ(1, result.getErrorCode());
    EXPECT_EQ("Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"",
              result.getErrorMessage());
    // The declaration comes before the first element, so the comparison fails before a value can
    // be recorded.
    EXPECT_TRUE(result.getEntries().empty());
    EXPECT_TRUE(result.isEncodingDeclared());

    // Without an expected encoding the declaration is not compared.
    EXPECT_FALSE(read(latin, query).hasError());
}

// An XML 1.1 result document reads as its XML 1.0 form does, unless it names a character that XML
// 1.0 cannot carry: that ends the read with the handler's error, which names the item and the
// parser's position at the end of the text or start tag holding it.
TEST_F(CheckResultDocumentTest, Xml11DocumentsAreReadWithinTheXml10CharacterRange) {
    std::string xml11 = document;
    // The first 1.0 in the text is the version of the declaration.
    xml11.replace(xml11.find("1.0"), 3, "1.1");
    const XmlResultSet plain = read(xml11, query, "UTF-8");
    ASSERT_FALSE(plain.hasError()) << plain.getErrorMessage();
    EXPECT_EQ("Wert <0 & \xC3\xA4", plain.getRows(errorSelection)[0].getValue(textColumn));

    // The first occurrence of von in the document is replaced by nach, and meldung is the complete
    // message expected.
    struct Fall {
        std::string von;
        std::string nach;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"T1", "T&#x1;",
         "Die XML-Daten enthalten in Zeile 4 Spalte 26 im Text von Element Nutzdatenticket das "
         "Zeichen U+0001, das XML 1.0 nicht erlaubt"},
        {"\t<FehlerRegelpruefung>\r\n\t\t<Nutzdatenticket>T2",
         "\t<FehlerRegelpruefung a='&#x1F;'>\r\n\t\t<Nutzdatenticket>T2",
         "Die XML-Daten enthalten in Zeile 7 Spalte 34 im Attribut a von Element FehlerRegelpruefung das "
         "Zeichen "
         "U+001F, das XML 1.0 nicht erlaubt"},
        {"\r\n\t<FehlerRegelpruefung>", "&#xC;\r\n\t<FehlerRegelpruefung>",
         "Die XML-Daten enthalten in Zeile 3 Spalte 2 im Text von Element TarqBearbeiteVorgang das Zeichen "
         "U+000C, das XML 1.0 nicht erlaubt"},
    };
    for (const Fall& fall : faelle) {
        std::string text = xml11;
        // Only the first match is replaced. The second case therefore includes T2 in its search
        // text, to reach the second element and not the first.
        text.replace(text.find(fall.von), fall.von.size(), fall.nach);
        const XmlResultSet result = read(text, query, "UTF-8");
        EXPECT_EQ(4, result.getErrorCode()) << fall.nach;
        EXPECT_EQ(fall.meldung, result.getErrorMessage());
        // Unlike error 3, error 4 leaves no entries, even in the second case, where the first
        // element had already been read.
        EXPECT_TRUE(result.getEntries().empty());
    }
}

TEST_F(CheckResultDocumentTest, RootSelectionMayBeAPlainXmlPath) {
    // The declaration processing builds its query under a root XmlPath().
    XmlPath root;
    XmlPath errors("/TarqBearbeiteVorgang[1]/FehlerRegelpruefung", -1);
    const int ticket = errors.addChild(XmlPath("Nutzdatenticket", -1));
    const int selection = root.addQuery(errors);
    // Selections are numbered from 0 in the order they are added, so this second one gets 1.
    EXPECT_EQ(1, root.addQuery(XmlPath("/TarqBearbeiteVorgang[1]/Hinweis", -1)));
    XmlResultSet result;
    readXml(result, document.data(), static_cast<int>(document.size()), root, "", nullptr, "UTF-8");
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    const std::vector<XmlResultSet> rows = result.getRows(selection);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("T1", rows[0].getValue(ticket));
    EXPECT_EQ("T2", rows[1].getValue(ticket));
}

TEST(XmlReaderTest, SelectionWithColumnsGetsARowForEveryMatch) {
    XmlPath selection("/a/b", -1);
    selection.addChild(XmlPath("c", -1));
    selection.addChild(XmlPath("@id", -1));
    // The first b has neither the child nor the attribute, but must still give a row, or the rows
    // would no longer line up with the matches.
    const std::string document = "<a><b/><b id='9'><c>1</c></b></a>";
    const XmlResultSet result = read(document, XmlQuery(selection));
    ASSERT_FALSE(result.hasError());
    const std::vector<XmlResultSet> rows = result.getRows(0);
    ASSERT_EQ(2u, rows.size());
    EXPECT_FALSE(rows[0].hasValue(0));
    EXPECT_FALSE(rows[0].hasValue(1));
    EXPECT_EQ("1", rows[1].getValue("c"));
    EXPECT_EQ("9", rows[1].getValue("@id"));
}

TEST(XmlReaderTest, ValuesAreTheDocumentsOwnBytes) {
    const std::string document = "<r xmlns:p='urn:p'><a/><b p:x='1' xmlns:q=\"urn:q\"><c>1</c><!-- k --></b>"
                                 "<d><![CDATA[<&>]]>\xC3\xA4</d></r>";
    // The checks below use the selections by number, 0 to 4 in this order.
    XmlQuery query;
    query.addQuery(XmlPath("/r/a", -1));
    query.addQuery(XmlPath("/r/b", -1));
    query.addQuery(XmlPath("/r/d", -1));
    // The path names x without a prefix and matches p:x, since prefixes are not compared.
    query.addQuery(XmlPath("/r/b/@x", -1));
    query.addQuery(XmlPath("/r", -1));
    const XmlResultSet result = read(document, query);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();

    // An empty element has a value, the empty text; hasValue is what tells it from a path that
    // matched nothing.
    EXPECT_TRUE(result.hasValue(0));
    EXPECT_EQ("", result.getValue(0));
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(result.getRawElement(0, 0, data, length));
    EXPECT_EQ("<a/>", std::string(data, static_cast<std::size_t>(length)));

    // The raw value is all between the start and end tag, comments included, while getRawElement
    // adds the tags themselves.
    EXPECT_EQ("<c>1</c><!-- k -->", raw(result.getRawValues(1)[0]));
    ASSERT_TRUE(result.getRawElement(1, 0, data, length));
    EXPECT_EQ("<b p:x='1' xmlns:q=\"urn:q\"><c>1</c><!-- k --></b>",
              std::string(data, static_cast<std::size_t>(length)));
    // The CDATA markers stay in the raw value, as it is cut from the document unchanged.
    EXPECT_EQ("<![CDATA[<&>]]>\xC3\xA4", raw(result.getRawValues(2)[0]));
    EXPECT_EQ("1", result.getValue(3));
    // An attribute has no element range.
    ASSERT_TRUE(result.getRawElement(3, 0, data, length));
    // The call still succeeds for an attribute, but the range is empty and starts at the beginning
    // of the document.
    EXPECT_EQ(document.data(), data);
    EXPECT_EQ(0, length);
    EXPECT_EQ(document, raw(result.getEntries()[4].elements[0]));

    // Only the declarations made on the matched element itself.
    EXPECT_EQ((XmlNamespaceMap{{"q", "urn:q"}}), result.getNamespaces(1)[0]);
    // For an attribute the declarations are those of the element that carries it.
    EXPECT_EQ((XmlNamespaceMap{{"q", "urn:q"}}), result.getNamespaces(3)[0]);
    // The p declared on the root is in scope here but is not listed.
    EXPECT_EQ((XmlNamespaceMap{}), result.getNamespaces(0)[0]);
    EXPECT_EQ((XmlNamespaceMap{{"p", "urn:p"}}), result.getNamespaces(4)[0]);
}

TEST(XmlReaderTest, ValuesBehindAByteOrderMarkAreTheRightBytes) {
    // The parser skips the mark without counting it; the values must still be cut at the
    // caller's bytes.
    for (const std::string prolog : {"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"}) {
        const std::string element = "<a x=\"1\"><b>v</b></a>";
        // The mark takes three bytes. If they were left out of the offset, a slice would start
        // three bytes early, for the document without a prolog at the mark itself.
        const std::string document = "\xEF\xBB\xBF" + prolog + element;
        SCOPED_TRACE(document);
        XmlQuery query;
        query.addQuery(XmlPath("/a/b", -1));
        query.addQuery(XmlPath("/a/@x", -1));
        query.addQuery(XmlPath("/a", -1));
        // Runs with and without an expected encoding, as both ways must cut at the same bytes.
        for (const char* encoding : {"", "UTF-8"}) {
            const XmlResultSet result = read(document, query, encoding);
            ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
            EXPECT_EQ("v", result.getValue(0));
            EXPECT_EQ("1", result.getValue(1));
            ASSERT_EQ(1, result.valueCount(2));
            // Compares the range of the whole element, where a shift at either end would show.
            EXPECT_EQ(element, raw(result.getEntries()[2].elements[0]));
        }
    }
}

TEST(XmlReaderTest, AttributeValuesWithMixedQuotesBlanksAndLineBreaks) {
    struct Case {
        const char* document;
        const char* path;
        const char* expected;
    };
    // The attribute cases cover line breaks and blanks around the equals sign, the other kind of
    // quote inside a value, and a > that must not end the tag. The rest cover a sibling index, an
    // ignored prefix, an element whose value is its inner markup, and a path without a match,
    // which gives an empty text.
    const Case cases[] = {
        {"<a  x='y' id='7'/>", "/a/@id", "7"},
        {"<a\nx='y'\nid='7'/>", "/a/@id", "7"},
        {"<a x = \"it's\"\r\n\tid\t=\t'say \"hi\"' >t</a>", "/a/@id", "say \"hi\""},
        {"<a x = \"it's\"\r\n\tid\t=\t'say \"hi\"' >t</a>", "/a/@x", "it's"},
        {"<a x='&lt;&#65;'/>", "/a/@x", "<A"},
        {"<a x='>' y=''/>", "/a/@y", ""},
        {"<r><a id='1'/><a id='2'/></r>", "/r/a[2]/@id", "2"},
        {"<p:a xmlns:p='urn:p' p:id='5'/>", "/a/@id", "5"},
        {"<a><b>1</b></a>", "/a", "<b>1</b>"},
        {"<a><b>1</b></a>", "//b", "1"},
        {"<a/>", "/b", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, readXmlValue(c.document, c.path)) << c.document << " " << c.path;
    }
    // The raw reader returns the references as written, where readXmlValue gives <A for the same
    // attribute.
    EXPECT_EQ("&lt;&#65;", readXmlRawValue("<a x='&lt;&#65;'/>", "/a/@x"));
    EXPECT_EQ("", readXmlRawValue("<a/>", "/b"));
}

TEST(XmlReaderTest, ConvenienceReadersReportErrors) {
    try {
        // Inside CDATA the parser takes &#; as plain characters, so the document is well-formed.
        // The error arises later, when the references in the value are resolved, and the message
        // adds the path that was asked for.
        readXmlValue("<a><b><![CDATA[&#;]]></b></a>", "/a/b");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Aufloesen einer XML-Entitaet: "
                  "Zeichen #0 nicht zulaessig bei ",
                  std::string(e.what()));
    }
    try {
        readXmlValue("<a><b>", "/a/b");
        FAIL();
    } catch (const std::runtime_error& e) {
        // The column is left out of the comparison; the message is checked up to that point.
        EXPECT_EQ(0u, std::string(e.what()).find("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim "
                                                 "Einlesen der XML-Daten in Zeile 1 Spalte "))
            << e.what();
    }
    // A value recorded before the error is still given.
    EXPECT_EQ("1", readXmlValue("<a><b>1</b><c></a>", "/a/b"));
}

TEST(XmlReaderTest, StopPathAndContextContinueTheDocument) {
    const std::string document = "<a><b>1</b><b>2</b></a>";
    const XmlQuery query("/a/b");
    // Holds the parser's place between the four reads, which must all be given the same document.
    XmlReaderContext context;

    // Ends where the first b starts, before its value is complete, so nothing is recorded yet.
    XmlResultSet first = read(document, query, "", "/a/b", &context);
    EXPECT_FALSE(first.hasError());
    EXPECT_TRUE(first.getEntries().empty());
    EXPECT_TRUE(context.isMoreToParse());

    // Goes on through the first b and ends at the start of the second, giving just the 1.
    XmlResultSet second = read(document, query, "", "/a/b", &context);
    EXPECT_EQ((std::vector<std::string>{"1"}), second.getValues(0));
    EXPECT_TRUE(context.isMoreToParse());

    // No further b follows, so this read gets the 2 and reaches the end of the document.
    XmlResultSet third = read(document, query, "", "/a/b", &context);
    EXPECT_EQ((std::vector<std::string>{"2"}), third.getValues(0));
    EXPECT_FALSE(context.isMoreToParse());

    // A read after the end gives an empty result and no error.
    XmlResultSet fourth = read(document, query, "", "/a/b", &context);
    EXPECT_FALSE(fourth.hasError());
    EXPECT_TRUE(fourth.getEntries().empty());
}

TEST(XmlReaderTest, ContextContinuesAfterAStopWithElementRanges) {
    // Element ranges and sibling indexes carry over from one read to the next.
    const std::string document = "<r><s>x</s><a id='1'><b/></a><a id='2'>v</a></r>";
    XmlReaderContext context;
    XmlQuery query;
    query.addQuery(XmlPath("/r/a[2]", -1));
    query.addQuery(XmlPath("/r/a/@id", -1));
    // Stops at the b inside the first a; the id of that a was recorded with its start tag, before
    // the stop.
    const XmlResultSet first = read(document, query, "", "/r/a/b", &context);
    EXPECT_EQ((std::vector<std::string>{"1"}), first.getValues(1));
    const XmlResultSet rest = read(document, query, "", "", &context);
    // The second a is the first one this read meets, but it matches a[2] because the count from
    // the earlier read goes on.
    EXPECT_EQ((std::vector<std::string>{"v"}), rest.getValues(0));
    EXPECT_EQ((std::vector<std::string>{"2"}), rest.getValues(1));
    // The range is correct in the caller's document although the element was read after the stop.
    EXPECT_EQ("<a id='2'>v</a>", raw(rest.getEntries()[0].elements[0]));
}

TEST(XmlReaderTest, LimitsEndTheParseEarly) {
    XmlQuery query;
    // The second argument of XmlPath limits the matches recorded; -1 elsewhere means no limit. The
    // parse ends once both limits are reached.
    query.addQuery(XmlPath("/r/a", 1));
    query.addQuery(XmlPath("/r/b/@n", 2));
    // Everything after the second b is not well-formed, and not read.
    const std::string document = "<r><a>1</a><a>2</a><b n='x'/><b n='y'/><b n='z'/><<<";
    const XmlResultSet result = read(document, query);
    ASSERT_FALSE(result.hasError()) << result.getErrorMessage();
    // The second a is passed over, as its limit is 1, while the read goes on for the two n
    // attributes.
    EXPECT_EQ((std::vector<std::string>{"1"}), result.getValues(0));
    EXPECT_EQ((std::vector<std::string>{"x", "y"}), result.getValues(1));

    // A context continues after the token that completed the query.
    XmlReaderContext context;
    // The limit counts for each read anew: the first read gives 1 and the next one 2.
    const XmlQuery firstA(XmlPath("/r/a", 1));
    EXPECT_EQ("1", read(document, firstA, "", "", &context).getValue(0));
    EXPECT_EQ("2", read(document, firstA, "", "", &context).getValue(0));
    EXPECT_TRUE(context.isMoreToParse());

    // With a selection without limit the whole document is read.
    query.addQuery(XmlPath("/r/c", -1));
    // The new selection can never be complete, so the parser runs into the malformed end and
    // reports error 3.
    EXPECT_EQ(3, read(document, query).getErrorCode());

    // Limit 0 records nothing.
    EXPECT_FALSE(read(document, XmlQuery(XmlPath("/r/a", 0))).hasValue(0));
}

TEST(XmlReaderTest, MalformedDocumentsGiveErrorsNotExceptions) {
    const XmlQuery query("/a");
    struct Case {
        std::string document;
        int code;
    };
    // An empty document, missing or wrong end tags, bytes that are not UTF-8, an unknown encoding,
    // bad references and an undeclared prefix all end in the same code.
    const Case cases[] = {
        {"", 3},
        {"<a>", 3},
        {"<a></b>", 3},
        {"<a>\xFF\xFE</a>", 3},
        {"<?xml version='1.0' encoding='NO-SUCH'?><a/>", 3},
        {"<a>&unknown;</a>", 3},
        {"<a>&#0;</a>", 3},
        {"<x:a/>", 3},
    };
    for (const Case& c : cases) {
        const XmlResultSet result = read(c.document, query);
        EXPECT_EQ(c.code, result.getErrorCode()) << c.document << ": " << result.getErrorMessage();
    }
    const std::string document = "<a/>";
    // An unknown encoding demanded by the caller gives code 2, whereas the same name in the
    // document's own declaration gives 3.
    const XmlResultSet forced = read(document, query, "NO-SUCH");
    EXPECT_EQ(2, forced.getErrorCode());
    EXPECT_EQ(
        "Fehler beim Einlesen der XML-Daten. Code: 81 Nachricht: \"unable to create converter for 'NO-SUCH' "
        "encoding\"",
        forced.getErrorMessage());
    XmlResultSet nothing;
    // A null pointer with length 0 is treated like the empty document.
    readXml(nothing, nullptr, 0, query, "", nullptr, "");
    EXPECT_EQ(3, nothing.getErrorCode());
}

// A byte that is not text of the document's encoding is named at its own line and column, not
// where the parser's transcoder stood, and the message quotes no byte of the document.
TEST(XmlReaderTest, ABadByteIsNamedWhereItStands) {
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n";
    for (int i = 3; i < 43; ++i) {
        document += "<b>x</b>\n";
    }
    // Four characters stand before the byte 0xFC, which puts it at column 5. The document is a
    // temporary, so just the error may be read from the result afterwards.
    const XmlResultSet latin = read(document + "<b>D\xFC\x01</b></a>", XmlQuery("/a/b"));
    EXPECT_EQ(3, latin.getErrorCode());
    EXPECT_EQ("Fehler beim Einlesen der XML-Daten in Zeile 43 Spalte 5. Nachricht: \"Das Byte 0xFC gehört zu "
              "keinem UTF-8-Zeichen\"",
              latin.getErrorMessage());
    const XmlResultSet nul =
        read("\xEF\xBB\xBF<a>\n<b c='" + std::string(1, '\0') + "'/></a>", XmlQuery("/a/b"));
    EXPECT_EQ(3, nul.getErrorCode());
    EXPECT_EQ("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 7. Nachricht: \"Das Dokument enthält ein "
              "Nullzeichen (Byte 0x00), das XML nicht erlaubt\"",
              nul.getErrorMessage());
}

TEST(XmlReaderTest, FailedContextRepeatsItsError) {
    // The second b is closed by the wrong tag, so the read fails after the first b.
    const std::string document = "<a><b>1</b><b>2</c></a>";
    XmlReaderContext context;
    const XmlResultSet first = read(document, XmlQuery("/a/b"), "", "", &context);
    ASSERT_EQ(3, first.getErrorCode());
    // A context whose read failed does not parse on; the same code and message come back.
    const XmlResultSet again = read(document, XmlQuery("/a/b"), "", "", &context);
    EXPECT_EQ(3, again.getErrorCode());
    EXPECT_EQ(first.getErrorMessage(), again.getErrorMessage());
}

TEST(XmlReaderTest, DeclaredEntitiesAreRefused) {
    // The values are cut from the document's bytes; an entity's replacement text has none.
    const std::string document = "<!DOCTYPE r [<!ENTITY e '<b>x</b>'>]><r>a&e;</r>";
    // The declaration alone is enough for the refusal, which names no line or column.
    const XmlResultSet result = read(document, XmlQuery("/r"));
    EXPECT_EQ(3, result.getErrorCode());
    EXPECT_EQ("Fehler beim Einlesen der XML-Daten. Nachricht: \"Entitaetsdeklarationen sind nicht erlaubt\"",
              result.getErrorMessage());

    // A DOCTYPE without entities is fine; a defaulted attribute has no bytes and is not recorded.
    const std::string withDefaults = "<!DOCTYPE r [<!ATTLIST r d CDATA 'dflt'>]><r a='1'>v</r>";
    // The attribute d exists only as a default in the DOCTYPE, so the parser reports it but the
    // document has no bytes to point to.
    const XmlResultSet defaults = read(withDefaults, XmlQuery(XmlPath("/r/@d", -1)));
    ASSERT_FALSE(defaults.hasError()) << defaults.getErrorMessage();
    EXPECT_FALSE(defaults.hasValue(0));
}

TEST(XmlReaderTest, DeepNestingIsRefused) {
    // Gives depth start tags followed by as many end tags, so the innermost element lies at level
    // depth.
    auto nested = [](int depth) {
        std::string document;
        for (int i = 0; i < depth; ++i) {
            document += "<a>";
        }
        for (int i = 0; i < depth; ++i) {
            document += "</a>";
        }
        return document;
    };
    const XmlQuery query("//b");
    // Exactly 1000 levels are still read without error.
    const std::string deepest = nested(1000);
    EXPECT_FALSE(read(deepest, query).hasError());
    // One level above the limit is already refused.
    const XmlResultSet oneTooDeep = read(nested(1001), query);
    EXPECT_EQ(4, oneTooDeep.getErrorCode());
    EXPECT_EQ("Die XML-Daten sind tiefer als 1000 Ebenen verschachtelt", oneTooDeep.getErrorMessage());
    // Far beyond the limit the answer is the same code and message as one level above it.
    const std::string tooDeep = nested(100000);
    const XmlResultSet result = read(tooDeep, query);
    EXPECT_EQ(4, result.getErrorCode());
    EXPECT_EQ("Die XML-Daten sind tiefer als 1000 Ebenen verschachtelt", result.getErrorMessage());
}

TEST(XmlReaderTest, TransformReplacesContent) {
    std::string output = "old";
    // The earlier content of output is replaced, not added to. Elements with text, self-closed and
    // empty ones all get the new content, while the a inside b lies on another path and stays.
    transformXml(output, "<r><a>alt</a><a/><a></a><b><a x='1'>z</a></b></r>", "/r/a", "neu");
    EXPECT_EQ("<r><a>neu</a><a>neu</a><a>neu</a><b><a x='1'>z</a></b></r>", output);

    // The self-closed tag is opened up, and the new end tag takes over the prefix as written.
    transformXml(output, "<r><p:a xmlns:p='u'/></r>", "//a", "1");
    EXPECT_EQ("<r><p:a xmlns:p='u'>1</p:a></r>", output);

    // An empty replacement leaves an element without content as it stands.
    transformXml(output, "<r><a/><a>x</a></r>", "/r/a", "");
    EXPECT_EQ("<r><a/><a></a></r>", output);

    // A document that is not well-formed throws here; there is no result object to hold a code.
    EXPECT_THROW(transformXml(output, "<r><a>", "/r/a", "x"), std::runtime_error);
}

TEST(XmlReaderTest, TransformationSlicesPointIntoTheOutput) {
    XmlTransformations transformations;
    // addStatic returns the index of the transformation, which getSlices takes as well as the
    // path.
    EXPECT_EQ(0, transformations.addStatic("/r/a", "[eins]"));
    EXPECT_EQ(1, transformations.addStatic("/r/b", "[zwei]"));
    std::string output;
    XmlResultSet result;
    const std::string document = "<r><a>1</a><b/><a>2</a></r>";
    // With an empty query the read records no values and is run just for the output.
    readXmlDocument(result, document.data(), static_cast<int>(document.size()), XmlQuery(), "", nullptr, "",
                    transformations, &output);
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ("<r><a>[eins]</a><b>[zwei]</b><a>[eins]</a></r>", output);
    const std::vector<XmlSlice> slices = transformations.getSlices("/r/a");
    // One transformation has a slice for each element it replaced, in document order.
    ASSERT_EQ(2u, slices.size());
    EXPECT_EQ("[eins]", raw(slices[1]));
    // The first replacement starts at offset 6, behind the three characters of <r> and the three
    // of <a>. The slices hold pointers into output, so they must not be used once it changes.
    EXPECT_EQ(output.data() + 3 + 3, slices[0].data);
    EXPECT_EQ(1u, transformations.getSlices(1).size());
    // An unknown index or path gives an empty list, not an exception.
    EXPECT_TRUE(transformations.getSlices(2).empty());
    EXPECT_TRUE(transformations.getSlices("/x").empty());
}

TEST(XmlReaderTest, MalformedQueryPathThrows) {
    XmlResultSet result;
    const std::string document = "<a/>";
    // A bad path is an error of the caller and throws, unlike a bad document. Building the query
    // and reading stand in one statement, so the test does not depend on which of them throws. The
    // 4 is the length of the document.
    EXPECT_ANY_THROW(readXml(result, document.data(), 4, XmlQuery("/a[x]"), "", nullptr, ""));
}

} // namespace
