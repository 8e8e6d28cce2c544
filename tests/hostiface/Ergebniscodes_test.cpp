/*
 * Compares a hand-written copy of the result codes with the constants and the lookup table of the
 * header. An entry passes if its constant has the written number, findeErgebniscode finds a row
 * for that number, and the row carries the same name and some meaning. A new code therefore needs
 * a line here as well as in the header.
 */
#include "hostiface/Ergebniscodes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace tarq {
namespace {

// The numbers as the host library and the print framework publish them, against the table's rows.
TEST(Ergebniscodes, EveryNameStandsForThePublishedNumber) {
    // The number is written out a second time on purpose: comparing a constant with itself would
    // not notice that its value had changed.
    const struct {
        int konstante;
        int nummer;
        const char* name;
    } codes[] = {
        {Ergebniscode::OK, 0, "OK"},
        {Ergebniscode::ALLGEMEINER_FEHLER, 610001001, "ALLGEMEINER_FEHLER"},
        {Ergebniscode::FEHLER_GEFUNDEN, 610001002, "FEHLER_GEFUNDEN"},
        {Ergebniscode::NUR_HINWEISE, 610001003, "NUR_HINWEISE"},
        {Ergebniscode::KEINE_AUSWAHLLISTEN, 610001008, "KEINE_AUSWAHLLISTEN"},
        {Ergebniscode::DATEISYSTEMFEHLER, 610001014, "DATEISYSTEMFEHLER"},
        {Ergebniscode::INKONSISTENTER_ZUSTAND, 610001017, "INKONSISTENTER_ZUSTAND"},
        {Ergebniscode::TESTDATUM_IM_ECHTFALL, 610001019, "TESTDATUM_IM_ECHTFALL"},
        {Ergebniscode::INTERNER_FEHLER, 610001032, "INTERNER_FEHLER"},
        {Ergebniscode::UNGUELTIGER_EMPFAENGER, 610001038, "UNGUELTIGER_EMPFAENGER"},
        {Ergebniscode::SCHLUESSEL_NICHT_AKZEPTIERT, 610001048, "SCHLUESSEL_NICHT_AKZEPTIERT"},
        {Ergebniscode::PFAD_NICHT_ABSOLUT, 610001053, "PFAD_NICHT_ABSOLUT"},
        {Ergebniscode::TESTDATUM_UNLESBAR, 610001861, "TESTDATUM_UNLESBAR"},
        {Ergebniscode::NUTZDATENTICKET_MEHRFACH, 610001865, "NUTZDATENTICKET_MEHRFACH"},
        {Ergebniscode::FEHLER_VORLAGE_UNLESBAR, 610201001, "FEHLER_VORLAGE_UNLESBAR"},
        {Ergebniscode::FEHLER_VORLAGE_UNGUELTIG, 610201002, "FEHLER_VORLAGE_UNGUELTIG"},
        {Ergebniscode::FEHLER_PDF_ERZEUGUNG, 610201003, "FEHLER_PDF_ERZEUGUNG"},
        {Ergebniscode::FEHLER_PDF_DATEI, 610201004, "FEHLER_PDF_DATEI"},
        {Ergebniscode::FEHLER_AUFRUF, 610201005, "FEHLER_AUFRUF"},
        {Ergebniscode::NDS_SCHREIBFEHLER, 610301001, "NDS_SCHREIBFEHLER"},
        {Ergebniscode::LESEFEHLER, 610301006, "LESEFEHLER"},
        {Ergebniscode::EINGEFUEGT_KENNZEICHEN, 610301106, "EINGEFUEGT_KENNZEICHEN"},
        {Ergebniscode::ZU_VIELE_NUTZDATEN, 610301109, "ZU_VIELE_NUTZDATEN"},
        {Ergebniscode::MEHRERE_NUTZDATENBLOECKE, 610301110, "MEHRERE_NUTZDATENBLOECKE"},
        {Ergebniscode::PDF_NICHT_SCHREIBBAR, 610501004, "PDF_NICHT_SCHREIBBAR"},
    };
    // Without equal sizes, a row found only in ERGEBNISCODES would go unnoticed, since the loop
    // below walks the local list alone.
    ASSERT_EQ(std::size(codes), std::size(ERGEBNISCODES));
    for (const auto& code : codes) {
        EXPECT_EQ(code.konstante, code.nummer) << code.name;
        const Ergebniscodezeile* zeile = findeErgebniscode(code.nummer);
        // This has to be an ASSERT, because the next lines read through the pointer.
        ASSERT_NE(zeile, nullptr) << code.name;
        EXPECT_STREQ(zeile->name, code.name);
        EXPECT_STRNE(zeile->bedeutung, "") << code.name;
    }
    // 610001099 lies between two listed codes, 610001053 and 610001861, so the lookup must match
    // exactly and not return a neighbouring row.
    EXPECT_EQ(findeErgebniscode(610001099), nullptr);
}

} // namespace
} // namespace tarq
