// Maps the rows of the module's table files onto the runtime's records. The rows themselves
// know nothing of the record layout; only the macros below do.
#include "tarq_50_2020/MetaTabellen_tarq_50_2020.h"

#include "tarq_50_2020/ModulDeskriptor.h"

#include <cstdint>
#include <iterator>

namespace tarq_50_2020 {

namespace {

using namespace vindelrules_39_0;

// Format records. Lists of an enumeration become null-terminated arrays first; a list that the
// row marks as absent becomes a null pointer in the record.
#define FORMAT_ZAHL(name, ...)
// In this first pass only enumeration rows produce code. The other kinds still need an empty
// definition, or their rows would stay behind as invalid declarations. A new row kind therefore
// needs a macro in both passes.
#define FORMAT_STRING(name, ...)
#define FORMAT_DATUM(name, ...)
#define FORMAT_DATUMBEREICH(name, ...)
#define FORMAT_JA(name, ...)
#define FORMAT_JANEIN(name, ...)
#define FORMAT_VORDEFINIERT(name, ...)
// The terminator lets a reader find the end without a count: FORMAT_LISTE("1", "2") becomes { "1",
// "2", nullptr }. Its commas do not split the row's arguments, since the list is expanded only
// after the arguments have been separated.
#define FORMAT_LISTE(...)                                                                                    \
    { __VA_ARGS__, nullptr }
// An array needs at least one element, so an absent list still yields one that holds the lone
// null.
#define KEINE_LISTE                                                                                          \
    { nullptr }
// Array names are pasted from the row's name: a row X gets X_werte, X_oberflaeche and so on. They
// must exist before the records, because the second pass stores their addresses.
#define FORMAT_ENUMERATION(name, fehlertext_, werte_, oberflaeche_, kategorien_, kategorieWerte_, sWert_)    \
    constexpr const char* name##_werte[] = werte_;                                                           \
    constexpr const char* name##_oberflaeche[] = oberflaeche_;                                               \
    constexpr const char* name##_kategorien[] = kategorien_;                                                 \
    constexpr const char* name##_kategorieWerte[] = kategorieWerte_;
#include "tarq_50_2020/Formate.def"
#undef FORMAT_ZAHL
#undef FORMAT_STRING
#undef FORMAT_DATUM
#undef FORMAT_DATUMBEREICH
#undef FORMAT_JA
#undef FORMAT_JANEIN
#undef FORMAT_VORDEFINIERT
#undef FORMAT_ENUMERATION
#undef FORMAT_LISTE
#undef KEINE_LISTE

// Second pass: each row becomes a constexpr record under its own name, by which the field rows
// refer to it. The trailing underscore keeps parameters apart from members: a parameter called
// maxWert would also be replaced inside .maxWert. Designators must follow the declaration order of
// the runtime's struct. Flags compared with 0 become bool; the other values go through unchanged.
#define FORMAT_ZAHL(name, vorzeichen_, nullErlaubt_, fuehrendeNullen_, vorkomma_, nachkomma_, maxNachkomma_, \
                    minPruef_, minLaenge_, maxPruef_, maxLaenge_, geldBetrag_, minWert_, maxWert_)           \
    constexpr FormatDefinitionDaten name{FormatDatenZahl{.vorzeichen = vorzeichen_ != 0,                     \
                                                         .nullErlaubt = nullErlaubt_ != 0,                   \
                                                         .fuehrendeNullen = fuehrendeNullen_ != 0,           \
                                                         .vorkommastellen = vorkomma_,                       \
                                                         .nachkommastellen = nachkomma_,                     \
                                                         .maxNachkommastellen = maxNachkomma_,               \
                                                         .minLaengePruefung = minPruef_,                     \
                                                         .minLaenge = minLaenge_,                            \
                                                         .maxLaengePruefung = maxPruef_,                     \
                                                         .maxLaenge = maxLaenge_,                            \
                                                         .geldBetrag = geldBetrag_,                          \
                                                         .minWert = minWert_,                                \
                                                         .maxWert = maxWert_}};
#define FORMAT_STRING(name, minLaenge_, maxLaenge_, metaMin_, metaMax_, muster_, fehlertext_,                \
                      zeilenumbruch_, noValue_)                                                              \
    constexpr FormatDefinitionDaten name{FormatDatenString{.minLaenge = minLaenge_,                          \
                                                           .maxLaenge = maxLaenge_,                          \
                                                           .metaMinLaenge = metaMin_,                        \
                                                           .metaMaxLaenge = metaMax_,                        \
                                                           .muster = muster_,                                \
                                                           .fehlertext = fehlertext_,                        \
                                                           .zeilenumbruch = zeilenumbruch_ != 0,             \
                                                           .noValueValidation = noValue_ != 0}};
