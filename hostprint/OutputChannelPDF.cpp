/*
 * Lays out the collected print elements on A4 pages and writes them as a PDF through libharu. The
 * containers must be filled before schreibe runs; OutputNode helps the renderers do that from the
 * template. schreibe first spreads the flow over pages, measuring with HaruMass, and draws through
 * one HaruSeite per page only when the page count is fixed. Both work on the same HaruDokument,
 * which holds the fonts and the first recorded error.
 */
#include "hostprint/OutputChannelPDF.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <hpdf.h>

#include "hostiface/Ergebniscodes.h"
#include "hostprint/FormatState.h"
#include "hostprint/Latin9.h"
#include "hostprint/TemplateNode.h"
#include "hostprint/VariableText.h"

namespace tarq::print2 {

namespace {

constexpr double punkteJeMillimeter = 72.0 / 25.4;

// libharu reports errors through a C callback. It must not throw through libharu's C frames:
// it records the first error, and the writer checks the record after every step.
struct HaruFehler {
    HPDF_STATUS code = 0;
    HPDF_STATUS detail = 0;
};

extern "C" void haruFehlerMelden(HPDF_STATUS code, HPDF_STATUS detail, void* userData) {
    auto* fehler = static_cast<HaruFehler*>(userData);
    // A later report leaves the record untouched, so the message names the failure that came
    // first.
    if (fehler->code == 0) {
        fehler->code = code;
        fehler->detail = detail;
    }
}

// Owns the libharu document. libharu keeps the address of fehler for its callback, so the object
// must stay where it is; a copy would also free pdf twice.
struct HaruDokument {
    HaruFehler fehler;
    HPDF_Doc pdf = nullptr;
    HPDF_Font normal = nullptr;
    HPDF_Font fett = nullptr;

    HaruDokument() { pdf = HPDF_New(haruFehlerMelden, &fehler); }
    ~HaruDokument() {
        if (pdf != nullptr) {
            HPDF_Free(pdf);
        }
    }
    HaruDokument(const HaruDokument&) = delete;
    HaruDokument& operator=(const HaruDokument&) = delete;

    bool ok() const { return pdf != nullptr && fehler.code == 0; }
};

// Width in millimetres of text that is already Latin-9. libharu counts in thousandths of the font
// size: a width of 5000 at size 10 is 50 points, or about 17.64 mm.
double textBreiteMm(HPDF_Font font, const std::string& latin9, double groesse) {
    if (font == nullptr || latin9.empty()) {
        return 0;
    }
    const HPDF_TextWidth breite = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(latin9.data()),
                                                      static_cast<HPDF_UINT>(latin9.size()));
    return static_cast<double>(breite.width) * groesse / 1000.0 / punkteJeMillimeter;
}

// Measures for the layout, before any page exists. It converts and measures exactly as HaruSeite
// does, so layout and drawing agree on widths.
class HaruMass : public TextMass {
public:
    explicit HaruMass(HaruDokument& dokument_) : dokument(dokument_) {}
    double textBreite(const std::string& text, double fontGroesse, bool fett) override {
        return textBreiteMm(fett ? dokument.fett : dokument.normal, utf8ToLatin9(text), fontGroesse);
    }

private:
    HaruDokument& dokument;
};

// Draws on one page. Callers give millimetres from the top left corner; libharu expects points
// from the bottom left, so each y is subtracted from the page height. The page belongs to the
// document, which must outlive this object.
class HaruSeite : public DruckFlaeche {
public:
    HaruSeite(HaruDokument& dokument_, HPDF_Page page_, int nummer_, int anzahl_)
        : dokument(dokument_), page(page_), nummer(nummer_), anzahl(anzahl_) {}

    double textBreite(const std::string& text, double fontGroesse, bool fett) override {
        return textBreiteMm(fett ? dokument.fett : dokument.normal, utf8ToLatin9(text), fontGroesse);
    }

