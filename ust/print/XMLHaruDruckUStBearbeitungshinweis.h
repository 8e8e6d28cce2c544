#pragma once

#include <string>

#include "hostprint/XMLHaruBasePlaceable.h"

namespace tarq::ust {

// The page element of the processing-note box, configured from the template element
// "HaruDruckUStBearbeitungshinweis" (the template binds it to this class's registered name).
// Attributes besides the placement: "titel", "textzeile1", "textzeile2", "vermerk" (texts) and
// "breitevermerk" (integer, the width of the note field). Without "titel" or "breitevermerk"
// nothing is drawn; that is logged, not an error of the print.
class XMLHaruDruckUStBearbeitungshinweis : public print2::XMLHaruBasePlaceable {
public:
    XMLHaruDruckUStBearbeitungshinweis();
    ~XMLHaruDruckUStBearbeitungshinweis() override;

    // Adds a new box to the target, which takes it over.
    void render(print2::OutputChannelPDF* channel, print2::DruckContainer* target,
                print2::OutputNode* node) override;

private:
    std::string titel;
    bool titelGesetzt = false;
    std::string textzeile1;
    bool textzeile1Gesetzt = false;
    std::string textzeile2;
    bool textzeile2Gesetzt = false;
    std::string vermerk;
    bool vermerkGesetzt = false;
    int breiteVermerk = 0;
    bool breiteVermerkGesetzt = false;
};

} // namespace tarq::ust
