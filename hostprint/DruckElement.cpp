/*
 * Measures and draws the page elements: texts, rules, frames and the lines that group them. Each
 * element reports its height through getHoehe and draws itself through zeichne, adding its own
 * position to the origin passed in; a DruckZeile hands its own corner to its elements as their
 * origin. DruckText splits its text with the same helper for measuring and for drawing, so a
 * change to the wrapping affects both the height and the picture. Page references get fixed
 * three-digit numbers for measuring and the page's real ones for drawing.
 */
#include "hostprint/DruckElement.h"

#include <algorithm>
#include <cmath>

#include "hostprint/VariableText.h"

namespace tarq::print2 {

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so one point is about 0.353 mm.
constexpr double millimeterJePunkt = 25.4 / 72.0;

// Page references measured as if the numbers had three digits.
std::string zumMessen(const std::string& text) {
    // Fixed numbers make the measured width of a reference independent of the page it lands on.
    return substitutePageNumbers(text, 999, 999);
}

} // namespace

TextMass::~TextMass() = default;

DruckFlaeche::~DruckFlaeche() = default;

// The factor 1.2 adds the line spacing: 10 points give 10 * 0.353 * 1.2, about 4.23 mm.
double zeilenHoehe(double fontGroesse) {
    return fontGroesse * millimeterJePunkt * 1.2;
}

DruckElement::DruckElement(const DruckPosInfo& posInfo_) : posInfo(posInfo_) {}

DruckElement::~DruckElement() = default;

// By default the height is the one set with setHoehe, without any measuring; DruckRechteck relies
// on this.
double DruckElement::getHoehe(TextMass&) const {
    return hoehe;
}

DruckContainer::DruckContainer() = default;

DruckContainer::~DruckContainer() = default;

// A null element is ignored. Storing the pointer takes a reference, so a freshly created element
// belongs to the container and must not be deleted by the caller.
void DruckContainer::add(DruckElement* element, bool) {
    if (element != nullptr) {
        elemente.emplace_back(element);
    }
}

DruckZeile::DruckZeile(const DruckPosInfo& posInfo_, const DruckPosition& hoehe_) : DruckElement(posInfo_) {
    setHoehe(hoehe_.getWert());
}

DruckZeile::~DruckZeile() = default;

double DruckZeile::getHoehe(TextMass& mass) const {
    double gesamt = getVorgabeHoehe();
    for (const auto& element : getElemente()) {
        gesamt = std::max(gesamt, element->getPosInfo().getY().getWert() + element->getHoehe(mass));
    }
    return gesamt;
}

void DruckZeile::zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const {
    const double x = ursprungX + getPosInfo().getX().getWert();
    const double y = ursprungY + getPosInfo().getY().getWert();
    // Elements are drawn in the order they were added, so later ones lie over earlier ones.
    for (const auto& element : getElemente()) {
        element->zeichne(flaeche, x, y);
    }
}

std::string DruckZeile::dump() const {
    return "DruckZeile mit " + std::to_string(getElemente().size()) + " Elementen";
}

// A font size of 0 or less becomes 10 points, so line heights are positive.
DruckText::DruckText(const DruckPosInfo& posInfo_, std::string text_, float fontGroesse_, SchriftArt,
                     bool fett_, bool, bool unterstrichen_, Ausrichtung ausrichtung_, bool textumbruch_,
                     RahmenArt rahmenArt_, LinienArt linienArt_, const DruckPosition& rand_,
                     const DruckFarbe& farbe_, float winkel_)
    : DruckElement(posInfo_), text(std::move(text_)), fontGroesse(fontGroesse_ > 0 ? fontGroesse_ : 10.0),
      fett(fett_), unterstrichen(unterstrichen_), ausrichtung(ausrichtung_), textumbruch(textumbruch_),
      rahmenArt(rahmenArt_), linienArt(linienArt_), rand(rand_), farbe(farbe_), winkel(winkel_) {}

DruckText::~DruckText() = default;

// The widths start at 0 and a side of width 0 is not drawn, so RAHMENART_RAHMEN shows no frame
// until this is called.
void DruckText::setRahmenBreiten(double oben, double rechts, double unten, double links) {
    rahmen[0] = oben;
    rahmen[1] = rechts;
    rahmen[2] = unten;
    rahmen[3] = links;
}