#define FORMAT_DATUM(name, muster_, ab1900_, teilbekannt_)                                                   \
    constexpr FormatDefinitionDaten name{                                                                    \
        FormatDatenDatum{.muster = muster_, .ab1900 = ab1900_ != 0, .teilbekanntArt = teilbekannt_}};
#define FORMAT_DATUMBEREICH(name, muster_, ab1900_, trenner_, modus_)                                        \
    constexpr FormatDefinitionDaten name{FormatDatenDatumBereich{                                            \
        .muster = muster_, .ab1900 = ab1900_ != 0, .trenner = trenner_, .jahresModus = modus_}};
#define FORMAT_JA(name, wahr_) constexpr FormatDefinitionDaten name{FormatDatenJa{.wertWahr = wahr_}};
#define FORMAT_JANEIN(name, wahr_, falsch_)                                                                  \
    constexpr FormatDefinitionDaten name{FormatDatenJaNein{.wertWahr = wahr_, .wertFalsch = falsch_}};
#define FORMAT_VORDEFINIERT(name, minLaenge_, maxLaenge_, feldtyp_)                                          \
    constexpr FormatDefinitionDaten name{                                                                    \
        FormatDatenVordefiniert{.minLaenge = minLaenge_, .maxLaenge = maxLaenge_, .feldtyp = feldtyp_}};
// Here the list macros only answer whether a list is present; the first pass has already stored
// its texts. The #undef in between is needed because a macro cannot be redefined with a different
// body.
#define FORMAT_LISTE(...) true
#define KEINE_LISTE false
// A present list turns into true ? X_werte : nullptr, an absent one into false ? X_werte :
// nullptr. Each list is decided on its own, so a row may have values without categories.
#define FORMAT_ENUMERATION(name, fehlertext_, werte_, oberflaeche_, kategorien_, kategorieWerte_, sWert_)    \
    constexpr FormatDefinitionDaten name{                                                                    \
        FormatDatenEnumeration{.fehlertext = fehlertext_,                                                    \
                               .werte = werte_ ? name##_werte : nullptr,                                     \
                               .oberflaechenwerte = oberflaeche_ ? name##_oberflaeche : nullptr,             \
                               .kategorien = kategorien_ ? name##_kategorien : nullptr,                      \
                               .kategorieWerte = kategorieWerte_ ? name##_kategorieWerte : nullptr,          \
                               .sWert = sWert_}};
#include "tarq_50_2020/Formate.def"
#undef FORMAT_ZAHL
#undef FORMAT_STRING
#undef FORMAT_DATUM
#undef FORMAT_DATUMBEREICH
#undef FORMAT_JA
#undef FORMAT_JANEIN
#undef FORMAT_VORDEFINIERT
#undef FORMAT_ENUMERATION
#undef FORMAT_LISTE
#undef KEINE_LISTE

// Labels by internal field number.
struct FeldTexte {
    // Must equal the row's position in the table, since the field table picks labels by position.
    int nr;
    const char* druckText;
    const char* oberflaechenText;
};

