#include "util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include <memory>
#include <string>
#include <vector>

using tarq::util::xml::XmlStreamWriter;
using tarq::util::xml::XmlStreamWriterException;

namespace {

const std::string NS = "http://example.org/tarq";
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The message of the writer exception that a call throws, or "" when it throws none.
template <typename F> std::string failureOf(F&& call) {
    try {
        call();
    } catch (const XmlStreamWriterException& e) {
        return e.what();
    }
    return "";
}

// The document of the brief example: a root with a text element and an empty element with an
// attribute.
std::string smallDocument(bool indent) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", indent);
    w.setDefaultNamespace(NS);
    w.writeStartDocument();
    w.writeStartElement("R");
    w.writeTextElement("A", "x");
    w.writeEmptyElement("B");
    w.writeAttribute("k", "1");
    w.writeEndDocument();
    return out;
}

std::string utf8(const XMLCh* text) {
    const xercesc::TranscodeToStr bytes(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(bytes.str()), bytes.length());
}

// A parser-side copy of a text, released with the object.
class X {
public:
    explicit X(const char* text) : value(xercesc::XMLString::transcode(text)) {}
    ~X() { xercesc::XMLString::release(&value); }
    X(const X&) = delete;
    X& operator=(const X&) = delete;
    operator const XMLCh*() const { return value; }

private:
    XMLCh* value;
};

// Parses a document with Xerces (namespaces on); null when it is not well-formed.
class Parsed {
public:
    explicit Parsed(const std::string& document) : parser(std::make_unique<xercesc::XercesDOMParser>()) {
        parser->setDoNamespaces(true);
        parser->setValidationScheme(xercesc::XercesDOMParser::Val_Never);
        parser->setErrorHandler(&errors);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                                          "test");
        try {
            parser->parse(source);
            wellFormed = parser->getErrorCount() == 0;
        } catch (const xercesc::SAXParseException&) {
            wellFormed = false;
        }
    }
    bool ok() const { return wellFormed; }
    xercesc::DOMElement* root() const { return parser->getDocument()->getDocumentElement(); }

private:
    xercesc::HandlerBase errors; // throws on fatal errors
    std::unique_ptr<xercesc::XercesDOMParser> parser;
    bool wellFormed = false;
};

} // namespace

TEST(XmlStreamWriter, SmallDocumentIsExactToTheByte) {
    EXPECT_EQ(smallDocument(true),
              DECLARATION + "\r\n<R xmlns=\"" + NS + "\">\r\n\t<A>x</A>\r\n\t<B k=\"1\"/>\r\n</R>");
    EXPECT_EQ(smallDocument(false), DECLARATION + "<R xmlns=\"" + NS + "\"><A>x</A><B k=\"1\"/></R>");
}

TEST(XmlStreamWriter, NestedEndTagsStandOnTheirOwnLines) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", true);
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeEmptyElement("c");
    w.writeEndElement();
    w.writeStartElement("d");
    w.writeTextElement("e", "t");
    w.writeEndElement();
    w.writeStartElement("f");
    w.writeCharacters("only text");
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(out, "<a>\r\n\t<b>\r\n\t\t<c/>\r\n\t</b>\r\n\t<d>\r\n\t\t<e>t</e>\r\n\t</d>\r\n\t<f>only "
                   "text</f>\r\n</a>");
}

// Tags are put together in a buffer of their own; a name too long for it takes another way to
// the same bytes.
TEST(XmlStreamWriter, LongNamesAreWrittenAsShortOnes) {
    const std::string lang(200, 'n');
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", true);
    w.writeStartElement("a");
    w.writeStartElement(lang);
    w.writeTextElement(lang, "t");
    w.writeEmptyElement(lang);
    w.writeEndElement();
    w.writeEndElement();
    EXPECT_EQ(out, "<a>\r\n\t<" + lang + ">\r\n\t\t<" + lang + ">t</" + lang + ">\r\n\t\t<" + lang +
                       "/>\r\n\t</" + lang + ">\r\n</a>");
}