// The result has at least one line: empty text gives one empty line and so still takes a line's
// height, and a trailing line break adds an empty line.
std::vector<std::string> DruckText::zeilen(TextMass& mass, const std::string& inhalt) const {
    std::vector<std::string> result;
    std::string::size_type start = 0;
    // Explicit line breaks always count; words wrap only when asked and a width is known.
    while (true) {
        const auto end = inhalt.find('\n', start);
        const std::string absatz =
            inhalt.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The margin is taken off both sides: width 50 with margin 2 leaves 46. An element whose
        // width was not set has 0 and is not wrapped.
        const double verfuegbar = getBreite() - 2 * rand.getWert();
        if (!textumbruch || verfuegbar <= 0) {
            result.push_back(absatz);
        } else {
            std::string zeile;
            std::string::size_type wortStart = 0;
            // The <= lets an empty paragraph run once and yield its empty line. The last word sets
            // wortStart to size + 1, which ends the loop.
            while (wortStart <= absatz.size()) {
                auto wortEnde = absatz.find(' ', wortStart);
                if (wortEnde == std::string::npos) {
                    wortEnde = absatz.size();
                }
                const std::string wort = absatz.substr(wortStart, wortEnde - wortStart);
                const std::string kandidat = zeile.empty() ? wort : zeile + " " + wort;
                // The line is closed before the word that would overflow it: with 46 available, "A
                // B" at 40 is kept, and if "A B C" measures 52, "C" starts the next line. The test
                // for an empty line leaves a word that is too wide whole on a line of its own,
                // where it sticks out.
                if (!zeile.empty() && mass.textBreite(zumMessen(kandidat), fontGroesse, fett) > verfuegbar) {
                    result.push_back(zeile);
                    zeile = wort;
                } else {
                    zeile = kandidat;
                }
                wortStart = wortEnde + 1;
            }
            result.push_back(zeile);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

double DruckText::getHoehe(TextMass& mass) const {
    // Rotated text is not measured; its height is just the given one.
    if (winkel != 0) {
        return getVorgabeHoehe();
    }
    const double textHoehe = static_cast<double>(zeilen(mass, text).size()) * zeilenHoehe(fontGroesse);
    // The given height is a minimum: two lines of 10 points with margin 1 need 8.47 + 2 = 10.47
    // mm, so a given 8 becomes 10.47 while a given 15 stays.
    return std::max(getVorgabeHoehe(), textHoehe + 2 * rand.getWert());
}

void DruckText::zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const {
    const double x = ursprungX + getPosInfo().getX().getWert();
    const double y = ursprungY + getPosInfo().getY().getWert();
    // The real numbers go in before the lines are split and aligned, so right-aligned and centred
    // lines are placed by the width of what is printed.
    const std::string inhalt =
        substitutePageNumbers(text, flaeche.getSeitennummer(), flaeche.getSeitenanzahl());
    // Rotated text goes out in one call, without wrapping, alignment, underline or frame.
    if (winkel != 0) {
        flaeche.text(x, y, inhalt, fontGroesse, fett, farbe, winkel);
        return;
    }
    const double zeile = zeilenHoehe(fontGroesse);
    const std::vector<std::string> alleZeilen = zeilen(flaeche, inhalt);
    const double zellenHoehe = getHoehe(flaeche);
    const double textHoehe = static_cast<double>(alleZeilen.size()) * zeile;
    const bool oben = ausrichtung == AUSRICHTUNG_LINKSOBEN || ausrichtung == AUSRICHTUNG_RECHTSOBEN ||
                      ausrichtung == AUSRICHTUNG_ZENTRIERTOBEN;
    // Texts in a cell higher than their lines sit at its bottom, unless aligned to the top.
    double zeileOben = y + rand.getWert();
    // With y 100, height 20, margin 1 and two lines of 8.47 mm in total, the first line starts at
    // 100 + 20 - 1 - 8.47 = 110.53. A cell that the text fills or outgrows starts at the top
    // margin.
    if (!oben && getVorgabeHoehe() > textHoehe + 2 * rand.getWert()) {
        zeileOben = y + zellenHoehe - rand.getWert() - textHoehe;
    }
    for (const std::string& eineZeile : alleZeilen) {
        const double zeilenBreite = flaeche.textBreite(eineZeile, fontGroesse, fett);
        double textX = x + rand.getWert();
        if (getBreite() > 0) {
            if (ausrichtung == AUSRICHTUNG_RECHTS || ausrichtung == AUSRICHTUNG_RECHTSOBEN) {
                textX = x + getBreite() - rand.getWert() - zeilenBreite;
            } else if (ausrichtung == AUSRICHTUNG_ZENTRIERT || ausrichtung == AUSRICHTUNG_ZENTRIERTOBEN) {
                textX = x + (getBreite() - zeilenBreite) / 2;
            }
        }
        // An empty line draws nothing, but zeileOben still moves on below, which keeps the gap.
        if (!eineZeile.empty()) {
            flaeche.text(textX, zeileOben, eineZeile, fontGroesse, fett, farbe, 0);
            if (unterstrichen) {
                const double unten = zeileOben + zeile * 0.85;
                flaeche.linie(textX, unten, textX + zeilenBreite, unten, 0.2, linienArt, farbe);
            }
        }
        zeileOben += zeile;
    }
    // The frame uses the measured cell height, so it grows with wrapped text, and it is drawn in
    // the default colour instead of the text's.
    if (rahmenArt == RAHMENART_RAHMEN && getBreite() > 0) {
        const double rechts = x + getBreite();
        const double unten = y + zellenHoehe;
        const DruckFarbe schwarz;
        if (rahmen[0] > 0) {
            flaeche.linie(x, y, rechts, y, rahmen[0], linienArt, schwarz);
        }
        if (rahmen[1] > 0) {
            flaeche.linie(rechts, y, rechts, unten, rahmen[1], linienArt, schwarz);
        }
        if (rahmen[2] > 0) {
            flaeche.linie(x, unten, rechts, unten, rahmen[2], linienArt, schwarz);
        }
        if (rahmen[3] > 0) {
            flaeche.linie(x, y, x, unten, rahmen[3], linienArt, schwarz);
        }
    }
}

std::string DruckText::dump() const {
    return "DruckText \"" + text + "\"";
}

DruckLinie::DruckLinie(const DruckPosInfo& posInfo_, float laenge_, float linienBreite_, int linienArt_,
                       float winkel_)
    : DruckElement(posInfo_), laenge(laenge_), linienBreite(linienBreite_), linienArt(linienArt_),
      winkel(winkel_) {}

DruckLinie::~DruckLinie() = default;

// Takes the vertical extent plus the line width: length 30 and width 0.5 give 30.5 at 90 degrees
// and 0.5 at 0 degrees. abs keeps the extent positive for lines that run upwards.
double DruckLinie::getHoehe(TextMass&) const {
    const double bogen = winkel * 3.14159265358979323846 / 180.0;
    return std::max(getVorgabeHoehe(), std::abs(laenge * std::sin(bogen)) + linienBreite);
}

void DruckLinie::zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const {
    const double x = ursprungX + getPosInfo().getX().getWert();
    const double y = ursprungY + getPosInfo().getY().getWert();
    const double bogen = winkel * 3.14159265358979323846 / 180.0;
    // y grows downwards, so a positive sine leads down the page: from (10, 20), length 30 at 90
    // degrees ends at (10, 50).
    flaeche.linie(x, y, x + laenge * std::cos(bogen), y + laenge * std::sin(bogen), linienBreite, linienArt,
                  DruckFarbe());
}

DruckRechteck::DruckRechteck(const DruckPosInfo& posInfo_, float breite_, float hoehe_, float linienBreite_)
    : DruckElement(posInfo_), linienBreite(linienBreite_) {
    // The size is kept in the base class, where the inherited getHoehe and zeichne both read it.
    setBreite(breite_);
    setHoehe(hoehe_);
}

DruckRechteck::~DruckRechteck() = default;

void DruckRechteck::zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const {
    const double x = ursprungX + getPosInfo().getX().getWert();
    const double y = ursprungY + getPosInfo().getY().getWert();
    const double rechts = x + getBreite();
    const double unten = y + getVorgabeHoehe();
    const DruckFarbe schwarz;
    flaeche.linie(x, y, rechts, y, linienBreite, LINIENART_DURCHGEZOGEN, schwarz);
    flaeche.linie(rechts, y, rechts, unten, linienBreite, LINIENART_DURCHGEZOGEN, schwarz);
    flaeche.linie(rechts, unten, x, unten, linienBreite, LINIENART_DURCHGEZOGEN, schwarz);
    flaeche.linie(x, unten, x, y, linienBreite, LINIENART_DURCHGEZOGEN, schwarz);
}

} // namespace tarq::print2
