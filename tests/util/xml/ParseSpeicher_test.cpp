/*
 * Tests ParseSpeicher, a memory manager for the Xerces parser, and its Leihe, which lends a thread
 * such a manager. Blocks are first requested directly, then whole documents are parsed with it and
 * the result is compared with a parse under Xerces' own manager. gehaltenBytes serves as the
 * measure throughout: it shows whether memory is reused, kept for the next Leihe or given back.
 */
#include "util/xml/ParseSpeicher.h"

#include <gtest/gtest.h>

#include "util/Sanitizer.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

using namespace tarq::util::xml;
XERCES_CPP_NAMESPACE_USE

namespace {

// Every block handed out is aligned for any type, holds the bytes asked for without touching
// another block, and the memory of returned blocks serves the next requests.
TEST(ParseSpeicher, BlocksOfEverySizeAreAlignedSeparateAndReused) {
    ParseSpeicher speicher;
    std::vector<std::size_t> groessen;
    // Steps of 7 produce sizes on and off the alignment boundaries, including 0. The sizes added
    // below sit on both sides of 16 and 2048, and two lie far above the rest.
    for (std::size_t groesse = 0; groesse <= 4200; groesse += 7) {
        groessen.push_back(groesse);
    }
    groessen.insert(groessen.end(), {15, 16, 17, 2047, 2048, 2049, 164040, 70000});
    for (int runde = 0; runde < 3; ++runde) {
        std::vector<std::pair<unsigned char*, std::size_t>> bloecke;
        for (std::size_t i = 0; i < groessen.size(); ++i) {
            auto* const block = static_cast<unsigned char*>(speicher.allocate(groessen[i]));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << groessen[i];
            // Every block is filled to its last byte before any is checked, so overlapping blocks
            // show up as a changed pattern. The remainder by 251 fits in a byte and differs
            // between neighbours.
            std::memset(block, static_cast<int>(i % 251), groessen[i]);
            bloecke.emplace_back(block, groessen[i]);
        }
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            for (std::size_t b = 0; b < bloecke[i].second; ++b) {
                ASSERT_EQ(bloecke[i].first[b], i % 251)
                    << "Block " << i << " von " << bloecke[i].second << " Bytes";
            }
        }
        const std::size_t gehalten = speicher.gehaltenBytes();
        for (const auto& [block, groesse] : bloecke) {
            speicher.deallocate(block);
        }
        if (runde > 0) {
            // The second round was served from the first round's memory.
            EXPECT_LE(speicher.gehaltenBytes(), gehalten + 164040 + 70000 + 64);
        }
    }
    // Null must be accepted as a no-op. gibFrei comes after all blocks have been returned, and
    // then nothing may be held.
    speicher.deallocate(nullptr);
    speicher.gibFrei();
    EXPECT_EQ(speicher.gehaltenBytes(), 0u);
}

constexpr bool MIT_ADDRESS_SANITIZER = TARQ_MIT_ADDRESS_SANITIZER != 0;

TEST(ParseSpeicher, RefusalOfTheHeapIsTheParsersOutOfMemoryException) {
    ParseSpeicher speicher;
    // A size whose head would not fit is refused before the heap is asked.
    EXPECT_THROW(speicher.allocate(static_cast<XMLSize_t>(-1) - 8), OutOfMemoryException);
    if (MIT_ADDRESS_SANITIZER) {
        // The sanitizer's heap ends the program on such a request instead of refusing it.
        GTEST_SKIP() << "the heap's own refusal cannot be shown under AddressSanitizer";
    }
    // Half the address range is more than the heap can supply; its refusal must arrive as the
    // exception type Xerces uses, not as std::bad_alloc.
    EXPECT_THROW(speicher.allocate(static_cast<XMLSize_t>(-1) / 2), OutOfMemoryException);
}

// Element names with their attributes and the text, as the parser reports them.
class Mitschrift : public DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const Attributes& attributes) override {
        text += u"<";
        text += localname;
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            text += u" ";
            text += attributes.getLocalName(i);
            text += u"=";
            text += attributes.getValue(i);
        }
        text += u">";
    }
    void characters(const XMLCh* const chars, const XMLSize_t length) override { text.append(chars, length); }
    void fatalError(const SAXParseException& e) override {
        // The message is copied before the throw, because parse catches the exception and drops
        // it. The throw itself ends the parse.
        fehler = e.getMessage();
        throw e;
    }
    std::u16string text;
    std::u16string fehler;
};

// Owns its strings, so it stays usable after the parser and its memory manager are gone.
struct Bericht {
    std::u16string text;
    std::u16string fehler;
};

