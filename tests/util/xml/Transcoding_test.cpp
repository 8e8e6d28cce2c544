/*
 * Checks the conversions between UTF-16 text and byte strings that go through a shared Xerces-C
 * transcoder, and the direct UTF-8 path that needs none. The expected results are written out as
 * literals where the text is short, and appendUtf8 is also compared with the UTF-8 transcoder on
 * the same text. The conversion to bytes takes the text with a length, where -1 stands for reading
 * up to the terminating 0, or without one. Its last argument decides what a character the target
 * encoding lacks leads to.
 */
#include "util/xml/Transcoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

using namespace tarq::util::xml;
XERCES_CPP_NAMESPACE_USE

namespace {

// A transcoder that cannot represent "é", to provoke transcoding failures.
SharedTranscoder asciiTranscoder() {
    // fgTransService is set by XMLPlatformUtils::Initialize, which must have run before this call.
    // If no transcoder can be made the pointer is null and the holder tests false, so the caller
    // asserts the holder and code is not looked at.
    XMLTransService::Codes code = XMLTransService::Ok;
    return SharedTranscoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor("US-ASCII", code, 4096));
}

TEST(TranscodingTest, EmptyInputsGiveEmptyStringWithoutTranscoder) {
    // The empty holder would crash if Xerces-C were called.
    const SharedTranscoder none(static_cast<XMLTranscoder*>(nullptr));
    // Null text, text that ends at once and a count of 0 before real text must each return before
    // the transcoder is touched.
    EXPECT_EQ("", transcodeToString(nullptr, -1, none, Throw));
    EXPECT_EQ("", transcodeToString(u"", -1, none, Throw));
    EXPECT_EQ("", transcodeToString(u"abc", 0, none, Throw));
    EXPECT_EQ("", transcodeToString(nullptr, none, Throw));
}

TEST(TranscodingTest, Utf8OfUmlautsAndCountedText) {
    const SharedTranscoder utf8;
    ASSERT_TRUE(utf8);
    // The literal is split because a hex escape takes every hex digit that follows: \x9Fe would be
    // read as one escape.
    EXPECT_EQ("Gr\xC3\xBC\xC3\x9F"
              "e",
              transcodeToString(u"Grüße", utf8, Throw));
    // The count is in UTF-16 units, not bytes: 3 units give 4 bytes, as the third one needs two.
    EXPECT_EQ("Gr\xC3\xBC", transcodeToString(u"Grüße", 3, utf8, Throw));
    // A character that transcodes to a 0 byte ends the result.
    const char16_t withNull[] = {u'a', u'b', 0, u'c', u'd', 0};
    // The count of 5 reaches past the 0 at index 2, yet c and d do not appear.
    EXPECT_EQ("ab", transcodeToString(withNull, 5, utf8, Throw));
    // Outside the basic plane (surrogate pair).
    EXPECT_EQ("\xF0\x9F\x98\x80", transcodeToString(u"\U0001F600", utf8, Throw));
}

TEST(TranscodingTest, FailureModes) {
    const SharedTranscoder ascii = asciiTranscoder();
    ASSERT_TRUE(ascii);
    // Replace puts one question mark in place of the character and keeps the rest; Empty below
    // drops the whole result, including the A that could be converted.
    EXPECT_EQ("A?", transcodeToString(u"Aé", -1, ascii, Replace));
    EXPECT_EQ("A?", transcodeToString(u"Aé", ascii, Replace));
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, Empty));
    // A mode outside the named ones behaves like Empty instead of throwing.
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, static_cast<TranscodeErrorMode>(7)));
    // The modes are plain numbers to the declaration readers.
    EXPECT_EQ("A?", transcodeToString(u"Aé", -1, ascii, 0));
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, 7));
    // As a plain number, 0 replaces and 1 throws, so the numeric values of the modes must not be
    // reordered.
    EXPECT_THROW(transcodeToString(u"Aé", ascii, 1), std::runtime_error);
    try {
        transcodeToString(u"Aé", 2, ascii, Throw);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // Only the fixed frame of the message is compared: its start, the marker before the code,
        // and a digit at the end.
        EXPECT_EQ(0u, message.find("Fehler beim Transkodieren von Unicode: \"")) << message;
        EXPECT_NE(std::string::npos, message.find("\" Fehlercode: ")) << message;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        EXPECT_TRUE(isdigit(static_cast<unsigned char>(message.back()))) << message;
    }
}

TEST(TranscodingTest, HolderSharesAndEmptyName) {
    // The bool constructor gives a holder without a transcoder, whereas the default constructor
    // used below makes a real one.
    const SharedTranscoder emptyName(true);
    EXPECT_FALSE(emptyName);
    EXPECT_EQ(nullptr, emptyName.get());

    SharedTranscoder first;
    ASSERT_NE(nullptr, first.get());
    {
        const SharedTranscoder copy = first; // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(first.get(), copy.get());
        // The copy shares the transcoder: the count is 2 while it lives and 1 again after the
        // inner block.
        EXPECT_EQ(2, first.use_count());
    }
    EXPECT_EQ(1, first.use_count());
}

