/*
 * Checks the formatters handed out by the registry, comparing for each case both the printed text
 * and the Kennzahl value written beside it. A case builds a field with feld, runs it through
 * drucke and checks the Ergebnis; numbers, dates and date ranges come from parameter tables, while
 * the yes/no and enumeration cases also need a print state with template variables. The last tests
 * check which formatter type serves a field format and what happens with an unknown one. The
 * registry and the recording logger are shared by the whole process, so a test that looks at log
 * lines has to clear them first.
 */
#include "comp/tarqqov2/print/formatierer/FormatterRegistry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostprint/DataField.h"
#include "hostprint/FormatState.h"
#include "tests/comp/tarqqov2/print/support/DruckTestUmgebung.h"

using namespace tarq::print2::businesslogic::formatter;
using tarq::print2::BaseIntrusivePtr;
using tarq::print2::DataField;
using tarq::print2::FormatState;

namespace {

// Prints the value of a field of the field format through the registry's formatter; the
// Kennzahl value starts as "vorher", so that a formatter that writes none leaves it so.
struct Ergebnis {
    std::string gedruckt;
    std::string kzWert = "vorher";
};

// The tax year is fixed to 2020 here, so every expected date that is completed or restricted by
// the year depends on it. The state and the print data stay null unless a test passes them.
Ergebnis drucke(DataField::Angaben angaben, FormatState* state = nullptr,
                tarq::plugin2::iface::IPrintDaten* printDaten = nullptr) {
    // Copied before angaben is moved into the field, because the registry lookup below still needs
    // the name.
    const std::string feldformat = angaben.feldformat;
    const DataField field(std::move(angaben));
    FieldContext context;
    context.field = &field;
    context.state = state;
    context.veranlagungszeitraum = "2020";
    context.printDaten = printDaten;
    Ergebnis ergebnis;
    ergebnis.gedruckt =
        FormatterRegistry::getInstance().getFormatter(feldformat).format(context, &ergebnis.kzWert);
    return ergebnis;
}

// The default path is also the key under which the enumeration test stores its display text, so
// the two have to change together.
DataField::Angaben feld(const std::string& feldformat, const std::string& wert,
                        const std::string& format = "", int nachkommastellen = -1,
                        const std::string& kennung = "/USt2A/Test/1234567") {
    DataField::Angaben angaben;
    angaben.kennung = kennung;
    angaben.feldformat = feldformat;
    angaben.wert = wert;
    angaben.format = format;
    angaben.nachkommastellen = nachkommastellen;
    return angaben;
}

// --- Numbers ----------------------------------------------------------------------------------

struct ZahlFall {
    // Becomes part of the test name through the generator at the end of the table, so it must be
    // unique within the table and consist of letters, digits or underscores.
    const char* name;
    const char* format;
    int nachkommastellen;
    const char* wert;
    const char* gedruckt;
    // "vorher" here means that the formatter must not write a Kennzahl value at all, which differs
    // from writing an empty one.
    const char* kzWert;
};

// GoogleTest finds this overload through the namespace of the type and shows the case name in its
// output instead of the raw bytes of the struct.
void PrintTo(const ZahlFall& fall, std::ostream* out) {
    *out << fall.name;
}

class ZahlFormatterTest : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlFormatterTest, PrintsTheGermanDisplayForm) {
    const ZahlFall& fall = GetParam();
    // Each row has to hold for all three formats, although GeldBetragOhneCent is served by a
    // formatter class of its own.
    for (const char* feldformat : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
        const Ergebnis ergebnis = drucke(feld(feldformat, fall.wert, fall.format, fall.nachkommastellen));
        EXPECT_EQ(ergebnis.gedruckt, fall.gedruckt) << feldformat;
        EXPECT_EQ(ergebnis.kzWert, fall.kzWert) << feldformat;
    }
}

