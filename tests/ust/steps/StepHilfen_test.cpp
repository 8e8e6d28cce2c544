#include "ust/steps/StepHilfen.h"

#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace tarq::qov2 {
namespace {

// The steps cut the blanks bytewise; that must cut what trimming the UTF-8 characters cuts, also
// next to multibyte characters and malformed bytes.
TEST(StepHilfen, TrimmingBytesCutsWhatTrimmingCharactersCuts) {
    const std::string faelle[] = {
        "",
        " ",
        " \t\r\n",
        "wert",
        "  wert  ",
        "\twert mit innen\tund\r\nzeilen\n",
        "\xC3\xA4 ",
        " \xE2\x82\xAC\t",
        // A lead byte before a blank, a lone continuation byte, a cut-off three-byte character.
        "x\xC3 ",
        " \x80\r",
        "\xE2\x82 \n",
        std::string("\0 ", 2),
    };
    for (const std::string& text : faelle) {
        EXPECT_EQ(getrimmt(text), util::trim(text, util::whitespaceChars)) << '"' << text << '"';
    }
}

} // namespace
} // namespace tarq::qov2
