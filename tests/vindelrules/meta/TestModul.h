/*
 * Lays out a complete rule module as constant tables and builds module objects from it. The format
 * definitions and lists come first, because the field records point to them; felder(), the
 * containers and the rules follow, and baue() joins them with a descriptor. The tables refer to
 * one another by address, by number and by name, so an entry that is moved or renamed has to be
 * followed up in the others. Everything they point to has static storage and outlives the modules.
 * The tests expect many of these numbers and texts literally.
 */
#pragma once

// A small synthetic rule module: two forms, groups with and without index
// fields, number, text and enumeration fields, one rule.

#include "tarq_50_2020/ModulDeskriptor.h"
#include "tests/vindelrules/support/MetaFeldBau.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <memory>

namespace vindelrules_39_0::testmodul {

// Designated initializers must keep the order in which the struct declares its members. With two
// decimal places "12,50" is a valid value.
inline const FormatDefinitionDaten ZAHL = FormatDatenZahl{.vorzeichen = true,
                                                          .nullErlaubt = true,
                                                          .fuehrendeNullen = false,
                                                          .vorkommastellen = 10,
                                                          .nachkommastellen = 2,
                                                          .maxNachkommastellen = 2,
                                                          .minLaengePruefung = -1,
                                                          .minLaenge = 1,
                                                          .maxLaengePruefung = -1,
                                                          .maxLaenge = 13,
                                                          .geldBetrag = 0,
                                                          .minWert = "",
                                                          .maxWert = ""};
// Two pairs of lengths: values are checked against 1 and 30, while the keys MinLaenge and
// MaxLaenge answer 2 and 25. As the pairs differ, a mix-up shows in the tests.
inline const FormatDefinitionDaten TEXT = FormatDatenString{.minLaenge = 1,
                                                            .maxLaenge = 30,
                                                            .metaMinLaenge = 2,
                                                            .metaMaxLaenge = 25,
                                                            .muster = "",
                                                            .fehlertext = "",
                                                            .zeilenumbruch = false,
                                                            .noValueValidation = false};
// Differs from TEXT by allowing line breaks, which the normalisation of line ends needs. Ten
// characters are the limit.
inline const FormatDefinitionDaten MEHRZEILIG = FormatDatenString{.minLaenge = 1,
                                                                  .maxLaenge = 10,
                                                                  .metaMinLaenge = 1,
                                                                  .metaMaxLaenge = 10,
                                                                  .muster = "",
                                                                  .fehlertext = "",
                                                                  .zeilenumbruch = true,
                                                                  .noValueValidation = false};
// Texts of one and four characters, so the shortest and the longest display length differ.
inline const FormatDefinitionDaten JA_NEIN = FormatDatenJaNein{.wertWahr = "J", .wertFalsch = "NEIN"};
// The formats test uses this definition too, for its own StNr field.
inline const FormatDefinitionDaten STEUERNUMMER =
    FormatDatenVordefiniert{.minLaenge = -1, .maxLaenge = -1, .feldtyp = "Steuernummer"};
// The null pointer ends the list. The order matters: a value's position, counted from 1, is the
// key into SBKZ_2002. The third value has three characters in six bytes, so a length counted in
// bytes would give 6 instead of 3.
inline const char* const ART_WERTE[] = {"A", "BB", "\xC3\x9C\xC3\x9C\xC3\x9C", nullptr};
inline const FormatDefinitionDaten ART = FormatDatenEnumeration{.fehlertext = "falsch",
                                                                .werte = ART_WERTE,
                                                                .oberflaechenwerte = nullptr,
                                                                .kategorien = nullptr,
                                                                .kategorieWerte = nullptr,
                                                                .sWert = ""};

// These lists have no end mark, so a record must set the matching count next to the pointer. The
// entry 0 matters: a VordruckPflichtfeld list holding it answers true, [1, 2] answers false.
inline const std::uint32_t LISTE_0[] = {0};
inline const std::uint32_t LISTE_1_2[] = {1, 2};
// The first number is the position of the index field's value in ART_WERTE: 1 for "A" gives 21 and
// 210, 2 for "BB" gives 22 and 220.
inline const SbKzDaten SBKZ_2002[] = {{{1, -1, -1, -1, -1}, "21", "210"}, {{2, -1, -1, -1, -1}, "22", "220"}};
// The keys are 1 and 3. A test passes the indices 1 and 3 and expects 31, so choosing by the wrong
// index would return 33 and be noticed.
inline const SbKzDaten SBKZ_2003[] = {{{1, -1, -1, -1, -1}, "31", "310"}, {{3, -1, -1, -1, -1}, "33", "330"}};
inline const std::int32_t WIEDERHOLUNG_1[] = {1};

// A record with every text set; the tests change what they need.
inline MetaFeldDaten feld(std::int32_t nr, const char* unique, const char* pfad, std::int32_t maxZeile,
                          std::int32_t formatTyp, const FormatDefinitionDaten* format) {
    // The texts are the same for each field built here, so "Z" and "12" are the expected answers
    // for any of them that does not overwrite its copy.
    return test::feldDaten(nr, unique, pfad, maxZeile, formatTyp, format,
                           {.formatKennzeichen = "Z",
                            .vordruckZeilennummer = "12",
                            .druckText = "Druck",
                            .oberflaechenText = "Oberflaeche"});
}

// The function-local table is built once, on the first call, and its address stays the same
// afterwards. The lambdas run on the spot because some members are set by assignment before the
// record goes into the constant table. Numbers follow the position from 0, and the
// default-constructed record ends the table. The format type must fit the definition: 0 number, 1
// text, 5 yes/no, 6 predefined, 7 enumeration, and -1 with a null pointer for no format.
inline const MetaFeldDaten* felder() {
    static const MetaFeldDaten tabelle[] = {[] {
                                                auto f = feld(0, "1001", "/F1/Allg/1001", 1, 0, &ZAHL);
                                                // Count and pointer belong together: a count larger
                                                // than the list would lead to reads past its end.
                                                f.anzahlPflicht = 1;
                                                f.pflicht = LISTE_0;
                                                f.pflichtfeld = 1;
                                                f.ersteSeiteFeld = 7; // any non-zero flag is true
                                                return f;
                                            }(),
                                            [] {
                                                auto f = feld(1, "Name", "/F1/Allg/Name", 1, 1, &TEXT);
                                                f.anzahlVordruckPflicht = 1;
                                                f.vordruckPflicht = LISTE_0;
                                                f.explicitlyMandatory = 1;
                                                return f;
                                            }(),
                                            [] {
                                                // The only index field. /F1/Tab names it as its
                                                // index, 2002 takes its Sachbereich and Kennzahl by
                                                // it, and its 99 lines are the last entry of its
                                                // MaxIndices.
                                                auto f = feld(2, "Art", "/F1/Tab/Art", 99, 7, &ART);
                                                f.indexField = 1;
                                                f.anzahlVordruckPflicht = 2;
                                                f.vordruckPflicht = LISTE_1_2;
                                                return f;
                                            }(),
                                            feld(3, "USBNr", "/F2/USBNr", 1, 1, &TEXT),
                                            [] {
                                                auto f = feld(4, "2002", "/F2/2002", 5, 0, &ZAHL);
                                                // The reference is the unique name as text, so
                                                // renaming Art means changing it here, in CONTAINER
                                                // and in SORT_TAB.
                                                f.indexFieldRequired4SbKzQuery = "Art";
                                                f.anzahlSbKz = 2;
                                                f.sbKz = SBKZ_2002;
                                                return f;
                                            }(),
                                            [] {
                                                auto f = feld(5, "2003", "/F2/2003", 5, 0, &ZAHL);
                                                f.anzahlSbKz = 2;
                                                f.sbKz = SBKZ_2003;
                                                // Here a repetition list stands where 2002 has an
                                                // index field, so the lookup works from the indices
                                                // alone and is called with an empty value.
                                                f.anzahlSbKzRepetition1 = 1;
                                                f.sbKzRepetition1 = WIEDERHOLUNG_1;
                                                f.anzahlPflicht = 2;
                                                f.pflicht = LISTE_1_2;
                                                return f;
                                            }(),
                                            feld(6, "OhneFormat", "/F2/OhneFormat", 1, -1, nullptr),
                                            feld(7, "Bemerkung", "/F1/Allg/Bemerkung", 1, 1, &MEHRZEILIG),
                                            feld(8, "Zustimmung", "/F2/Zustimmung", 1, 5, &JA_NEIN),
                                            feld(9, "StNr", "/F2/StNr", 1, 6, &STEUERNUMMER),
                                            MetaFeldDaten{}};
    return tabelle;
}

// The second entry is 1 for the forms and 0 for the groups; only the 1 adds a level to a field's
// MaxIndices. /F2 names the field USBNr by number 3 and by path, so both must change if that
// record moves. The row with the null path ends the list.
inline const MetaContainerDaten CONTAINER[] = {{"/F1", 1, "", -1, ""},
                                               {"/F1/Allg", 0, "", -1, ""},
                                               {"/F1/Tab", 0, "Art", -1, ""},
                                               {"/F2", 1, "", 3, "/F2/USBNr"},
                                               {nullptr, -1, nullptr, -1, nullptr}};

// Stands before REF_FELDER because the third entry there takes its address.
inline const MetaRefFeldDaten SEMANTIK = {2, "1,1", -2, "", nullptr};
inline const MetaRefFeldDaten REF_FELDER[] = {
    {0, "1,x,3", -2, "", nullptr}, {99, "1", -2, "", nullptr}, {1, "1,1", 2, "", &SEMANTIK}};
// The 3 is the number of entries in REF_FELDER, which has no end mark, so it must change with that
// array. The rule table itself ends with the row of null pointers.
inline const MetaRegelDaten REGELN[] = {{"R1", "/F1/R1", "E1", "Fehler", "0", 3, REF_FELDER, "1001"},
                                        {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

// Both the sort fields and the table of groups end with a row whose name is null. The group is
// tied to its container by the path /F1/Tab.
inline const SortFeldDaten SORT_TAB[] = {{"Art", 1}, {"X", 0}, {nullptr, 0}};
inline const SortInfoDaten SORTINFO[] = {{"/F1/Tab", SORT_TAB}, {nullptr, nullptr}};
inline const char* const BEDINGUNGEN[] = {"B1", "B2", nullptr};

// The 2020 module's descriptor with the texts this test module sets apart.
inline tarq_50_2020::ModulDeskriptor deskriptorDesTestmoduls() {
    // Works on a copy, so the shared descriptor of the 2020 module keeps its own texts for other
    // users.
    tarq_50_2020::ModulDeskriptor d = tarq_50_2020::modulDeskriptor;
    d.anwendung = "Produkt";
    d.vrServletname = "generator";
    d.vrHostname = "host";
    d.anhaengeNamespace = "urn:anhang";
    return d;
}

// Returns a fresh value on each call. A test can change one member, such as vz, and pass the
// result to baue() without affecting other tests.
inline MetaDatenartVZAppDaten deskriptor() {
    return tarq_50_2020::deskriptorDatenVon(deskriptorDesTestmoduls(), BEDINGUNGEN, SORTINFO);
}

// Each call builds a separate module owned by the caller, and fields or containers taken from it
// must not be used after it is gone. The tables are shared between all modules. Both lists of
// tables end with a null pointer, so further tables go before it.
inline std::unique_ptr<MetaDatenartVZApp> baue(const MetaDatenartVZAppDaten& d = deskriptor()) {
    static const MetaFeldDaten* const feldTabellen[] = {felder(), nullptr};
    static const MetaRegelDaten* const regelTabellen[] = {REGELN, nullptr};
    return std::make_unique<MetaDatenartVZApp>(d, feldTabellen, regelTabellen, CONTAINER);
}

} // namespace vindelrules_39_0::testmodul