// A value without a decimal point counts in the smallest unit: "5" with two places gives 0,05 and
// "1234567" gives 12.345,67, while "123.45" already carries its point. An empty value prints 0,00
// with two places but nothing with none. The format ha/a/m splits off two digit pairs from the
// right and pads with zeros, so 12345 becomes 1/23/45 and 5 becomes 0/00/05. JJJJ prints the year
// without grouping and leaves the Kennzahl value untouched.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlFormatterTest,
    ::testing::Values(ZahlFall{"OhneStellen1234567", "", 0, "1234567", "1.234.567", "1.234.567"},
                      ZahlFall{"ZweiStellenLeer", "", 2, "", "0,00", "0,00"},
                      ZahlFall{"ZweiStellen5", "", 2, "5", "0,05", "0,05"},
                      ZahlFall{"ZweiStellen45", "", 2, "45", "0,45", "0,45"},
                      ZahlFall{"ZweiStellen12345", "", 2, "12345", "123,45", "123,45"},
                      ZahlFall{"ZweiStellen1234567", "", 2, "1234567", "12.345,67", "12.345,67"},
                      ZahlFall{"ZweiStellenMitDezimalpunkt", "", 2, "123.45", "123,45", "123,45"},
                      ZahlFall{"ZweiStellenNegativEinstellig", "", 2, "-5", "-0,05", "-0,05"},
                      ZahlFall{"ZweiStellenNegativ", "", 2, "-123456", "-1.234,56", "-1.234,56"},
                      ZahlFall{"EineStelle", "", 1, "1234.5", "1.234,5", "1.234,5"},
                      ZahlFall{"Negativ", "", 0, "-1234", "-1.234", "-1.234"},
                      ZahlFall{"OhneStellenLeer", "", 0, "", "", ""},
                      ZahlFall{"Flaeche12345", "ha/a/m", 0, "12345", "1/23/45", "1/23/45"},
                      ZahlFall{"Flaeche5", "ha/a/m", 0, "5", "0/00/05", "0/00/05"},
                      ZahlFall{"FlaecheLeer", "ha/a/m", 0, "", "0/00/00", "0/00/00"},
                      ZahlFall{"Jahr", "JJJJ", 0, "2020", "2020", "vorher"}),
    [](const ::testing::TestParamInfo<ZahlFall>& fall) { return std::string(fall.param.name); });

// --- Dates ------------------------------------------------------------------------------------

struct DatumFall {
    const char* name;
    const char* datumsformat;
    const char* wert;
    const char* gedruckt;
    // An empty string means the formatter has overwritten the "vorher" that drucke puts in.
    const char* kzWert;
};

void PrintTo(const DatumFall& fall, std::ostream* out) {
    *out << fall.name;
}

class DatumFormatterTest : public ::testing::TestWithParam<DatumFall> {};

TEST_P(DatumFormatterTest, CompletesTheDateWithTheTaxYear) {
    const DatumFall& fall = GetParam();
    const Ergebnis ergebnis = drucke(feld("Datum", fall.wert, fall.datumsformat));
    EXPECT_EQ(ergebnis.gedruckt, fall.gedruckt);
    EXPECT_EQ(ergebnis.kzWert, fall.kzWert);
}

// The printed text and the Kennzahl value can differ: "31.12." prints as 31.12.2020 but yields
// only 3112, whereas month "05" gives 05.2020 for both. JJJJMMTT is rearranged for printing and
// clears the Kennzahl value; a value too short for it, such as "2020", prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumFormatterTest,
    ::testing::Values(DatumFall{"Monat", "MM", "05", "05.2020", "05.2020"},
                      DatumFall{"TagUndMonat", "TT.MM.", "31.12.", "31.12.2020", "3112"},
                      DatumFall{"JahrMonatTag", "JJJJMMTT", "20201231", "31.12.2020", ""},
                      DatumFall{"JahrMonatTagZuKurz", "JJJJMMTT", "2020", "", ""},
                      DatumFall{"JahrMonatTagLeer", "JJJJMMTT", "", "", ""},
                      DatumFall{"AnderesFormat", "TT.MM.JJJJ", "31.12.2020", "31.12.2020", "31122020"}),
    [](const ::testing::TestParamInfo<DatumFall>& fall) { return std::string(fall.param.name); });

struct BereichFall {
    const char* name;
    // Selects the behaviour: the same kind of range is restricted to the tax year for some fields
    // and passed on in full for others.
    const char* kennung;
    const char* wert;
    const char* kzWert;
};

void PrintTo(const BereichFall& fall, std::ostream* out) {
    *out << fall.name;
}

class DatumBereichFormatterTest : public ::testing::TestWithParam<BereichFall> {};

// The printed range must equal the input in every case; only the Kennzahl value is cut down.
TEST_P(DatumBereichFormatterTest, PrintsTheRangeAndRestrictsItsKennzahlValueToTheTaxYear) {
    const BereichFall& fall = GetParam();
    const Ergebnis ergebnis = drucke(feld("DatumBereich", fall.wert, "", -1, fall.kennung));
    EXPECT_EQ(ergebnis.gedruckt, fall.wert);
    EXPECT_EQ(ergebnis.kzWert, fall.kzWert);
}

