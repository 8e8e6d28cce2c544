#pragma once

// The rows of the module's table files in simple structs of the tests' own, so that checks of the
// data do not depend on how the runtime's records are laid out.
#include <string>
#include <vector>

namespace tabellen_zeilen {

#define LEER 0
#define EINTRAG_0 1

struct FeldZeile {
    int nr;
    int vordruckPflichtfeld; // 1: the list {0}
    int pflichtfeld;         // 1: the list {0}
    std::string uniqueName;
    std::string pfad;
    int maxZeile;
    int pflichtFlag;
    std::string format;
    std::string formatKennzeichen;
    std::string sonderdruck;
    std::string eingefuegtKennzeichen;
    int ersteSeite;
    std::string zeile;
    int global;
    int transient;
    int explicitlyMandatory;
    const char* indexFieldRequired;
    int indexField;
    int sbKzRepetition;
};

inline const std::vector<FeldZeile> felder = {
#define FELD(nr, vp, p, un, pfad, mz, pf, fmt, fk, sd, ek, es, zeile, gl, tr, em, ifr, ifl, rep)             \
    {nr, vp, p, un, pfad, mz, pf, #fmt, fk, sd, ek, es, zeile, gl, tr, em, ifr, ifl, rep},
#include "tarq_50_2020/Felder.def"
#undef FELD
};

struct FeldTextZeile {
    int nr;
    std::string druckText;
    std::string oberflaechenText;
};

inline const std::vector<FeldTextZeile> feldTexte = {
#define FELDTEXT(nr, druck, oberflaeche) {nr, druck, oberflaeche},
#include "tarq_50_2020/FeldTexte.def"
#undef FELDTEXT
};

struct SbKzZeile {
    int nr;
    std::vector<int> indizes;
    std::string sachbereich;
    std::string kennzahl;
};

inline const std::vector<SbKzZeile> sbKz = {
#define SBKZ(nr, i1, i2, i3, i4, i5, sb, kz) {nr, {i1, i2, i3, i4, i5}, sb, kz},
#include "tarq_50_2020/SbKz.def"
#undef SBKZ
};

struct ContainerZeile {
    std::string pfad;
    int maxIndex;
    std::string indexFelder;
    int maxUsb;
    std::string formText;
};

inline const std::vector<ContainerZeile> container = {
#define CONTAINER(pfad, maxIndex, indexFelder, maxUsb, formText)                                             \
    {pfad, maxIndex, indexFelder, maxUsb, formText},
#include "tarq_50_2020/Container.def"
#undef CONTAINER
};

struct FormatZeile {
    std::string name;
    std::string typ;
};

inline const std::vector<FormatZeile> formate = {
#define FORMAT_ZAHL(name, ...) {#name, "Zahl"},
#define FORMAT_STRING(name, ...) {#name, "String"},
#define FORMAT_DATUM(name, ...) {#name, "Datum"},
#define FORMAT_DATUMBEREICH(name, ...) {#name, "DatumBereich"},
#define FORMAT_JA(name, ...) {#name, "Ja"},
#define FORMAT_JANEIN(name, ...) {#name, "JaNein"},
#define FORMAT_VORDEFINIERT(name, ...) {#name, "Vordefiniert"},
#define FORMAT_ENUMERATION(name, ...) {#name, "Enumeration"},
#include "tarq_50_2020/Formate.def"
#undef FORMAT_ZAHL
#undef FORMAT_STRING
#undef FORMAT_DATUM
#undef FORMAT_DATUMBEREICH
#undef FORMAT_JA
#undef FORMAT_JANEIN
#undef FORMAT_VORDEFINIERT
#undef FORMAT_ENUMERATION
};

#undef LEER
#undef EINTRAG_0

// Texts close to the field names of the table that name no field of it, or another one: each
// path and unique name with its last byte dropped, changed or set above 127, one byte more, and
// cut at every length; the empty text and texts with bytes above 127 or a zero byte.
inline std::vector<std::string> beinaheFeldnamen() {
    std::vector<std::string> namen = {"",         "/",           std::string(1, '\0'),
                                      "\xC3\xA4", "0100070\xFF", std::string("0100070\0", 8)};
    for (const FeldZeile& feld : felder)
        for (const std::string* name : {&feld.pfad, &feld.uniqueName}) {
            for (std::size_t laenge = 0; laenge < name->size(); ++laenge)
                namen.push_back(name->substr(0, laenge));
            namen.push_back(*name + "0");
            namen.push_back(*name + "\xE4");
            std::string anders = *name;
            anders.back() = static_cast<char>(anders.back() + 1);
            namen.push_back(anders);
            anders.back() = static_cast<char>(0x80 | name->back());
            namen.push_back(anders);
        }
    return namen;
}

} // namespace tabellen_zeilen
