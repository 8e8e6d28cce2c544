#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatState.h"
#include "hostprint/IteratorAttendant.h"
#include "hostprint/ObjectFactory.h"
#include "hostprint/OutputChannelPDF.h"
#include "hostprint/TemplateNode.h"

// The renderer of the template's configuration ("FormatTemplateRendererIndexed"). It draws
// format templates and walks the running data ("laufdaten") over the block's values: each form
// instance of a "vordruck", its "block"s (a block without any field value in the form instance
// is left out), "statischerinhalt" with its "textvariable"s, every value of a "feld", the rows
// of an "mzi" group and of a "mehrfachblock" (with the heading of its "index"), Untersachbereich
// groups of a field's values, and the "vorlagentrigger"s. Every element runs in a context of
// its own, so its local variables end with it, and calls the attendants named by
// "benutzeKomponenten" in that order.

namespace tarq::print2 {

// A fault of the template's structure (an unknown format template or class, a class of the
// wrong kind): the print fails with a code.
class TemplateStructureError : public std::runtime_error {
public:
    TemplateStructureError(const std::string& message, int line);
    ~TemplateStructureError() override;
};

class FormatTemplateRendererIndexed : public XMLConfigComponent, public ElementRenderer {
public:
    // What the renderer works with during one print; all of it belongs to the print.
    struct Umgebung {
        FormatState* state = nullptr;
        OutputChannelPDF* channel = nullptr;
        DataSetServiceTARQDataImpl* service = nullptr;
        const ObjectFactory* factory = nullptr;              // the plug-in's classes
        const ObjectFactory* hostFactory = nullptr;          // the framework's own classes
        std::map<std::string, std::string> elementKlassen;   // "registrierklasse": element -> class
        std::map<std::string, const TemplateNode*> vorlagen; // "vorlage" and "bedingtevorlage" by id
    };

    FormatTemplateRendererIndexed();
    ~FormatTemplateRendererIndexed() override;

    void setUmgebung(Umgebung* umgebung);
    void setAttendants(std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants);
    const std::vector<BaseIntrusivePtr<IteratorAttendant>>& getAttendants() const { return attendants; }

    // A new instance of a class named by the template: the plug-in's registration first, then the
    // framework's own. TemplateStructureError when neither knows it.
    BaseIntrusivePtr<BaseObject> createObject(const std::string& klassenname, int line) const;

    // Draws the format template with the id (a plain one, or the first alternative of a
    // conditional one whose condition holds) into the target.
    void drawVorlage(const std::string& id, DruckContainer* target, FormatTemplateInstanceAbstract* instance,
                     int line);
    void renderElement(const TemplateNode& element, OutputChannelPDF* channel,
                       DruckContainer* target) override;

    void renderAusgabe(const TemplateNode& ausgabe);
    void renderLaufdaten(const TemplateNode& laufdaten);

    void beginDokument(FormatTemplateInstanceAbstract* instance);
    void endDokument(FormatTemplateInstanceAbstract* instance);

private:
    struct Bereich {
        int vordruck = 0;
        int zeile = 0; // the row of the mzi group or repetition being walked, 0 outside one
    };

    void walkVordruck(const TemplateNode& vordruck);
    void walkChildren(const TemplateNode& parent, const Bereich& bereich);
    void walkBlock(const TemplateNode& block, const Bereich& bereich);
    void walkFeld(const TemplateNode& feld, const Bereich& bereich);
    void walkZeilen(const TemplateNode& gruppe, const Bereich& bereich, bool mehrfachblock);
    void drawFeld(const TemplateNode& feld, const DataSetServiceTARQDataImpl::Vorkommen& value,
                  const Bereich& bereich);

    std::vector<const DataSetServiceTARQDataImpl::Vorkommen*> valuesOf(const std::string& id,
                                                                       const Bereich& bereich) const;
    bool hasValues(const TemplateNode& parent, const Bereich& bereich) const;
    void collectRows(const TemplateNode& parent, const Bereich& bereich, std::vector<int>& rows) const;
    void setTextVariables(const TemplateNode& element);

    Umgebung* umgebung = nullptr;
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
    int vorlagenTiefe = 0;
};

} // namespace tarq::print2
