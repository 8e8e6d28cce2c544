#pragma once

#include <string>

#include "hostprint/DruckElement.h"
#include "hostprint/DruckPosition.h"

namespace tarq::ust {

// The framed box for the tax office's processing note: a title line and two lines of
// explanation, and in the lower right corner a field for a control number or data-entry note.
// The box is one line of the running flow; its frames and texts are placed inside it.
class UStBearbeitungshinweis : public print2::DruckZeile {
public:
    // vermerkBreite: width of the note field; the floats come in the order second width, line
    // width (the opposite of the fields).
    UStBearbeitungshinweis(const print2::DruckPosInfo& boxPosInfo, std::string titel, std::string textzeile1,
                           std::string textzeile2, std::string vermerk, int vermerkBreite, int boxBreite,
                           int abstandX, int abstandY, int textGroesse, int titelGroesse, float zweiteBreite,
                           float linienBreite);
    ~UStBearbeitungshinweis() override;

private:
    void rechteck(int x, int y, int laenge, int tiefe);
    void text(const std::string& inhalt, int x, int y, int textBreite, int groesse);
    // Every drawing is shifted by the two offsets.
    print2::DruckPosInfo posInfoAn(int x, int y) const;

    int boxBreite;
    int abstandX;
    int abstandY;
    int textGroesse;
    int titelGroesse;
    float linienBreite;
};

} // namespace tarq::ust