// A text element is put together in a buffer of its own and its text checked there in blocks
// of sixteen: a special character is replaced wherever it stands in the last block, at every
// depth of the line start and on both sides of the size the buffer takes; the expected bytes
// are put together by hand.
TEST(XmlStreamWriter, TextElementsAreExactAtEveryLengthDepthAndPosition) {
    const auto tabs = [](std::size_t n) { return std::string(n, '\t'); };
    for (std::size_t tiefe = 0; tiefe <= 9; ++tiefe) {
        for (const std::size_t laenge :
             {1UL, 2UL, 15UL, 16UL, 17UL, 31UL, 32UL, 33UL, 470UL, 480UL, 490UL, 500UL, 510UL, 520UL}) {
            for (std::size_t position = 0; position <= laenge; ++position) {
                if (laenge > 40 && position > 40 && position + 20 < laenge) {
                    continue;
                }
                // position == laenge: no special character at all.
                std::string wert(laenge, 'x');
                std::string ersetzt = wert;
                if (position < laenge) {
                    wert[position] = '<';
                    ersetzt.replace(position, 1, "&lt;");
                }
                std::string out;
                XmlStreamWriter w(&out, "UTF-8", true);
                std::string erwartet;
                for (std::size_t ebene = 0; ebene < tiefe; ++ebene) {
                    w.writeStartElement("e");
                    erwartet += (ebene == 0 ? "" : "\r\n" + tabs(ebene)) + "<e>";
                }
                w.writeTextElement("t", wert);
                erwartet += (tiefe == 0 ? "" : "\r\n" + tabs(tiefe)) + "<t>" + ersetzt + "</t>";
                ASSERT_EQ(out, erwartet)
                    << "depth " << tiefe << ", length " << laenge << ", special at " << position;
            }
        }
    }
}

// An element of text elements written at once gives the bytes that writing its start tag, each
// child and its end tag give: before and after other output, with and without indentation, at
// every depth, after a pending start or empty-element tag, as the first element (which declares
// the namespace), with texts needing replacements, with an empty text and without children.
TEST(XmlStreamWriter, ElementOfTextElementsIsWhatItsPiecesWrite) {
    using Kind = XmlStreamWriter::TextChild;
    const std::string lang(300, 'n');
    const std::vector<std::vector<Kind>> kinderListen = {
        {{"A", "x"}},
        {{"Nutzdatenticket", "-"}, {"Feldidentifikator", "3001501"}, {"Text", "Der Wert ist zu gross."}},
        {{"T", "a<b & c > d\r\ne"}, {"U", "plain"}, {"V", "&"}},
        {{"L", lang}, {lang, "y"}},
        {{"E", "x"}, {"F", ""}, {"G", "z"}},
        {},
    };
    // What precedes the element: the depth of its parent elements and the tag left open.
    enum class Offen { Nichts, Start, Leer };
    for (const bool indent : {true, false}) {
        for (std::size_t tiefe = 0; tiefe <= 9; ++tiefe) {
            for (const Offen offen : {Offen::Nichts, Offen::Start, Offen::Leer}) {
                for (const bool namensraumFaellig : {false, true}) {
                    for (std::size_t liste = 0; liste < kinderListen.size(); ++liste) {
                        const std::vector<Kind>& kinder = kinderListen[liste];
                        const auto schreibe = [&](bool aufEinmal) {
                            std::string out = "davor";
                            XmlStreamWriter w(&out, "UTF-8", indent);
                            w.setDefaultNamespace(NS);
                            if (!namensraumFaellig) {
                                w.writeStartDocument();
                                w.writeStartElement("wurzel");
                            }
                            for (std::size_t ebene = 0; ebene < tiefe; ++ebene)
                                w.writeStartElement("e");
                            if (offen == Offen::Start)
                                w.writeStartElement("s");
                            if (offen == Offen::Leer)
                                w.writeEmptyElement("l");
                            if (aufEinmal) {
                                w.writeElementOfTextElements("Satz", kinder.data(), kinder.size());
                            } else {
                                w.writeStartElement("Satz");
                                for (const Kind& kind : kinder)
                                    w.writeTextElement(std::string(kind.name), std::string(kind.text));
                                w.writeEndElement();
                            }
                            w.writeTextElement("danach", "1");
                            w.writeEndDocument();
                            return out;
                        };
                        ASSERT_EQ(schreibe(true), schreibe(false))
                            << "indent " << indent << ", depth " << tiefe << ", open "
                            << static_cast<int>(offen) << ", namespace due " << namensraumFaellig
                            << ", children " << liste;
                    }
                }
            }
        }
    }
}