// Parses with a reader that takes its memory from the given manager. The reader is destroyed on
// return, so a caller that then asks for gehaltenBytes sees the state after the reader's blocks
// went back. The handler is declared first and so outlives the reader that points to it.
Bericht parse(const std::string& dokument, MemoryManager* speicher) {
    Mitschrift mitschrift;
    const std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader(speicher, nullptr));
    // The handler records local names, which the parser reports reliably only with namespaces
    // switched on.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setContentHandler(&mitschrift);
    parser->setErrorHandler(&mitschrift);
    const MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(dokument.data()), dokument.size(), "test",
                                   false);
    try {
        parser->parse(quelle);
    } catch (const SAXParseException&) {
        // The text is in the Mitschrift.
    }
    return {mitschrift.text, mitschrift.fehler};
}

// Many distinct names (element declarations, name pools), long texts (growing buffers) and
// attributes: what the parser allocates most.
std::string dokument(int elemente) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><wurzel xmlns=\"urn:test\">";
    for (int i = 0; i < elemente; ++i) {
        const std::string name = "e" + std::to_string(i);
        text += "<" + name + " a=\"" + std::to_string(i) + "\" b=\"x&amp;y\">" +
                std::string(static_cast<std::size_t>(i % 300), 'z') + "\xc3\xa4</" + name + ">";
    }
    return text + "</wurzel>";
}

TEST(ParseSpeicher, ParserReportsTheSameAndRepeatedParsesNeedNoMoreMemory) {
    const std::string text = dokument(2000);
    const Bericht erwartet = parse(text, XMLPlatformUtils::fgMemoryManager);
    ASSERT_TRUE(erwartet.fehler.empty());
    ParseSpeicher speicher;
    std::size_t nachErstem = 0;
    for (int lauf = 0; lauf < 4; ++lauf) {
        const Bericht mitschrift = parse(text, &speicher);
        EXPECT_EQ(mitschrift.text, erwartet.text);
        EXPECT_TRUE(mitschrift.fehler.empty());
        if (lauf == 0) {
            nachErstem = speicher.gehaltenBytes();
            // Proves that the parser really used this manager; otherwise the equal figures below
            // would mean nothing.
            EXPECT_GT(nachErstem, 0u);
        } else {
            // Exact equality: each later parse must get by entirely on the blocks the first one
            // returned.
            EXPECT_EQ(speicher.gehaltenBytes(), nachErstem) << "Lauf " << lauf;
        }
    }
}

TEST(ParseSpeicher, FatalErrorIsReportedWithItsText) {
    // A second root element is fatal only after the first one has been reported in full, so the
    // text can be compared as well as the message.
    const std::string text = dokument(50) + "<nach-dem-ende/>";
    const Bericht erwartet = parse(text, XMLPlatformUtils::fgMemoryManager);
    ASSERT_FALSE(erwartet.fehler.empty());
    ParseSpeicher speicher;
    const Bericht mitschrift = parse(text, &speicher);
    EXPECT_EQ(mitschrift.fehler, erwartet.fehler);
    EXPECT_EQ(mitschrift.text, erwartet.text);
}

TEST(ParseSpeicherLeihe, ThreadKeepsItsManagerANestedLeiheGetsItsOwn) {
    ParseSpeicher* erster = nullptr;
    {
        ParseSpeicher::Leihe leihe;
        // The address is kept beyond the Leihe's end, to check that the same thread is lent the
        // same manager again.
        erster = &leihe.speicher();
        parse(dokument(100), erster);
        {
            ParseSpeicher::Leihe innen;
            // The outer Leihe still has the thread's manager in use, so the inner one must not
            // share it.
            EXPECT_NE(&innen.speicher(), erster);
            EXPECT_EQ(parse(dokument(10), &innen.speicher()).text,
                      parse(dokument(10), XMLPlatformUtils::fgMemoryManager).text);
        }
    }
    ParseSpeicher::Leihe wieder;
    EXPECT_EQ(&wieder.speicher(), erster);
    // This parse stays below the limit, so its memory is still there for the next Leihe.
    EXPECT_GT(wieder.speicher().gehaltenBytes(), 0u);
}

TEST(ParseSpeicherLeihe, MemoryAboveTheLimitIsGivenBackAfterTheParse) {
    {
        ParseSpeicher::Leihe leihe;
        std::vector<void*> bloecke;
        // Allocates until the limit is just exceeded. The blocks have to be returned before the
        // Leihe ends, since that is where the excess is given back.
        while (leihe.speicher().gehaltenBytes() <= ParseSpeicher::BEHALTEN_HOECHSTENS) {
            bloecke.push_back(leihe.speicher().allocate(1000));
        }
        for (void* const block : bloecke) {
            leihe.speicher().deallocate(block);
        }
    }
    ParseSpeicher::Leihe danach;
    EXPECT_EQ(danach.speicher().gehaltenBytes(), 0u);
}

} // namespace