    void text(double x, double yOben, const std::string& text, double fontGroesse, bool fett,
              const DruckFarbe& farbe, double winkel) override {
        const std::string latin9 = utf8ToLatin9(text);
        if (latin9.empty() || !dokument.ok()) {
            return;
        }
        HPDF_Font font = fett ? dokument.fett : dokument.normal;
        // yOben is the upper edge of the text, but PDF places text by its baseline, so the ascent,
        // given in thousandths of the font size, is subtracted below.
        const double aufstieg = static_cast<double>(HPDF_Font_GetAscent(font)) * fontGroesse / 1000.0;
        double rot = 0;
        double gruen = 0;
        double blau = 0;
        farbe.getRgb(rot, gruen, blau);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(fontGroesse));
        HPDF_Page_SetRGBFill(page, static_cast<HPDF_REAL>(rot), static_cast<HPDF_REAL>(gruen),
                             static_cast<HPDF_REAL>(blau));
        const double xPt = x * punkteJeMillimeter;
        // With yOben 25, size 10 and an ascent of 718 the baseline lies at 272 mm, or 771.02
        // points, less 7.18, which is 763.84 points.
        const double yPt = (OutputChannelPDF::SEITE_HOEHE - yOben) * punkteJeMillimeter - aufstieg;
        const double bogen = winkel * 3.14159265358979323846 / 180.0;
        // The matrix turns the text counterclockwise about its starting point; at 90 degrees it
        // runs upwards.
        HPDF_Page_SetTextMatrix(
            page, static_cast<HPDF_REAL>(std::cos(bogen)), static_cast<HPDF_REAL>(std::sin(bogen)),
            static_cast<HPDF_REAL>(-std::sin(bogen)), static_cast<HPDF_REAL>(std::cos(bogen)),
            static_cast<HPDF_REAL>(xPt), static_cast<HPDF_REAL>(yPt));
        // The call reads up to the first NUL. utf8ToLatin9 turns a NUL into the replacement
        // character, so the text is not cut short.
        HPDF_Page_ShowText(page, latin9.c_str());
        HPDF_Page_EndText(page);
    }

    void linie(double x1, double y1, double x2, double y2, double linienBreite, int linienArt,
               const DruckFarbe& farbe) override {
        if (!dokument.ok()) {
            return;
        }
        double rot = 0;
        double gruen = 0;
        double blau = 0;
        farbe.getRgb(rot, gruen, blau);
        HPDF_Page_SetRGBStroke(page, static_cast<HPDF_REAL>(rot), static_cast<HPDF_REAL>(gruen),
                               static_cast<HPDF_REAL>(blau));
        // A width of 0 would mean the thinnest line the device can draw, so 0.05 mm is the lower
        // limit.
        HPDF_Page_SetLineWidth(page,
                               static_cast<HPDF_REAL>(std::max(linienBreite, 0.05) * punkteJeMillimeter));
        if (linienArt == LINIENART_GESTRICHELT) {
            // A single entry serves for dash and gap alike: 3 points drawn, 3 points left out.
            static const HPDF_UINT16 muster[] = {3};
            HPDF_Page_SetDash(page, muster, 1, 0);
        }
        HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x1 * punkteJeMillimeter),
                         static_cast<HPDF_REAL>((OutputChannelPDF::SEITE_HOEHE - y1) * punkteJeMillimeter));
        HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(x2 * punkteJeMillimeter),
                         static_cast<HPDF_REAL>((OutputChannelPDF::SEITE_HOEHE - y2) * punkteJeMillimeter));
        HPDF_Page_Stroke(page);
        if (linienArt == LINIENART_GESTRICHELT) {
            // The dash pattern stays set on the page, so without this reset later solid lines
            // would be dashed too.
            HPDF_Page_SetDash(page, nullptr, 0, 0);
        }
    }

    int getSeitennummer() const override { return nummer; }
    int getSeitenanzahl() const override { return anzahl; }