TEST(XmlStreamWriter, AppendsToWhatTheTargetHolds) {
    std::string out = "kept";
    XmlStreamWriter w(&out, "ISO-8859-15", true);
    w.writeStartDocument("1.1");
    w.writeStartElement("a");
    w.writeEndElement();
    // Something was in the target, but this writer had not written yet: no leading line break.
    EXPECT_EQ(out, "kept<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?>\r\n<a></a>");
    EXPECT_THROW(XmlStreamWriter(nullptr, "UTF-8", true), std::invalid_argument);
}

TEST(XmlStreamWriter, PendingTagsAndTextElements) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.writeStartElement("r");
    w.writeStartElement("a");
    w.writeEndElement();
    w.writeTextElement("b", "");
    EXPECT_EQ(out, "<r><a></a><b");
    w.writeTextElementIfNotEmpty("c", "");
    w.writeTextElementIfNotEmpty("d", "x");
    w.writeEndDocument();
    EXPECT_EQ(out, "<r><a></a><b/><d>x</d></r>");
}

TEST(XmlStreamWriter, EscapesTextAndAttributes) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.writeStartElement("a");
    w.writeAttribute("v", "say \"hi\" & 'bye' <now>");
    w.writeCharacters("a<b & 'd' > \"e\" &amp; \xC3\xA4");
    w.writeEndElement();
    EXPECT_EQ(out,
              "<a v=\"say &quot;hi&quot; &amp; 'bye' &lt;now&gt;\">a&lt;b &amp; 'd' &gt; \"e\" &amp;amp; "
              "\xC3\xA4</a>");
}

// Long texts are scanned several characters at a time: a special character is replaced wherever
// it stands, next to bytes that differ from it in one bit only and next to UTF-8 bytes.
TEST(XmlStreamWriter, EscapesASpecialCharacterAtEveryPositionOfALongText) {
    struct Fall {
        char zeichen;
        const char* text;
        const char* attribut;
    };
    const Fall faelle[] = {{'&', "&amp;", "&amp;"},  {'<', "&lt;", "&lt;"}, {'>', "&gt;", "&gt;"},
                           {'\r', "&#13;", "&#13;"}, {'"', "\"", "&quot;"}, {'\t', "\t", "&#9;"},
                           {'\n', "\n", "&#10;"}};
    const std::string umgebung = "x'\xC3\xA4?=.,6-=\xBE\xA6)|;:\x8D\xA2M";
    for (const Fall& fall : faelle) {
        for (std::size_t position = 0; position <= umgebung.size(); ++position) {
            const std::string wert = umgebung.substr(0, position) + fall.zeichen + umgebung.substr(position);
            std::string out;
            XmlStreamWriter w(&out, "UTF-8", false);
            w.writeStartElement("a");
            w.writeAttribute("v", wert);
            w.writeCharacters(wert);
            w.writeEndElement();
            const auto ersetzt = [&](const char* ersatz) {
                return umgebung.substr(0, position) + ersatz + umgebung.substr(position);
            };
            EXPECT_EQ(out, "<a v=\"" + ersetzt(fall.attribut) + "\">" + ersetzt(fall.text) + "</a>")
                << static_cast<int>(fall.zeichen) << " at " << position;
        }
    }
}

