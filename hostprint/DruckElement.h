#pragma once

#include <string>
#include <vector>

#include "hostprint/BaseObject.h"
#include "hostprint/DruckPosition.h"

// The page elements that rendering produces and the layout places on pages: lines of the
// running flow (DruckZeile) holding texts, rules and frames. Elements measure themselves for
// the layout and draw themselves on a page surface.

namespace tarq::print2 {

// Text measurement, for the layout.
class TextMass {
public:
    virtual ~TextMass();
    // Width in millimetres of the UTF-8 text in the standard font.
    virtual double textBreite(const std::string& text, double fontGroesse, bool fett) = 0;
};

// One page being drawn. Coordinates in millimetres from the page's top left corner.
class DruckFlaeche : public TextMass {
public:
    ~DruckFlaeche() override;
    // yOben: the top of the text line.
    virtual void text(double x, double yOben, const std::string& text, double fontGroesse, bool fett,
                      const DruckFarbe& farbe, double winkel) = 0;
    virtual void linie(double x1, double y1, double x2, double y2, double linienBreite, int linienArt,
                       const DruckFarbe& farbe) = 0;
    virtual int getSeitennummer() const = 0;
    virtual int getSeitenanzahl() const = 0;
};

// The height of one text line of the font size, in millimetres.
double zeilenHoehe(double fontGroesse);

class DruckElement : public BaseObject {
public:
    explicit DruckElement(const DruckPosInfo& posInfo);
    ~DruckElement() override;

    const DruckPosInfo& getPosInfo() const { return posInfo; }
    DruckPosInfo& getPosInfo() { return posInfo; }

    // Space kept free before and after the element in the running flow.
    const DruckPositionRel& getPlatzDavor() const { return platzDavor; }
    void setPlatzDavor(const DruckPositionRel& platz) { platzDavor = platz; }
    const DruckPositionRel& getPlatzDanach() const { return platzDanach; }
    void setPlatzDanach(const DruckPositionRel& platz) { platzDanach = platz; }
    double getBreite() const { return breite; }
    void setBreite(double breite_) { breite = breite_; }
    double getVorgabeHoehe() const { return hoehe; }
    void setHoehe(double hoehe_) { hoehe = hoehe_; }

    // The height that the element takes from its top.
    virtual double getHoehe(TextMass& mass) const;
    // Draws the element with its own x/y taken from the origin.
    virtual void zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const = 0;

private:
    DruckPosInfo posInfo;
    DruckPositionRel platzDavor;
    DruckPositionRel platzDanach;
    double breite = 0;
    double hoehe = 0;
};

class DruckContainer {
public:
    DruckContainer();
    virtual ~DruckContainer();

    // The container keeps the element (takeOver: it owns it; it holds a reference either way).
    virtual void add(DruckElement* element, bool takeOver);
    const std::vector<BaseIntrusivePtr<DruckElement>>& getElemente() const { return elemente; }

private:
    std::vector<BaseIntrusivePtr<DruckElement>> elemente;
};

// A line of the running flow; its elements are placed relative to its top left corner.
class DruckZeile : public DruckElement, public DruckContainer {
public:
    DruckZeile(const DruckPosInfo& posInfo, const DruckPosition& hoehe);
    ~DruckZeile() override;

    double getHoehe(TextMass& mass) const override;
    void zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const override;
    std::string dump() const override;
};

class DruckText : public DruckElement {
public:
    DruckText(const DruckPosInfo& posInfo, std::string text, float fontGroesse, SchriftArt schriftArt,
              bool fett, bool kursiv, bool unterstrichen, Ausrichtung ausrichtung, bool textumbruch,
              RahmenArt rahmenArt, LinienArt linienArt, const DruckPosition& rand, const DruckFarbe& farbe,
              float winkel);
    ~DruckText() override;

    const std::string& getText() const { return text; }
    // Frame line widths top, right, bottom, left (used with RAHMENART_RAHMEN).
    void setRahmenBreiten(double oben, double rechts, double unten, double links);

    double getHoehe(TextMass& mass) const override;
    void zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const override;
    std::string dump() const override;

private:
    std::vector<std::string> zeilen(TextMass& mass, const std::string& inhalt) const;

    std::string text;
    double fontGroesse;
    bool fett;
    bool unterstrichen;
    Ausrichtung ausrichtung;
    bool textumbruch;
    RahmenArt rahmenArt;
    LinienArt linienArt;
    DruckPosition rand;
    DruckFarbe farbe;
    double winkel;
    double rahmen[4] = {0, 0, 0, 0};
};

class DruckLinie : public DruckElement {
public:
    // winkel: 0 to the right, 90 downwards.
    DruckLinie(const DruckPosInfo& posInfo, float laenge, float linienBreite, int linienArt, float winkel);
    ~DruckLinie() override;

    double getHoehe(TextMass& mass) const override;
    void zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const override;

private:
    double laenge;
    double linienBreite;
    int linienArt;
    double winkel;
};

class DruckLinieWaagrecht : public DruckLinie {
public:
    DruckLinieWaagrecht(const DruckPosInfo& posInfo_, float laenge_, float linienBreite_, int linienArt_)
        : DruckLinie(posInfo_, laenge_, linienBreite_, linienArt_, 0.0f) {}
};

class DruckLinieSenkrecht : public DruckLinie {
public:
    DruckLinieSenkrecht(const DruckPosInfo& posInfo_, float laenge_, float linienBreite_, int linienArt_)
        : DruckLinie(posInfo_, laenge_, linienBreite_, linienArt_, 90.0f) {}
};

class DruckRechteck : public DruckElement {
public:
    DruckRechteck(const DruckPosInfo& posInfo, float breite, float hoehe, float linienBreite);
    ~DruckRechteck() override;

    void zeichne(DruckFlaeche& flaeche, double ursprungX, double ursprungY) const override;

private:
    double linienBreite;
};

} // namespace tarq::print2