private:
    HaruDokument& dokument;
    HPDF_Page page;
    int nummer;
    int anzahl;
};

// One flow element with the origin, in millimetres, that is handed to its zeichne. The pointer is
// borrowed from laufdaten, which must not change while schreibe runs.
struct Platzierung {
    const DruckElement* element;
    double ursprungX;
    double ursprungY;
};

std::string haruMeldung(const HaruFehler& fehler) {
    return "Die PDF-Erzeugung ist gescheitert (libharu-Fehler 0x" +
           [](unsigned long code) {
               static const char ziffern[] = "0123456789ABCDEF";
               std::string text;
               // Digits come out lowest first and are put in front: 4133 becomes "1025". The loop
               // runs at least once, so 0 gives "0".
               do {
                   text.insert(text.begin(), ziffern[code % 16]);
                   code /= 16;
               } while (code != 0);
               return text;
           }(fehler.code) +
           ", Detail " + std::to_string(fehler.detail) + ")";
}

} // namespace

ElementRenderer::~ElementRenderer() = default;

void OutputNode::renderChildren(OutputChannelPDF* channel, DruckContainer* target) const {
    if (renderer == nullptr) {
        return;
    }
    for (const auto& child : node->getChildren()) {
        renderer->renderElement(*child, channel, target);
    }
}

// Local variables win; global ones are asked for only when there is no local set. With neither,
// the content comes back unchanged. Content without "${" is taken as a variable name, and an
// unknown name prints as empty text.
std::string OutputNode::resolveText(const std::string& inhalt) const {
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state == nullptr || (!state->getVariables(FormatState::SCOPE_LOCAL, variables) &&
                             !state->getVariables(FormatState::SCOPE_GLOBAL, variables))) {
        return inhalt;
    }
    if (inhalt.find("${") != std::string::npos) {
        return substituteVariables(inhalt, *variables, Ersetzung::Zeichnen);
    }
    std::string value;
    if (!variables->getStringVariable(inhalt, value)) {
        return std::string();
    }
    // The value of a variable may hold references itself, so it is filled in as well.
    return substituteVariables(value, *variables, Ersetzung::Zeichnen);
}

OutputChannelPDF::OutputChannelPDF() = default;

OutputChannelPDF::~OutputChannelPDF() = default;

// The four margins are taken together or not at all; a refused call keeps the earlier ones. More
// than 10 mm must remain in each direction, so top and bottom together must stay below 287 mm.
void OutputChannelPDF::setLaufdatenbereich(double randOben_, double randUnten_, double randLinks_,
                                           double randRechts_) {
    // Margins that leave no room for the flow are ignored.
    if (randOben_ < 0 || randUnten_ < 0 || randOben_ + randUnten_ >= SEITE_HOEHE - 10 || randLinks_ < 0 ||
        randRechts_ < 0 || randLinks_ + randRechts_ >= SEITE_BREITE - 10) {
        return;
    }
    randOben = randOben_;
    randUnten = randUnten_;
    randLinks = randLinks_;
    randRechts = randRechts_;
}

