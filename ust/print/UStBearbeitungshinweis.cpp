/*
 * Draws the note box as a fixed composition of line and text elements, all created in the
 * constructor. The constructor lays out three frames and four texts in coordinates that start at
 * the box's upper left corner. rechteck and text turn these into elements, and posInfoAn shifts
 * each of them by the offsets. After construction nothing here changes the drawing.
 */
#include "ust/print/UStBearbeitungshinweis.h"

namespace tarq::ust {

namespace {

// Height of the box and of each of its halves.
constexpr int BOX_HOEHE = 40;
// Twice this must give BOX_HOEHE, or the lower frames would not end on the bottom line of the
// outer one.
constexpr int HALBE_HOEHE = 20;
// Texts start this far from the left edge of their frame and are that much narrower on each side.
constexpr int TEXT_EINZUG = 2;
constexpr int LINIENART_VOLL = 0;

} // namespace

// The offsets and the line width are set in the initialiser list because rechteck, text and
// posInfoAn read them during the body.
UStBearbeitungshinweis::UStBearbeitungshinweis(
    const print2::DruckPosInfo& boxPosInfo, std::string titel, std::string textzeile1, std::string textzeile2,
    std::string vermerk, int vermerkBreite, int boxBreite_, int abstandX_, int abstandY_, int textGroesse_,
    int titelGroesse_, float /*zweiteBreite: the layout has no use for it*/, float linienBreite_)
    : DruckZeile(boxPosInfo, print2::DruckPosition()), boxBreite(boxBreite_), abstandX(abstandX_),
      abstandY(abstandY_), textGroesse(textGroesse_), titelGroesse(titelGroesse_),
      linienBreite(linienBreite_) {
    setPlatzDavor(print2::DruckPositionRel::parse("10"));
    setPlatzDanach(print2::DruckPositionRel::parse("2"));

    const int w = boxBreite;
    const int v = vermerkBreite;
    rechteck(0, 0, w, BOX_HOEHE);
    rechteck(0, HALBE_HOEHE, w, HALBE_HOEHE);
    // The note field sits flush right in the lower half: in a box 176 wide, a note field of 60 has
    // its frame at x 116 and its text at 118 with a width of 56.
    rechteck(w - v, HALBE_HOEHE, v, HALBE_HOEHE);
    // Title and explanation start at 1, 8 and 14, all within the upper half, which ends at 20.
    // Larger type sizes need these values adapted too.
    text(titel, TEXT_EINZUG, 1, w - 2 * TEXT_EINZUG, titelGroesse);
    text(textzeile1, TEXT_EINZUG, 8, w - 2 * TEXT_EINZUG, textGroesse);
    text(textzeile2, TEXT_EINZUG, 14, w - 2 * TEXT_EINZUG, textGroesse);
    text(vermerk, w - v + TEXT_EINZUG, HALBE_HOEHE + 1, v - 2 * TEXT_EINZUG, textGroesse);
}

UStBearbeitungshinweis::~UStBearbeitungshinweis() = default;

print2::DruckPosInfo UStBearbeitungshinweis::posInfoAn(int x, int y) const {
    return print2::DruckPosInfo(print2::DruckPosInfoSeite(), print2::DRUCKMODUS_RELATIV,
                                print2::DruckPosition(x + abstandX), print2::DruckPosition(y + abstandY));
}

// Four lines: top, bottom, left, right.
void UStBearbeitungshinweis::rechteck(int x, int y, int laenge, int tiefe) {
    const auto waagrecht = static_cast<float>(laenge);
    const auto senkrecht = static_cast<float>(tiefe);
    add(new print2::DruckLinieWaagrecht(posInfoAn(x, y), waagrecht, linienBreite, LINIENART_VOLL), true);
    add(new print2::DruckLinieWaagrecht(posInfoAn(x, y + tiefe), waagrecht, linienBreite, LINIENART_VOLL),
        true);
    add(new print2::DruckLinieSenkrecht(posInfoAn(x, y), senkrecht, linienBreite, LINIENART_VOLL), true);
    add(new print2::DruckLinieSenkrecht(posInfoAn(x + laenge, y), senkrecht, linienBreite, LINIENART_VOLL),
        true);
}

void UStBearbeitungshinweis::text(const std::string& inhalt, int x, int y, int textBreite, int groesse) {
    auto* element = new print2::DruckText(
        posInfoAn(x, y), inhalt, static_cast<float>(groesse), print2::SCHRIFTART_HELVETICA, false, false,
        false, print2::AUSRICHTUNG_LINKS, false, print2::RAHMENART_KEINER, print2::LINIENART_DURCHGEZOGEN,
        print2::DruckPosition::parse("0"), print2::DruckFarbe(print2::DruckFarbe::SCHWARZ), 0.0f);
    element->setBreite(textBreite);
    add(element, true);
}

} // namespace tarq::ust