// A range reaching out of 2020 is clipped and written as day and month of both ends:
// 15.03.2019-20.05.2020 starts at 01.01. and gives 0101 and 2005, joined to 01012005. A range
// wholly outside the year gives "keinWert". Another field, or a value of another length such as
// 1.2.2020-30.06.2020, keeps all its digits including the years. A value of the usual length with
// too few digits gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumBereichFormatterTest,
    ::testing::Values(
        BereichFall{"BeginntImVorjahr", "/USt2A/Allg/0500703", "15.03.2019-20.05.2020", "01012005"},
        BereichFall{"EndetImFolgejahr", "/USt2A/Allg/0501903", "01.10.2020-31.03.2021", "01103112"},
        BereichFall{"InnerhalbDesJahres", "/USt2A/Allg/0503903", "01.02.2020-30.06.2020", "01023006"},
        BereichFall{"GanzImFolgejahr", "/USt2A/Allg/0500703", "01.01.2021-31.03.2021", "keinWert"},
        BereichFall{"GanzImVorjahr", "/USt2A/Allg/0500703", "01.01.2019-31.03.2019", "keinWert"},
        BereichFall{"AnderesFeld", "/USt2A/Allg/3000901", "01.02.2020-30.06.2020", "0102202030062020"},
        BereichFall{"AndereLaenge", "/USt2A/Allg/0500703", "1.2.2020-30.06.2020", "12202030062020"},
        BereichFall{"ZuWenigZiffern", "/USt2A/Allg/0500703", "ab.cd.efgh-ij.kl.2020", ""}),
    [](const ::testing::TestParamInfo<BereichFall>& fall) { return std::string(fall.param.name); });

// Built by hand because drucke always passes a place for the Kennzahl value. The null pointer must
// be accepted even for a field whose range would be restricted, and for a value far too short to
// be a range.
TEST(DatumBereichFormatter, WithoutAPlaceForTheKennzahlValueOnlyPrints) {
    const DataField field(feld("DatumBereich", "ab", "", -1, "/USt2A/Allg/0500703"));
    FieldContext context;
    // The context holds only a pointer, so the field has to live until format returns.
    context.field = &field;
    EXPECT_EQ(FormatterRegistry::getInstance().getFormatter("DatumBereich").format(context, nullptr), "ab");
}

// --- Yes/no fields ----------------------------------------------------------------------------

class JaNeinFormatterTest : public ::testing::Test {
protected:
    // Runs before each test body, so the context is open by the time a test fetches the local
    // variables.
    void SetUp() override { zustand.state->openContext(); }
    // GoogleTest creates a new fixture object for each test, so template texts set in one test do
    // not reach the next.
    drucktest::Druckzustand zustand;
};

TEST_F(JaNeinFormatterTest, PrintsTheTemplateTextsForYesAndNo) {
    zustand.global().setStringVariable("k_true_drucktext", "[X] ${wert}");
    // Names the value that counts as yes; "2" differs from it and is therefore treated as no
    // below.
    zustand.lokal().setStringVariable("jaWert", "1");
    EXPECT_EQ(drucke(feld("JaNein", "1"), zustand.state.get()).gedruckt, "[X] 1");
    // No text for no: the value itself.
    const Ergebnis nein = drucke(feld("JaNein", "2"), zustand.state.get());
    EXPECT_EQ(nein.gedruckt, "2");
    EXPECT_EQ(nein.kzWert, "2");
    // Set only now, so that the check above sees a no value while just the yes text exists.
    zustand.global().setStringVariable("k_false_drucktext", "[ ] ${wert}");
    EXPECT_EQ(drucke(feld("JaNein", "2"), zustand.state.get()).gedruckt, "[ ] 2");
}

TEST_F(JaNeinFormatterTest, WithoutTheTemplateTextsPrintsTheValue) {
    EXPECT_EQ(drucke(feld("JaNein", "1"), zustand.state.get()).gedruckt, "1");
    EXPECT_EQ(drucke(feld("Ja", "1"), zustand.state.get()).gedruckt, "1");
}

// Here no jaWert is set, and "X" still gets the yes text with ${wert} replaced by the value.
TEST_F(JaNeinFormatterTest, ATickFieldPrintsTheYesText) {
    zustand.global().setStringVariable("k_true_drucktext", "${wert} = ja");
    const Ergebnis ergebnis = drucke(feld("Ja", "X"), zustand.state.get());
    EXPECT_EQ(ergebnis.gedruckt, "X = ja");
    EXPECT_EQ(ergebnis.kzWert, "X");
}

// --- Predefined types, enumerations and the registry ------------------------------------------