TEST(TranscodingTest, FromStringRoundTrip) {
    const SharedTranscoder utf8;
    const XmlChBuffer umlauts = transcodeFromString(std::string("Gr\xC3\xBC\xC3\x9F"
                                                                "e"),
                                                    utf8);
    EXPECT_EQ(std::u16string(u"Grüße"), std::u16string(umlauts.get()));
    // The temporary buffer lives until the end of the full expression, long enough for the
    // u16string to copy its text.
    EXPECT_EQ(std::u16string(), std::u16string(transcodeFromString("", utf8).get()));
    EXPECT_EQ(std::u16string(u"UTF-8"), std::u16string(transcodeFromString("UTF-8", utf8).get()));

    XmlChBuffer moved = transcodeFromString("x", utf8);
    // Move assignment must replace the text already held, so x is gone afterwards.
    moved = transcodeFromString("yz", utf8);
    EXPECT_EQ(std::u16string(u"yz"), std::u16string(moved.get()));
}

// The direct UTF-8 path against the published UTF-8 bytes and against the UTF-8 transcoder.
struct Utf8Fall {
    const char* name;
    std::u16string text;
    // The expected bytes; null where the text is left to the transcoder.
    const char* bytes;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Utf8Fall& fall, std::ostream* out) {
    *out << fall.name;
}

class AppendUtf8Test : public ::testing::TestWithParam<Utf8Fall> {};

TEST_P(AppendUtf8Test, GivesTheTranscodersBytesOrLeavesTheText) {
    const Utf8Fall& fall = GetParam();
    // The text already in the target shows that appendUtf8 appends on success and leaves the
    // target untouched when it refuses.
    std::string target = "vor";
    const bool direkt = appendUtf8(target, fall.text.data(), fall.text.size());
    if (fall.bytes == nullptr) {
        EXPECT_FALSE(direkt);
        EXPECT_EQ("vor", target);
        return;
    }
    ASSERT_TRUE(direkt);
    EXPECT_EQ("vor" + std::string(fall.bytes), target);
    const SharedTranscoder utf8;
    // substr(3) drops the three letters of vor, so just the appended bytes are compared.
    EXPECT_EQ(transcodeToString(fall.text.data(), static_cast<int>(fall.text.size()), utf8, Throw),
              target.substr(3));
}

// The arrays end in 0 because the table builds its strings from the bare pointer. Numeric units
// are used since a literal may not name a lone surrogate.
const char16_t loneHigh[] = {u'a', 0xD83D, 0};
const char16_t highThenLetter[] = {0xD83D, u'a', 0};
const char16_t loneLow[] = {u'a', 0xDE00, u'b', 0};
const char16_t lowThenHigh[] = {0xDE00, 0xD83D, 0};
const char16_t twoHighs[] = {0xD83D, 0xD83D, 0xDE00, 0};
// Without a terminator and with a 0 inside, this one is passed with its length 3; read as a
// pointer it would end after the a.
const char16_t withNull[] = {u'a', 0, u'b'};

// The boundary case covers each change of length: U+007F is the last one-byte character, U+0080
// gives C2 80, U+07FF gives DF BF and U+0800 gives E0 A0 80. The last argument turns the case name
// into the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texte, AppendUtf8Test,
    ::testing::Values(Utf8Fall{"Leer", u"", ""}, Utf8Fall{"Ascii", u"Feld 0100 <wert>", "Feld 0100 <wert>"},
                      Utf8Fall{"Latin1Buchstaben", u"Gr\u00FC\u00DFe \u00C9t\u00E9 \u00FF",
                               "Gr\xC3\xBC\xC3\x9F"
                               "e \xC3\x89t\xC3\xA9 \xC3\xBF"},
                      Utf8Fall{"ZweiUndDreiByteGrenzen", u"\u007F\u0080\u07FF\u0800\u20AC\uD7FF\uE000\uFFFD",
                               "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xED\x9F\xBF\xEE\x80\x80"
                               "\xEF\xBF\xBD"},
                      Utf8Fall{"JenseitsDerBasisebene", u"a\U0001F600b\U00010000\U0010FFFF",
                               "a\xF0\x9F\x98\x80"
                               "b\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
                      Utf8Fall{"HoherSurrogatAmEnde", loneHigh, nullptr},
                      Utf8Fall{"HoherSurrogatVorBuchstabe", highThenLetter, nullptr},
                      Utf8Fall{"TieferSurrogatAllein", loneLow, nullptr},
                      Utf8Fall{"TieferVorHoherSurrogat", lowThenHigh, nullptr},
                      Utf8Fall{"ZweiHoheSurrogate", twoHighs, nullptr},
                      Utf8Fall{"NullZeichen", std::u16string(withNull, 3), nullptr}),
    [](const ::testing::TestParamInfo<Utf8Fall>& fall) { return std::string(fall.param.name); });

TEST(AppendUtf8Test, EveryCharacterMatchesTheTranscoder) {
    // Every character of the basic plane but the surrogates, then every one beyond it as its pair.
    std::u16string basis;
    // Starts at 1 because a 0 would end the transcoder's result. The counter is wider than 16
    // bits, as a char16_t would wrap at 0xFFFF and never end the loop.
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) {
            basis.push_back(static_cast<char16_t>(c));
        }
    }
    std::u16string paare;
    for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) {
        // For U+1F600 the offset is 0xF600: its upper bits 0x3D give 0xD83D and its lower ten bits
        // 0x200 give 0xDE00.
        paare.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        paare.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    const SharedTranscoder utf8;
    for (const std::u16string* text : {&basis, &paare}) {
        std::string direkt;
        ASSERT_TRUE(appendUtf8(direkt, text->data(), text->size()));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a mismatch,
        // megabytes in the case of the pairs.
        EXPECT_TRUE(direkt == transcodeToString(text->data(), static_cast<int>(text->size()), utf8, Throw));
    }
}

} // namespace
