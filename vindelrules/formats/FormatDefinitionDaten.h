#pragma once

#include <variant>

namespace vindelrules_39_0 {

// The generated format records of a rule module, one layout per format type. A rule module
// keeps them as constant data; the field table names a record by pointer together with the
// format type code, and erzeugeFormatDefinition builds the format from both. Texts are
// zero-terminated (a null text counts as empty); lists are null-terminated arrays of texts.

// Type 0 Zahl.
struct FormatDatenZahl {
    bool vorzeichen;         // a minus sign is allowed
    bool nullErlaubt;        // the value 0 is allowed
    bool fuehrendeNullen;    // leading zeros are allowed
    int vorkommastellen;     // -1: no limit
    int nachkommastellen;    // -1: not given
    int maxNachkommastellen; // -1: not given
    int minLaengePruefung;   // enforced minimum length, -1: none
    int minLaenge;           // reported "MinLaenge"
    int maxLaengePruefung;   // enforced maximum length, -1: none
    int maxLaenge;           // reported "MaxLaenge"
    int geldBetrag;          // 0 "Zahl", otherwise a money amount
    const char* minWert;     // decimal text, empty: none
    const char* maxWert;     // decimal text, empty: none
};

// Type 1 String.
struct FormatDatenString {
    int minLaenge;     // -1: none
    int maxLaenge;     // -1: none
    int metaMinLaenge; // the lengths the field metadata reports
    int metaMaxLaenge;
    const char* muster;     // regular expression the whole value must match; empty: none
    const char* fehlertext; // text of the pattern finding, "$Feld$" standing for the field
    bool zeilenumbruch;     // line breaks allowed
    bool noValueValidation;
};

// Type 2 Datum.
struct FormatDatenDatum {
    const char* muster; // date pattern such as "dd.MM.yyyy"
    bool ab1900;        // a date before 1900 is a finding
    int teilbekanntArt; // 0 Bekannt, 1 TagOptional, 2 MonatOptional, 3 JahrOptional
};

// Type 3 DatumBereich.
struct FormatDatenDatumBereich {
    const char* muster;  // pattern of each of the two dates
    bool ab1900;         // a begin before 1900 is a finding
    const char* trenner; // text between the two dates
    int jahresModus;     // 0 none, 1 a backwards range ends next year, 2 it begins the year before
};

// Type 4 Ja.
struct FormatDatenJa {
    const char* wertWahr;
};

// Type 5 JaNein.
struct FormatDatenJaNein {
    const char* wertWahr;
    const char* wertFalsch;
};

// Type 6 Vordefiniert.
struct FormatDatenVordefiniert {
    int minLaenge;
    int maxLaenge;
    const char* feldtyp; // name of a predefined field type
};

// Type 7 Enumeration.
struct FormatDatenEnumeration {
    const char* fehlertext;               // text of the finding for a value outside the list
    const char* const* werte;             // the allowed values
    const char* const* oberflaechenwerte; // display texts parallel to werte, or null
    const char* const* kategorien;        // category names, or null
    const char* const* kategorieWerte;    // per value one entry per category (row-major), or null
    const char* sWert;
};

// Type 8 NichtAbgeschlosseneEnumeration (an open list of suggestions).
struct FormatDatenOffeneEnumeration {
    int maxLaenge;
    const char* const* werte;
};

using FormatDefinitionDaten =
    std::variant<FormatDatenZahl, FormatDatenString, FormatDatenDatum, FormatDatenDatumBereich, FormatDatenJa,
                 FormatDatenJaNein, FormatDatenVordefiniert, FormatDatenEnumeration,
                 FormatDatenOffeneEnumeration>;

} // namespace vindelrules_39_0