constexpr FeldTexte feldTexte[] = {
#define FELDTEXT(nr_, druckText_, oberflaechenText_) {nr_, druckText_, oberflaechenText_},
#include "tarq_50_2020/FeldTexte.def"
#undef FELDTEXT
};

// Compares each row's number with its index, starting at 0. Rows numbered 0, 1, 3 fail at index 2,
// so a gap, a duplicate or a swap stops the build instead of giving a field another field's
// labels.
constexpr bool textePassenZuNummern() {
    for (int i = 0; i < static_cast<int>(std::size(feldTexte)); ++i)
        if (feldTexte[i].nr != i)
            return false;
    return true;
}
static_assert(textePassenZuNummern(), "one label row per field, in field order");

// Sachbereich/Kennzahl records; a field finds its record by its internal number.
struct SbKzZeile {
    // Serves as a search key, so unlike the label rows these need no order and may leave fields
    // out. With two rows for one number the first is used.
    int nr;
    SbKzDaten daten;
};

constexpr SbKzZeile sbKzZeilen[] = {
#define SBKZ(nr_, i1_, i2_, i3_, i4_, i5_, sachbereich_, kennzahl_)                                          \
    {nr_, {{i1_, i2_, i3_, i4_, i5_}, sachbereich_, kennzahl_}},
#include "tarq_50_2020/SbKz.def"
#undef SBKZ
};

// Runs during compilation when it fills the constexpr field table, so the linear search costs
// nothing at run time there. The pointer leads into sbKzZeilen, whose static storage allows it in
// a constant record.
constexpr const SbKzDaten* sbKzVon(int nr) {
    for (const SbKzZeile& zeile : sbKzZeilen)
        if (zeile.nr == nr)
            return &zeile.daten;
    // Not an error: the field row turns this null into a count of 0 and a null pointer.
    return nullptr;
}

// The lists of a field row: none, or the one entry 0.
constexpr std::uint32_t eintrag0[] = {0};
// A field row names a list by a word, LEER or EINTRAG_0, which ## pastes onto both prefixes. Count
// and pointer thus come from one word and agree: EINTRAG_0 gives 1 and eintrag0, LEER gives 0 and
// nullptr. A new kind of list needs a macro under each prefix.
#define LISTE_ANZAHL_LEER 0
#define LISTE_ANZAHL_EINTRAG_0 1
#define LISTE_ZEIGER_LEER nullptr
#define LISTE_ZEIGER_EINTRAG_0 eintrag0

// Joins the other tables at compile time. The type number comes from the format record's index()
// and the data pointer from its address, so both describe the same record. nr_ indexes the label
// table directly, which is right only because the assertion above ties numbers to positions; a
// number beyond the table fails to compile in this constexpr initializer. sbKzVon is asked twice,
// for the count of 0 or 1 and for the pointer.
constexpr MetaFeldDaten felder[] = {
#define FELD(nr_, vordruckPflicht_, pflicht_, uniqueName_, pfad_, maxZeile_, pflichtFlag_, format_,          \
             formatKennzeichen_, sonderdruck_, eingefuegt_, ersteSeite_, zeile_, global_, transient_,        \
             explicitlyMandatory_, indexRequired_, indexField_, repetition_)                                 \
    MetaFeldDaten{.interneNr = nr_,                                                                          \
                  .anzahlVordruckPflicht = LISTE_ANZAHL_##vordruckPflicht_,                                  \
                  .vordruckPflicht = LISTE_ZEIGER_##vordruckPflicht_,                                        \
                  .anzahlPflicht = LISTE_ANZAHL_##pflicht_,                                                  \
                  .pflicht = LISTE_ZEIGER_##pflicht_,                                                        \
                  .uniqueName = uniqueName_,                                                                 \
                  .pfad = pfad_,                                                                             \
                  .maxZeile = maxZeile_,                                                                     \
                  .pflichtfeld = pflichtFlag_,                                                               \
                  .formatTyp = static_cast<std::int32_t>(format_.index()),                                   \
                  .formatDaten = &format_,                                                                   \
                  .formatKennzeichen = formatKennzeichen_,                                                   \
                  .sonderdruck = sonderdruck_,                                                               \
                  .eingefuegtKennzeichen = eingefuegt_,                                                      \
                  .ersteSeiteFeld = ersteSeite_,                                                             \
                  .vordruckZeilennummer = zeile_,                                                            \
                  .globalesFeld = global_,                                                                   \
                  .transientField = transient_,                                                              \
                  .druckText = feldTexte[nr_].druckText,                                                     \
                  .oberflaechenText = feldTexte[nr_].oberflaechenText,                                       \
                  .explicitlyMandatory = explicitlyMandatory_,                                               \
                  .indexFieldRequired4SbKzQuery = indexRequired_,                                            \
                  .indexField = indexField_,                                                                 \
                  .anzahlSbKzRepetition1 = LISTE_ANZAHL_##repetition_,                                       \
                  .sbKzRepetition1 = LISTE_ZEIGER_##repetition_,                                             \
                  .anzahlSbKz = sbKzVon(nr_) != nullptr ? 1 : 0,                                             \
                  .sbKz = sbKzVon(nr_)},