TEST(VordefiniertFormatter, ATaxNumberPrintsInTheDisplayFormOfTheReferenceData) {
    // The reference data answers with a fixed text whatever number it is given, so 123/456/78901
    // can only have come from there and not from formatting the digits.
    drucktest::TestPrintDaten printDaten;
    const Ergebnis formatiert = drucke(feld("Steuernummer", "2181508150"), nullptr, &printDaten);
    EXPECT_EQ(formatiert.gedruckt, "123/456/78901");
    EXPECT_EQ(formatiert.kzWert, "2181508150");
    // A result other than zero makes the formatter drop the returned text, which is still filled
    // in, and print the raw number. The check after it expects the same when there are no print
    // data.
    printDaten.defdaten.steuernummerErgebnis = 1;
    EXPECT_EQ(drucke(feld("Steuernummer", "2181508150"), nullptr, &printDaten).gedruckt, "2181508150");
    EXPECT_EQ(drucke(feld("Steuernummer", "2181508150")).gedruckt, "2181508150");
}

TEST(VordefiniertFormatter, ShortDatesGiveTheirDigitsAsKennzahlValue) {
    const Ergebnis ergebnis = drucke(feld("DATUM_TTMMJJ", "31.12.20"));
    EXPECT_EQ(ergebnis.gedruckt, "31.12.20");
    EXPECT_EQ(ergebnis.kzWert, "311220");
    // Only the short date is reduced to its digits; this type keeps letters and the space.
    EXPECT_EQ(drucke(feld("IBAN", "DE02 1203")).kzWert, "DE02 1203");
}

TEST(EnumerationFormatter, PrintsTheDisplayTextOnlyWhenTheFieldAsksForIt) {
    drucktest::TestPrintDaten printDaten;
    // The key joins the field's path and its value with a bar, as getAnzeigewert looks it up.
    printDaten.anzeigewerte["/USt2A/Test/1234567|2"] = "zwei";
    drucktest::Druckzustand zustand;
    zustand.state->openContext();
    EXPECT_EQ(drucke(feld("Enumeration", "2"), zustand.state.get(), &printDaten).gedruckt, "2");
    // Switches from the raw value to the display text. The check before it runs without the
    // variable and so covers the default; the Kennzahl value stays the key "2" even when "zwei" is
    // printed.
    zustand.lokal().setStringVariable("oberflaechenwertDrucken", "");
    const Ergebnis ergebnis = drucke(feld("Enumeration", "2"), zustand.state.get(), &printDaten);
    EXPECT_EQ(ergebnis.gedruckt, "zwei");
    EXPECT_EQ(ergebnis.kzWert, "2");
}

TEST(FormatterRegistry, MapsTheFieldFormatsToTheirFormatters) {
    const FormatterRegistry& registry = FormatterRegistry::getInstance();
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a wrong
    // mapping is a plain test failure. It also accepts classes derived from the named one.
    EXPECT_NE(dynamic_cast<const ZahlFormatter*>(&registry.getFormatter("GeldBetragMitCent")), nullptr);
    EXPECT_NE(dynamic_cast<const GeldOhneCentFormatter*>(&registry.getFormatter("GeldBetragOhneCent")),
              nullptr);
    EXPECT_NE(dynamic_cast<const DatumBereichFormatter*>(&registry.getFormatter("DatumBereich")), nullptr);
    EXPECT_NE(dynamic_cast<const JaNeinFormatter*>(&registry.getFormatter("JaNein")), nullptr);
    EXPECT_NE(dynamic_cast<const VordefiniertFormatter*>(&registry.getFormatter("Länderkürzel")), nullptr);
    EXPECT_NE(dynamic_cast<const EnumerationFormatter*>(&registry.getFormatter("Enumeration")), nullptr);
    // Compares addresses: both formats must share one formatter object, not merely the same type.
    EXPECT_EQ(&registry.getFormatter("Bundessteuernummer"), &registry.getFormatter("String"));
}

TEST(FormatterRegistry, AnUnknownFormatPrintsTheRawValueWithALogLine) {
    // The log outlives the single test, so lines from earlier tests would spoil the check for an
    // empty log.
    drucktest::protokoll().zeilen.clear();
    EXPECT_EQ(drucke(feld("NichtAbgeschlosseneEnumeration", "frei")).gedruckt, "frei");
    // This format also prints the raw value, but it is known to the registry and must not be
    // logged.
    EXPECT_TRUE(drucktest::protokoll().zeilen.empty());
    EXPECT_EQ(drucke(feld("Uhrzeit", "12:00")).gedruckt, "12:00");
    // Level and text are compared for equality, so any change to the wording of the message breaks
    // this check.
    EXPECT_TRUE(drucktest::protokoll().enthaelt(
        4, "Unbekanntes Feldformat: Uhrzeit. Es wird das Feldformat 'String' verwendet."));
}

} // namespace
