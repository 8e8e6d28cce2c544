#pragma once

#include "hostprint/ObjectFactory.h"
#include "hostprint/XMLHaruBasePlaceable.h"

// The framework's own elements of format templates. Lengths in millimetres, font sizes in
// points. Attributes the layout does not use ("istStatischeAusgabe", "zusammenMit",
// "ersetzeSeitenzahlen", "duplexVerschiebung", ...) are accepted and ignored: page references
// are always filled in.

namespace tarq::print2::output::pdf {

// A text: "inhalt" names the variable whose value is printed (or holds "${...}" references),
// "fontgroesse", "fett", "unterstrichen", "ausrichtung", "textumbruch", "breite", "hoehe",
// "rahmen" (one width, or "oben;rechts;unten;links"), "rand", "farbe".
class XMLHaruDruckText : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckText();
    ~XMLHaruDruckText() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;

protected:
    explicit XMLHaruDruckText(std::string configName);
};

// A text at a free place, also turned ("winkel" in degrees, counter-clockwise).
class XMLHaruDruckTextFrei : public XMLHaruDruckText {
public:
    XMLHaruDruckTextFrei();
    ~XMLHaruDruckTextFrei() override;
};

// A cell of a table line; drawn like a text.
class XMLHaruDruckSpalte : public XMLHaruDruckText {
public:
    XMLHaruDruckSpalte();
    ~XMLHaruDruckSpalte() override;
};

// A line of the flow holding the elements inside it; "hoehe" is its least height.
class XMLHaruDruckZeile : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckZeile();
    ~XMLHaruDruckZeile() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;

protected:
    explicit XMLHaruDruckZeile(std::string configName);
};

class XMLHaruTabellenZeile : public XMLHaruDruckZeile {
public:
    XMLHaruTabellenZeile();
    ~XMLHaruTabellenZeile() override;
};

// The margins of the running flow: "randOben", "randUnten", "randLinks", "randRechts".
class XMLHaruLaufdatenbereich : public XMLHaruBasePlaceable {
public:
    XMLHaruLaufdatenbereich();
    ~XMLHaruLaufdatenbereich() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

// A frame of "breite" by "hoehe", line width "linienbreite".
class XMLHaruDruckRechteck : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckRechteck();
    ~XMLHaruDruckRechteck() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

// A line of length "laenge" (else "breite") at "winkel" degrees (0 across, 90 down).
class XMLHaruDruckLinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckLinie();
    ~XMLHaruDruckLinie() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

// A separator across the running flow.
class XMLHaruDruckTrennlinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckTrennlinie();
    ~XMLHaruDruckTrennlinie() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

// Settings of the document as a whole and column definitions: nothing is drawn.
class XMLHaruErstelleDokument : public XMLHaruBasePlaceable {
public:
    XMLHaruErstelleDokument();
    ~XMLHaruErstelleDokument() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

class XMLHaruDruckSpalteDef : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckSpalteDef();
    ~XMLHaruDruckSpalteDef() override;
    void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) override;
};

} // namespace tarq::print2::output::pdf

namespace tarq::print2 {

// Registers the framework's own classes (elements, renderer, conditions) under their names.
void registerHostClasses(ObjectFactory& factory);

} // namespace tarq::print2