// Several special characters in one stretch of sixteen and in stretches after it, each replaced
// in its place; the expected texts are put together character by character.
TEST(XmlStreamWriter, EscapesEverySpecialCharacterOfATextWithMany) {
    // The first four are replaced everywhere, the last three in attribute values only.
    const std::string specials = "&<>\r\"\t\n";
    const char* const ersatz[] = {"&amp;", "&lt;", "&gt;", "&#13;", "&quot;", "&#9;", "&#10;"};
    const auto escaped = [&](const std::string& text, bool attribute) {
        std::string out;
        for (const char c : text) {
            const std::size_t i = specials.find(c);
            out += i == std::string::npos || (i > 3 && !attribute) ? std::string(1, c) : ersatz[i];
        }
        return out;
    };
    for (std::size_t abstand = 1; abstand <= 17; ++abstand) {
        std::string wert;
        for (std::size_t i = 0; i < 70; ++i) {
            wert += i % abstand == abstand - 1 ? specials[i % specials.size()] : i % 11 == 0 ? '\xC3' : 'x';
        }
        std::string out;
        XmlStreamWriter w(&out, "UTF-8", false);
        w.writeStartElement("a");
        w.writeAttribute("v", wert);
        w.writeTextElement("t", wert);
        w.writeEndElement();
        EXPECT_EQ(out, "<a v=\"" + escaped(wert, true) + "\"><t>" + escaped(wert, false) + "</t></a>")
            << "every " << abstand << " characters";
    }
}

TEST(XmlStreamWriter, LineBreaksAndTabsSurviveAReadingParser) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.writeStartElement("a");
    w.writeAttribute("v", "1\t2\n3\r\n4");
    w.writeCharacters(std::string("x\ty\nz\r\nw"));
    w.writeEndElement();
    // A parser turns tab, LF and CR in attribute values into blanks and CR in text into LF;
    // references keep them.
    EXPECT_EQ(out, "<a v=\"1&#9;2&#10;3&#13;&#10;4\">x\ty\nz&#13;\nw</a>");
}

// What XML 1.0 cannot carry (the Char production: #x9 | #xA | #xD | [#x20-#xD7FF] |
// [#xE000-#xFFFD] | [#x10000-#x10FFFF]) is refused wherever it stands in a long text, in text
// content and in attribute values, and nothing of the refused text or attribute is written; its
// neighbours in the range pass unchanged.
TEST(XmlStreamWriter, RefusesEveryCharacterOutsideTheXml10RangeAtEveryPosition) {
    struct Fall {
        std::string zeichen;
        const char* name;
    };
    const Fall verboten[] = {{std::string(1, '\0'), "U+0000"},
                             {"\x01", "U+0001"},
                             {"\x08", "U+0008"},
                             {"\x0B", "U+000B"},
                             {"\x0C", "U+000C"},
                             {"\x1F", "U+001F"},
                             {"\xED\xA0\x80", "U+D800"},
                             {"\xED\xBF\xBF", "U+DFFF"},
                             {"\xEF\xBF\xBE", "U+FFFE"},
                             {"\xEF\xBF\xBF", "U+FFFF"}};
    const std::string umgebung = "a\t\nb&\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x9F\x98\x80\x7F<c\xC2\x85-";
    for (const Fall& fall : verboten) {
        for (std::size_t position = 0; position <= umgebung.size(); ++position) {
            const std::string wert = umgebung.substr(0, position) + fall.zeichen + umgebung.substr(position);
            const std::string meldung =
                "Kann Zeichen " + std::string(fall.name) + " nicht schreiben, weil XML 1.0 es nicht erlaubt";
            std::string out;
            XmlStreamWriter w(&out, "UTF-8", false);
            w.setDefaultNamespaceWritten(true);
            w.writeStartElement("a");
            EXPECT_EQ(failureOf([&] { w.writeAttribute("v", wert); }), meldung)
                << fall.name << " at " << position;
            EXPECT_EQ(out, "<a");
            w.writeAttribute("w", "1");
            EXPECT_EQ(failureOf([&] { w.writeCharacters(wert); }), meldung);
            EXPECT_EQ(out, "<a w=\"1\">");
            EXPECT_EQ(failureOf([&] { w.writeTextElement("t", wert); }), meldung);
            EXPECT_EQ(out.find(fall.zeichen, 2), std::string::npos) << fall.name << " at " << position;
            const XmlStreamWriter::TextChild kinder[] = {{"k", "x"}, {"l", wert}};
            EXPECT_EQ(failureOf([&] { w.writeElementOfTextElements("e", kinder, 2); }), meldung);
            EXPECT_EQ(out.find(fall.zeichen, 2), std::string::npos) << fall.name << " at " << position;
        }
    }
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.writeStartElement("a");
    w.writeAttribute("v", umgebung);
    w.writeCharacters(umgebung);
    w.writeEndElement();
    const std::string ohne = "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x9F\x98\x80\x7F";
    EXPECT_EQ(out, "<a v=\"a&#9;&#10;b&amp;" + ohne + "&lt;c\xC2\x85-\">a\t\nb&amp;" + ohne +
                       "&lt;c\xC2\x85-</a>");
}

