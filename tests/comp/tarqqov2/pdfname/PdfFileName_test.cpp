/*
 * Checks how the name of a PDF is built from a pattern and a ticket. With several blocks the
 * ticket makes each name distinct, and a ticket unfit for a file name yields an empty name; with
 * one block the ticket plays no part. Slashes become backslashes in either case.
 */
#include "comp/tarqqov2/pdfname/PdfFileName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarq::qov2::PrintUtils {
namespace {

// The flag mehrere says whether several blocks are printed, and only then does the ticket enter
// the name.
struct NamensFall {
    const char* name;
    std::string muster;
    std::string ticket;
    bool mehrere;
    std::string erwartet;
};

void PrintTo(const NamensFall& fall, std::ostream* out) {
    *out << fall.name;
}

class PdfFileNameFaelle : public ::testing::TestWithParam<NamensFall> {};

TEST_P(PdfFileNameFaelle, GivesTheBlocksName) {
    const NamensFall& fall = GetParam();
    EXPECT_EQ(getPdfFileName(fall.muster, fall.ticket, fall.mehrere), fall.erwartet);
}

// A pattern with %t has every occurrence replaced; one without gets "_" and the ticket before the
// extension, so "ust.pdf" with "A" gives "ust_A.pdf". Only a dot in the last path part starts an
// extension, hence "v1.2/ust" gets its suffix at the end.
INSTANTIATE_TEST_SUITE_P(
    Muster, PdfFileNameFaelle,
    ::testing::Values(
        NamensFall{"TicketBehindTheStem", "ust.pdf", "A", true, "ust_A.pdf"},
        NamensFall{"SecondTicketBehindTheStem", "ust.pdf", "B", true, "ust_B.pdf"},
        NamensFall{"PlaceholderReplaced", "%t.pdf", "A", true, "A.pdf"},
        NamensFall{"EveryPlaceholderReplaced", "/out/%t/%t.pdf", "B", true, "\\out\\B\\B.pdf"},
        NamensFall{"OneBlockKeepsThePlaceholder", "%t.pdf", "A", false, "%t.pdf"},
        NamensFall{"OneBlockOnlyTurnsSeparators", "/tmp/out/ust.pdf", "A", false, "\\tmp\\out\\ust.pdf"},
        NamensFall{"FolderStaysInFront", "/tmp/out/ust.pdf", "A", true, "\\tmp\\out\\ust_A.pdf"},
        NamensFall{"DotInFolderIsNoExtension", "/tmp/v1.2/ust", "A", true, "\\tmp\\v1.2\\ust_A"},
        NamensFall{"NoExtension", "ust", "T7", true, "ust_T7"},
        NamensFall{"DriveFolder", "C:\\pdf\\ust.pdf", "A", true, "C:\\pdf\\ust_A.pdf"}),
    [](const ::testing::TestParamInfo<NamensFall>& fall) { return std::string(fall.param.name); });

// The ticket comes from the declaration: it must not steer the file into another folder.
class PdfFileNameUnsichereTickets : public ::testing::TestWithParam<NamensFall> {};

// Several blocks are requested throughout, since otherwise the ticket would not be examined. The
// predicate has to agree with the empty name.
TEST_P(PdfFileNameUnsichereTickets, GiveNoName) {
    const NamensFall& fall = GetParam();
    EXPECT_EQ(getPdfFileName(fall.muster, fall.ticket, true), "");
    EXPECT_FALSE(istTicketFuerDateinamen(fall.ticket));
}

// Separators, a bare ".." and control characters are refused, whether the ticket would fill a
// placeholder or follow the stem.
INSTANTIATE_TEST_SUITE_P(
    Tickets, PdfFileNameUnsichereTickets,
    ::testing::Values(NamensFall{"ParentStepsInPlaceholder", "/out/%t.pdf", "../../etc/x", true, ""},
                      NamensFall{"BackslashInSuffix", "/out/ust.pdf", "a\\b", true, ""},
                      NamensFall{"SlashInSuffix", "/out/ust.pdf", "a/b", true, ""},
                      NamensFall{"DoubleDotAlone", "/out/%t", "..", true, ""},
                      NamensFall{"LineFeed", "/out/%t.pdf", "a\nb", true, ""},
                      NamensFall{"Delete", "/out/%t.pdf", "a\x7f", true, ""}),
    [](const ::testing::TestParamInfo<NamensFall>& fall) { return std::string(fall.param.name); });

// Single dots are allowed, and a dot from the ticket is not taken for the start of the extension.
TEST(PdfFileName, OrdinaryTicketsWithDotsAndUmlautsAreNames) {
    EXPECT_TRUE(istTicketFuerDateinamen("T-1.2_ä"));
    EXPECT_EQ(getPdfFileName("ust.pdf", "T-1.2", true), "ust_T-1.2.pdf");
}

// The same kind of ticket would give an empty name with several blocks.
TEST(PdfFileName, OneBlockNeverLooksAtTheTicket) {
    EXPECT_EQ(getPdfFileName("ust.pdf", "../x", false), "ust.pdf");
}

} // namespace
} // namespace tarq::qov2::PrintUtils