#include "tarq_50_2020/Felder.def"
#undef FELD
    MetaFeldDaten{}, // end of the table
};
// The extra 1 is the end record: 200 label rows need 200 field rows, which makes 201 entries. A
// new field therefore needs its label row as well.
static_assert(std::size(felder) == std::size(feldTexte) + 1, "one label row per field");

#undef LISTE_ANZAHL_LEER
#undef LISTE_ANZAHL_EINTRAG_0
#undef LISTE_ZEIGER_LEER
#undef LISTE_ZEIGER_EINTRAG_0

constexpr const MetaFeldDaten* feldTabellenListe[] = {felder, nullptr};

// The module's rules exist only as code: its one rule table holds just the end record.
constexpr MetaRegelDaten regeln[] = {MetaRegelDaten{}};
constexpr const MetaRegelDaten* regelTabellenListe[] = {regeln, nullptr};

// Rows are filled in by position, so the macro must pass its values in the member order of
// MetaContainerDaten.
constexpr MetaContainerDaten container[] = {
#define CONTAINER(pfad_, maxIndex_, indexFelder_, maxUsb_, formText_)                                        \
    {pfad_, maxIndex_, indexFelder_, maxUsb_, formText_},
#include "tarq_50_2020/Container.def"
#undef CONTAINER
    {nullptr, -1, nullptr, -1, nullptr}, // end of the table
};

// The module names no application conditions and sorts no data groups.
constexpr const char* keineApplikationsBedingungen[] = {nullptr};
// C++ has no empty arrays, so "none" is a single entry of null pointers.
constexpr SortInfoDaten keineSortInfo[] = {{nullptr, nullptr}};

// Being constexpr, the record is complete before any dynamic initialization, so static
// initializers elsewhere may already ask for it. deskriptorDatenVon must stay usable in constant
// expressions for this.
constexpr MetaDatenartVZAppDaten deskriptor =
    deskriptorDatenVon(modulDeskriptor, keineApplikationsBedingungen, keineSortInfo);

} // namespace

// The tables have internal linkage, so other files reach them through these four functions. The
// results refer to constant static objects, which callers must not free.
const MetaDatenartVZAppDaten& deskriptorDaten() {
    return deskriptor;
}

// There are two levels to walk: the outer list ends at a null pointer, each table in it at its
// empty end record.
const MetaFeldDaten* const* feldTabellen() {
    return feldTabellenListe;
}

// The outer list is not empty: it leads to one table, whose first record is already the end.
const MetaRegelDaten* const* regelTabellen() {
    return regelTabellenListe;
}

// Unlike the two functions above, this returns the table itself and not a list of tables, so there
// is only one level to walk.
const MetaContainerDaten* containerTabelle() {
    return container;
}

} // namespace tarq_50_2020
