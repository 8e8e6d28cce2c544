#pragma once

#include <string>

// Positions and placement information of page elements. Lengths are in millimetres; x grows to
// the right from the page's left edge, y downwards from the top of whatever the element is
// placed in (the page, the running flow or its enclosing line).

namespace tarq::print2 {

class DruckPosition {
public:
    DruckPosition() = default;
    explicit DruckPosition(double wert_, bool prozent_ = false) : wert(wert_), prozent(prozent_) {}

    // A decimal number with "." or "," as decimal point, optionally followed by "%" (a share of
    // the enclosing length) or "mm"; anything else gives 0.
    static DruckPosition parse(const std::string& text);

    double getWert() const { return wert; }
    bool istProzent() const { return prozent; }
    // The length in millimetres, a percentage taken of the reference length.
    double inMillimeter(double bezug) const { return prozent ? bezug * wert / 100.0 : wert; }

private:
    double wert = 0;
    bool prozent = false;
};

// A distance relative to a neighbour (the space before or after an element).
class DruckPositionRel : public DruckPosition {
public:
    DruckPositionRel() = default;
    explicit DruckPositionRel(const DruckPosition& position) : DruckPosition(position) {}
    static DruckPositionRel parse(const std::string& text) {
        return DruckPositionRel(DruckPosition::parse(text));
    }
};

// Layout constraints of an element in the running flow.
struct DruckPosZwangsbedingung {
    int neueSeite = 0;     // 1: the element starts a new page
    int nichtVorSeite = 0; // the element is not placed before this page
};

// The pages an element appears on ("druckbereich"): from and to, 0 meaning open; "leere" pages
// only, or all pages.
struct DruckPosInfoSeite {
    int vonSeite = 0;
    int bisSeite = 0;
    int nurLeereSeiten = 0;

    // "3", "1-", "2-4", "-2", "1-1", "leere"; an empty or unreadable text gives all pages.
    static DruckPosInfoSeite parse(const std::string& text);
    bool umfasst(int seite, bool seiteOhneLaufdaten) const;
};

// How an element is placed.
enum DruckModus {
    DRUCKMODUS_FLUSS = 0,   // in the running flow, below the previous element
    DRUCKMODUS_RELATIV = 1, // at x/y inside the enclosing element
    DRUCKMODUS_ABSOLUT = 2, // at x/y on the page
};

class DruckPosInfo {
public:
    // absolut: at x/y on the page, else in the flow.
    explicit DruckPosInfo(bool absolut = false);
    DruckPosInfo(const DruckPosZwangsbedingung& zwang, const DruckPosition& x);
    DruckPosInfo(const DruckPosInfoSeite& seite, int druckModus, const DruckPosition& x,
                 const DruckPosition& y);

    const DruckPosInfoSeite& getSeite() const { return seite; }
    void setSeite(const DruckPosInfoSeite& seite_) { seite = seite_; }
    const DruckPosZwangsbedingung& getZwang() const { return zwang; }
    void setZwang(const DruckPosZwangsbedingung& zwang_) { zwang = zwang_; }
    int getDruckModus() const { return druckModus; }
    void setDruckModus(int modus) { druckModus = modus; }
    const DruckPosition& getX() const { return x; }
    const DruckPosition& getY() const { return y; }
    void setX(const DruckPosition& x_) { x = x_; }
    void setY(const DruckPosition& y_) { y = y_; }

private:
    DruckPosInfoSeite seite;
    DruckPosZwangsbedingung zwang;
    int druckModus = DRUCKMODUS_FLUSS;
    DruckPosition x;
    DruckPosition y;
};

enum SchriftArt {
    SCHRIFTART_STANDARD = 0,
    SCHRIFTART_HELVETICA = 1,
    SCHRIFTART_TIMES = 2,
    SCHRIFTART_COURIER = 3,
};

enum Ausrichtung {
    AUSRICHTUNG_LINKS = 0,
    AUSRICHTUNG_RECHTS = 1,
    AUSRICHTUNG_ZENTRIERT = 2,
    AUSRICHTUNG_LINKSOBEN = 3,
    AUSRICHTUNG_RECHTSOBEN = 4,
    AUSRICHTUNG_ZENTRIERTOBEN = 5,
};

// "links", "rechts", "zentriert" and their "...OBEN" forms in any letter case; else links.
Ausrichtung parseAusrichtung(const std::string& text);

enum RahmenArt {
    RAHMENART_KEINER = 0,
    RAHMENART_RAHMEN = 1,
};

enum LinienArt {
    LINIENART_DURCHGEZOGEN = 0,
    LINIENART_GESTRICHELT = 1,
};

class DruckFarbe {
public:
    enum Farbe {
        SCHWARZ = 0,
        ROT = 1,
        GRUEN = 2,
        BLAU = 3,
        GRAU50 = 4,
        GRAU90 = 5,
        WEISS = 6,
    };

    DruckFarbe(int farbe_ = SCHWARZ) : farbe(farbe_) {}
    // "SCHWARZ", "ROT", "GRUEN", "BLAU", "GRAU50", "GRAU90", "WEISS"; else black.
    static DruckFarbe parse(const std::string& text);

    int getFarbe() const { return farbe; }
    // Red, green and blue from 0 to 1.
    void getRgb(double& rot, double& gruen, double& blau) const;

private:
    int farbe;
};

} // namespace tarq::print2
