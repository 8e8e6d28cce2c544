#include "util/xml/Transcoding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

using namespace tarq::util::xml;
XERCES_CPP_NAMESPACE_USE

namespace {

// A transcoder that cannot represent "é", to provoke transcoding failures.
SharedTranscoder asciiTranscoder() {
    XMLTransService::Codes code = XMLTransService::Ok;
    return SharedTranscoder(XMLPlatformUtils::fgTransService->makeNewTranscoderFor("US-ASCII", code, 4096));
}

TEST(TranscodingTest, EmptyInputsGiveEmptyStringWithoutTranscoder) {
    // The empty holder would crash if Xerces-C were called.
    const SharedTranscoder none(static_cast<XMLTranscoder*>(nullptr));
    EXPECT_EQ("", transcodeToString(nullptr, -1, none, Throw));
    EXPECT_EQ("", transcodeToString(u"", -1, none, Throw));
    EXPECT_EQ("", transcodeToString(u"abc", 0, none, Throw));
    EXPECT_EQ("", transcodeToString(nullptr, none, Throw));
}

TEST(TranscodingTest, Utf8OfUmlautsAndCountedText) {
    const SharedTranscoder utf8;
    ASSERT_TRUE(utf8);
    EXPECT_EQ("Gr\xC3\xBC\xC3\x9F"
              "e",
              transcodeToString(u"Grüße", utf8, Throw));
    EXPECT_EQ("Gr\xC3\xBC", transcodeToString(u"Grüße", 3, utf8, Throw));
    // A character that transcodes to a 0 byte ends the result.
    const char16_t withNull[] = {u'a', u'b', 0, u'c', u'd', 0};
    EXPECT_EQ("ab", transcodeToString(withNull, 5, utf8, Throw));
    // Outside the basic plane (surrogate pair).
    EXPECT_EQ("\xF0\x9F\x98\x80", transcodeToString(u"\U0001F600", utf8, Throw));
}

TEST(TranscodingTest, FailureModes) {
    const SharedTranscoder ascii = asciiTranscoder();
    ASSERT_TRUE(ascii);
    EXPECT_EQ("A?", transcodeToString(u"Aé", -1, ascii, Replace));
    EXPECT_EQ("A?", transcodeToString(u"Aé", ascii, Replace));
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, Empty));
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, static_cast<TranscodeErrorMode>(7)));
    // The modes are plain numbers to the declaration readers.
    EXPECT_EQ("A?", transcodeToString(u"Aé", -1, ascii, 0));
    EXPECT_EQ("", transcodeToString(u"Aé", -1, ascii, 7));
    EXPECT_THROW(transcodeToString(u"Aé", ascii, 1), std::runtime_error);
    try {
        transcodeToString(u"Aé", 2, ascii, Throw);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_EQ(0u, message.find("Fehler beim Transkodieren von Unicode: \"")) << message;
        EXPECT_NE(std::string::npos, message.find("\" Fehlercode: ")) << message;
        EXPECT_TRUE(isdigit(static_cast<unsigned char>(message.back()))) << message;
    }
}

TEST(TranscodingTest, HolderSharesAndEmptyName) {
    const SharedTranscoder emptyName(true);
    EXPECT_FALSE(emptyName);
    EXPECT_EQ(nullptr, emptyName.get());

    SharedTranscoder first;
    ASSERT_NE(nullptr, first.get());
    {
        const SharedTranscoder copy = first; // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(first.get(), copy.get());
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
    EXPECT_EQ(std::u16string(), std::u16string(transcodeFromString("", utf8).get()));
    EXPECT_EQ(std::u16string(u"UTF-8"), std::u16string(transcodeFromString("UTF-8", utf8).get()));

    XmlChBuffer moved = transcodeFromString("x", utf8);
    moved = transcodeFromString("yz", utf8);
    EXPECT_EQ(std::u16string(u"yz"), std::u16string(moved.get()));
}

} // namespace