TEST(XmlStreamWriter, CallerMistakesThrowAndKeepTheOutput) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    EXPECT_EQ(failureOf([&] { w.writeAttribute("k", "v"); }), XmlStreamWriterException::NO_OPEN_TAG);
    w.writeStartElement("a");
    w.writeCharacters("t");
    EXPECT_EQ(failureOf([&] { w.writeAttribute("k", "v"); }),
              "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    w.writeEndElement();
    EXPECT_EQ(failureOf([&] { w.writeAttribute("k", "v"); }), XmlStreamWriterException::NO_OPEN_TAG);
    w.writeEmptyElement("e");
    EXPECT_EQ(failureOf([&] { w.writeEndElement(); }),
              "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    // The empty element had been closed before the failure.
    EXPECT_EQ(out, "<a>t</a><e/>");
    const std::runtime_error& asRuntimeError = XmlStreamWriterException("m");
    EXPECT_STREQ(asRuntimeError.what(), "m");
}

TEST(XmlStreamWriter, DefaultNamespaceIsDeclaredOnceOrNever) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.setDefaultNamespace(NS);
    w.writeEmptyElement(NS, "a");
    w.writeStartElement(NS, "b");
    w.writeEndElement();
    w.setDefaultNamespace("urn:later");
    w.writeEmptyElement("urn:later", "c");
    w.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"" + NS + "\"/><b></b><c/>");

    std::string nds;
    XmlStreamWriter n(&nds, "UTF-8", false);
    n.setDefaultNamespace(NS);
    n.setDefaultNamespaceWritten(true);
    n.writeStartElement(NS, "E");
    n.writeTextElement(NS, "F", "1");
    n.writeTextElement(NS, "G", "");
    n.writeEndDocument();
    EXPECT_EQ(nds, "<E><F>1</F><G/></E>");
}

