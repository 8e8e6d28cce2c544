#pragma once

#include <string>

#include "hostprint/DruckElement.h"
#include "hostprint/DruckPosition.h"
#include "hostprint/OutputChannelPDF.h"
#include "hostprint/XMLConfigObject.h"

// The base of every element of a format template that puts something on a page: the
// framework's own elements and those a plug-in registers ("registrierklasse"). The framework
// creates the element through the object factory, configures it from the template element and
// calls render when its place in the output is reached.

namespace tarq::print2::output::pdf {

class XMLHaruBaseXMLConfigObject : public XDBase {
public:
    explicit XMLHaruBaseXMLConfigObject(std::string configName);
    ~XMLHaruBaseXMLConfigObject() override;
};

class XMLHaruBasePlaceable : public XMLHaruBaseXMLConfigObject, public XDBasePlaceable {
public:
    explicit XMLHaruBasePlaceable(std::string configName);
    ~XMLHaruBasePlaceable() override;

    // Adds the element's page elements to the target (a line, the running flow or the page
    // frame); node: the template element with the print state.
    virtual void render(OutputChannelPDF* channel, DruckContainer* target, OutputNode* node) = 0;
    // The element's placement from "xpos", "ypos", "druckbereich", "druckAbsolut",
    // "neueSeite" and "nichtVorSeite". Returns whether a position was given.
    virtual bool getPrintCoordinates(OutputChannelPDF* channel, OutputNode* node, DruckPosInfo& posInfo);
    // The space before and after from "platzDavor" and "platzDanach".
    virtual void getAbstaende(OutputNode* node, DruckPositionRel& davor, DruckPositionRel& danach);
};

} // namespace tarq::print2::output::pdf

namespace tarq::print2 {
using output::pdf::XMLHaruBasePlaceable;
using output::pdf::XMLHaruBaseXMLConfigObject;
} // namespace tarq::print2