int OutputChannelPDF::schreibe(const std::string& dateiname, std::string& message) {
    HaruDokument dokument;
    if (dokument.pdf == nullptr) {
        message = "Die PDF-Erzeugung konnte nicht begonnen werden";
        return Ergebniscode::FEHLER_PDF_ERZEUGUNG;
    }
    HPDF_SetCompressionMode(dokument.pdf, HPDF_COMP_ALL);
    // The encoding must match the bytes that utf8ToLatin9 produces, for both fonts.
    dokument.normal = HPDF_GetFont(dokument.pdf, "Helvetica", "ISO8859-15");
    dokument.fett = HPDF_GetFont(dokument.pdf, "Helvetica-Bold", "ISO8859-15");
    if (!dokument.ok()) {
        message = haruMeldung(dokument.fehler);
        return Ergebniscode::FEHLER_PDF_ERZEUGUNG;
    }

    // Layout of the running flow.
    HaruMass mass(dokument);
    // Starting with one page keeps back() valid and gives an empty flow a page for its frame.
    std::vector<std::vector<Platzierung>> seiten(1);
    const double unten = SEITE_HOEHE - randUnten;
    double y = randOben;
    for (const auto& element : laufdaten.getElemente()) {
        // Absolute elements go on the page that is current at this point and leave y alone, but
        // they do make the page count as occupied.
        if (element->getPosInfo().getDruckModus() == DRUCKMODUS_ABSOLUT) {
            seiten.back().push_back({element.get(), 0, 0});
            continue;
        }
        const double hoehe = element->getHoehe(mass);
        const double davor = element->getPlatzDavor().inMillimeter(hoehe);
        const double danach = element->getPlatzDanach().inMillimeter(hoehe);
        const bool seiteBelegt = !seiten.back().empty();
        // Breaks on request, while the current page number is below nichtVorSeite, or for lack of
        // room. With the default margins unten is 272, so at y 260 an element with 2 before it and
        // a height of 12 would end at 274 and moves on.
        const bool umbruch =
            element->getPosInfo().getZwang().neueSeite != 0 ||
            static_cast<int>(seiten.size()) < element->getPosInfo().getZwang().nichtVorSeite ||
            y + davor + hoehe > unten;
        // An empty page is never left behind: an element too tall for the area is placed on it all
        // the same.
        if (umbruch && seiteBelegt) {
            seiten.emplace_back();
            // The space before an element is dropped after a break, so the element starts right at
            // the top margin.
            y = randOben;
        } else {
            y += davor;
        }
        seiten.back().push_back({element.get(), randLinks, y});
        // The space after an element is not part of the room test; it only pushes the next element
        // down, possibly onto a new page.
        y += hoehe + danach;
    }
    // Must be set before drawing, because HaruSeite hands the total to the elements.
    seitenanzahl = static_cast<int>(seiten.size());

    for (int nummer = 1; nummer <= seitenanzahl; ++nummer) {
        HPDF_Page page = HPDF_AddPage(dokument.pdf);
        if (!dokument.ok()) {
            break;
        }
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HaruSeite seite(dokument, page, nummer, seitenanzahl);
        const auto& platzierungen = seiten[static_cast<std::size_t>(nummer - 1)];
        for (const auto& rahmen : seitenrahmen.getElemente()) {
            // The second argument tells the page range whether this page has no flow elements.
            // Frames are drawn first, so the flow lies on top where they overlap.
            if (rahmen->getPosInfo().getSeite().umfasst(nummer, platzierungen.empty())) {
                rahmen->zeichne(seite, 0, 0);
            }
        }
        for (const Platzierung& platzierung : platzierungen) {
            // An element outside its page range is left undrawn, though the layout has already
            // reserved its room.
            if (platzierung.element->getPosInfo().getSeite().umfasst(nummer, false)) {
                platzierung.element->zeichne(seite, platzierung.ursprungX, platzierung.ursprungY);
            }
        }
        // The first error ends the page loop; the message is built once, after it.
        if (!dokument.ok()) {
            break;
        }
    }
    if (!dokument.ok()) {
        message = haruMeldung(dokument.fehler);
        return Ergebniscode::FEHLER_PDF_ERZEUGUNG;
    }
    if (HPDF_SaveToFile(dokument.pdf, dateiname.c_str()) != HPDF_OK) {
        message = "Die PDF-Datei \"" + dateiname + "\" konnte nicht geschrieben werden (" +
                  haruMeldung(dokument.fehler) + ")";
        return Ergebniscode::FEHLER_PDF_DATEI;
    }
    return Ergebniscode::OK;
}

} // namespace tarq::print2