TEST(XmlStreamWriter, PrefixedNamespaces) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", false);
    w.setDefaultNamespace(NS);
    w.writeStartElement("r");
    w.writeNamespace("p", "urn:p");
    EXPECT_EQ(failureOf([&] { w.writeStartElement("urn:p", "x"); }),
              XmlStreamWriterException::NAMESPACE_NOT_FOUND);
    // Nothing written, the start tag of r still open.
    EXPECT_EQ(out, "<r xmlns=\"" + NS + "\" xmlns:p=\"urn:p\"");
    w.setPrefix("p", "urn:p");
    EXPECT_EQ(w.getPrefix("urn:p"), "p");
    EXPECT_EQ(w.getPrefix("urn:none"), "");
    w.writeStartElement("urn:p", "x");
    w.writeAttribute("urn:p", "k", "1");
    w.writeAttribute(NS, "plain", "2");
    w.writeEndElement();
    w.writeEmptyElement("p", "urn:p", "y");
    w.writeEndElement();
    EXPECT_EQ(out, "<r xmlns=\"" + NS + "\" xmlns:p=\"urn:p\"><p:x p:k=\"1\" plain=\"2\"></p:x><p:y/></r>");

    // An unknown namespace of an empty element fails after the pending tag was closed.
    std::string other;
    XmlStreamWriter o(&other, "UTF-8", false);
    o.writeStartElement("r");
    o.setPrefix("", "urn:empty");
    EXPECT_EQ(failureOf([&] { o.writeEmptyElement("urn:empty", "x"); }),
              XmlStreamWriterException::NAMESPACE_NOT_FOUND);
    EXPECT_EQ(other, "<r>");
    EXPECT_EQ(failureOf([&] { o.writeAttribute("urn:none", "k", "v"); }),
              XmlStreamWriterException::NO_OPEN_TAG);
}

TEST(XmlStreamWriter, CommentsInstructionsCDataAndRaw) {
    std::string out;
    XmlStreamWriter w(&out, "UTF-8", true);
    w.writeStartElement("r");
    w.writeComment("a-->b");
    w.writeProcessingInstruction("t", "x?>y");
    w.writeProcessingInstruction("u");
    w.writeCData("a]]>b");
    w.writeCData("c\r\nd");
    w.writeRaw("<raw/>");
    w.writeEndElement();
    EXPECT_EQ(out,
              "<r><!--a- ->b-->\r\n\t<?t "
              "x?&gt;y?>\r\n\t<?u?><![CDATA[a]]]]><![CDATA[>b]]><![CDATA[c]]>&#13;<![CDATA[\nd]]><raw/></r>");

    std::string dtd;
    XmlStreamWriter d(&dtd, "UTF-8", true);
    d.writeDTD("r");
    d.writeComment("--");
    d.writeComment("x-");
    EXPECT_EQ(dtd, "<!DOCTYPE r><!--- - --><!--x- -->");
}

// Whatever the texts hold (apart from control characters other than tab, CR and LF), a
// conforming parser reads back exactly what was written.
TEST(XmlStreamWriter, ParserReadsBackWhatWasWritten) {
    const std::string texts[] = {
        "plain",
        "a<b & 'd' > \"e\" &amp; ]]> ]]]>",
        "line\r\nbreaks\rand\ttabs\n",
        "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x82\xAC",
        "-- double -- hyphens ---",
        "-",
        "]]>",
        "",
    };
    for (const std::string& text : texts) {
        std::string out;
        XmlStreamWriter w(&out, "UTF-8", true);
        w.setDefaultNamespace(NS);
        w.setPrefix("p", "urn:p");
        w.writeStartDocument();
        w.writeStartElement("r");
        w.writeNamespace("p", "urn:p");
        w.writeAttribute("v", text);
        w.writeComment(text);
        w.writeProcessingInstruction("pi", text + "?>");
        w.writeTextElement("urn:p", "t", text);
        w.writeStartElement("c");
        w.writeCData(text);
        w.writeEndDocument();

        const Parsed doc(out);
        ASSERT_TRUE(doc.ok()) << out;
        xercesc::DOMElement* root = doc.root();
        EXPECT_EQ(utf8(root->getNamespaceURI()), NS);
        const XMLCh* v = root->getAttribute(X("v"));
        EXPECT_EQ(utf8(v), text) << out;
        xercesc::DOMNodeList* ts = root->getElementsByTagNameNS(X("urn:p"), X("t"));
        ASSERT_EQ(ts->getLength(), 1u);
        EXPECT_EQ(utf8(ts->item(0)->getTextContent()), text) << out;
        xercesc::DOMNodeList* cs = root->getElementsByTagName(X("c"));
        ASSERT_EQ(cs->getLength(), 1u);
        EXPECT_EQ(utf8(cs->item(0)->getTextContent()), text) << out;
    }
}
