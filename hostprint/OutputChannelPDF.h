#pragma once

#include <string>

#include "hostprint/BaseObject.h"
#include "hostprint/DruckElement.h"

// The PDF output of one print. Rendering fills two containers: the running flow, whose elements
// the layout puts one below the other on A4 pages, starting a new page when the next one does
// not fit, and the page frame, whose elements stand at their own place on every page of their
// page range. Once the flow is laid out the page count is known, so page references in texts
// ("Seite ${haru.seitennummer} von ${haru.seitengesamt}") are filled in as the pages are
// written. The PDF is built with libharu; its texts go through the Latin-9 encoding of the
// standard Helvetica fonts.

namespace tarq::print2 {

class OutputChannelPDF : public BaseObject {
public:
    static constexpr double SEITE_BREITE = 210.0;
    static constexpr double SEITE_HOEHE = 297.0;

    OutputChannelPDF();
    ~OutputChannelPDF() override;

    DruckContainer& getLaufdaten() { return laufdaten; }
    DruckContainer& getSeitenrahmen() { return seitenrahmen; }

    // The area of the page that the running flow fills, as margins in millimetres.
    void setLaufdatenbereich(double randOben, double randUnten, double randLinks, double randRechts);
    double getRandLinks() const { return randLinks; }

    // Lays the flow out and writes the PDF file. 0 on success, else Ergebniscode::FEHLER_PDF_ERZEUGUNG
    // or Ergebniscode::FEHLER_PDF_DATEI with the reason in message.
    int schreibe(const std::string& dateiname, std::string& message);
    // The number of pages of the last written PDF.
    int getSeitenanzahl() const { return seitenanzahl; }

private:
    DruckContainer laufdaten;
    DruckContainer seitenrahmen;
    double randOben = 25;
    double randUnten = 25;
    double randLinks = 10;
    double randRechts = 10;
    int seitenanzahl = 0;
};

// Where an element of a format template is rendered: the template element, the print state
// and the renderer that turns the element's children into page elements.
class FormatState;
class TemplateNode;
class OutputNode;

class ElementRenderer {
public:
    virtual ~ElementRenderer();
    // Renders one element of a format template into the target.
    virtual void renderElement(const TemplateNode& element, OutputChannelPDF* channel,
                               DruckContainer* target) = 0;
};

class OutputNode {
public:
    OutputNode(const TemplateNode& node_, FormatState* state_, ElementRenderer* renderer_)
        : node(&node_), state(state_), renderer(renderer_) {}

    const TemplateNode& getTemplateNode() const { return *node; }
    FormatState* getState() const { return state; }
    // Renders the element's child elements into the target.
    void renderChildren(OutputChannelPDF* channel, DruckContainer* target) const;
    // The text that an element prints: the value of the variable the content names, or, when
    // the content itself holds a "${...}" reference, the content; with its references filled
    // in (page references are kept for the page output).
    std::string resolveText(const std::string& inhalt) const;

private:
    const TemplateNode* node;
    FormatState* state;
    ElementRenderer* renderer;
};

} // namespace tarq::print2
