/*
 * Looks up the German texts of legal-form and religion keys in constant tables filled from .def
 * lists. The table lookups return the first match or a fallback: the unknown-key text, or an empty
 * name for a field without free text. The tax year decides which of two texts a religion key has.
 */
#include "comp/tarqqov2/print/schluessel/SchluesselTexte.h"

#include "util/Convert.h"
#include "util/NumberText.h"

namespace tarq::print2::schluessel {

const std::string SCHLUESSEL_UNBEKANNT_TEXT = "Schlüssel unbekannt";

namespace {

#define SCHLUESSEL_UNBEKANNT nullptr

// Unlike the religion texts, text becomes a string without a null test, so every entry needs one.
struct Rechtsform {
    int schluessel;
    const char* text;
};

constexpr Rechtsform rechtsformen[] = {
#define RECHTSFORM(schluessel, text) {schluessel, text},
#include "comp/tarqqov2/print/schluessel/Rechtsformen.def"
};

struct Religion {
    const char* schluessel;
    const char* ab2012;
    const char* vor2012;
    int vor2012Ab;
};

constexpr Religion religionen[] = {
#define RELIGION(schluessel, ab2012, vor2012, vor2012Ab) {schluessel, ab2012, vor2012, vor2012Ab},
#include "comp/tarqqov2/print/schluessel/Religionen.def"
};

struct FreiesFeld {
    const char* feld;
    const char* freitext;
};

constexpr FreiesFeld freieFelder[] = {
#define FREIES_RELIGIONSFELD(feld, freitext) {feld, freitext},
#include "comp/tarqqov2/print/schluessel/FreieReligionsfelder.def"
};

// From this year on the texts of the religion keys are written with a capital letter.
constexpr int ersterJahrgangNeueTexte = 2012;

std::string textOderUnbekannt(const char* text) {
    return text != nullptr ? std::string(text) : SCHLUESSEL_UNBEKANNT_TEXT;
}

} // namespace

std::string rechtsformText(const std::string& wert) {
    if (!util::isInteger(wert)) {
        return SCHLUESSEL_UNBEKANNT_TEXT;
    }
    // Compared as a number, whereas religion keys are compared as text.
    const int schluessel = util::toInt(wert, 0);
    for (const Rechtsform& rechtsform : rechtsformen) {
        if (rechtsform.schluessel == schluessel) {
            return rechtsform.text;
        }
    }
    return SCHLUESSEL_UNBEKANNT_TEXT;
}

std::string religionText(const std::string& schluessel, int jahr) {
    for (const Religion& religion : religionen) {
        if (schluessel != religion.schluessel) {
            continue;
        }
        if (jahr >= ersterJahrgangNeueTexte) {
            return textOderUnbekannt(religion.ab2012);
        }
        // With vor2012Ab 2005, for example, the years 2005 to 2011 get the older text and 2004
        // counts as unknown. A null text counts as unknown too.
        return jahr >= religion.vor2012Ab ? textOderUnbekannt(religion.vor2012) : SCHLUESSEL_UNBEKANNT_TEXT;
    }
    return SCHLUESSEL_UNBEKANNT_TEXT;
}

std::string sonstigeReligionText(int jahr) {
    return jahr >= ersterJahrgangNeueTexte ? "Sonstige" : "sonstige";
}

std::string freiesReligionsfeld(const std::string& feldname) {
    for (const FreiesFeld& feld : freieFelder) {
        if (feldname == feld.feld) {
            return feld.freitext;
        }
    }
    return std::string();
}

} // namespace tarq::print2::schluessel
