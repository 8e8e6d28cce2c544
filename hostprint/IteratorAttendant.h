#pragma once

#include <string>

#include "hostprint/BaseObject.h"
#include "hostprint/SimplyTypedMap.h"

// A component of the template's configuration ("komponente name=... klassenname=..."), and the
// iterator attendants among them: the renderer calls every attendant that it is configured to
// use, in the configured order, at the begin and the end of each element of the running data.
// Every event does nothing here; an attendant overrides the ones it needs. The events of an
// element run inside that element's context, so a variable that an attendant writes into the
// local store (scope 2) lives as long as the element.

namespace tarq::print2 {

class DataField;
class FormatState;
class FormatTemplateInstanceAbstract;

class XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent();
    ~XMLConfigComponent() override;

    virtual const std::string& getComponentName() const;
    virtual void setComponentName(const std::string& name);
    virtual const std::string& getClassName() const;
    virtual void setClassName(const std::string& name);
    // The "variable" children (varname, varstringwert) of the component's element.
    virtual SimplyTypedMap& getConfigVariables();
    // Called once after the configuration is set, before the print starts.
    virtual void initialize(FormatState* state);

private:
    std::string componentName;
    std::string className;
    BaseIntrusivePtr<SimplyTypedMap> configVariables;
};

class IteratorAttendant : public XMLConfigComponent {
public:
    IteratorAttendant();
    ~IteratorAttendant() override;

    // The whole print of one block.
    virtual void beginDokument(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endDokument(FormatState* state, FormatTemplateInstanceAbstract* instance);
    // A "block" of the running data.
    virtual void beginBlock(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endBlock(FormatState* state, FormatTemplateInstanceAbstract* instance);
    // A "feld" with a value in the block.
    virtual void beginFeld(FormatState* state, FormatTemplateInstanceAbstract* instance, DataField* field);
    virtual void endFeld(FormatState* state, FormatTemplateInstanceAbstract* instance, DataField* field);
    // A "statischerinhalt".
    virtual void beginStatischerInhalt(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endStatischerInhalt(FormatState* state, FormatTemplateInstanceAbstract* instance);
    // One repetition (index from 1) of a "mehrfachblock".
    virtual void beginMehrfachblock(FormatState* state, FormatTemplateInstanceAbstract* instance, int index);
    virtual void endMehrfachblock(FormatState* state, FormatTemplateInstanceAbstract* instance, int index);
    // One instance (number from 1) of a "vordruck".
    virtual void beginVordruck(FormatState* state, FormatTemplateInstanceAbstract* instance, int number);
    virtual void endVordruck(FormatState* state, FormatTemplateInstanceAbstract* instance, int number);
    // The fields of one Untersachbereich within a block.
    virtual void beginUntersachbereich(FormatState* state, FormatTemplateInstanceAbstract* instance,
                                       int number);
    virtual void endUntersachbereich(FormatState* state, FormatTemplateInstanceAbstract* instance,
                                     int number);
    // One row (number from 1) of an "mzi" row group.
    virtual void beginMzi(FormatState* state, FormatTemplateInstanceAbstract* instance, int number);
    virtual void endMzi(FormatState* state, FormatTemplateInstanceAbstract* instance, int number);
    // A "vorlagentrigger".
    virtual void beginTrigger(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endTrigger(FormatState* state, FormatTemplateInstanceAbstract* instance);
    // A page-frame output ("ausgabe").
    virtual void beginAusgabe(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endAusgabe(FormatState* state, FormatTemplateInstanceAbstract* instance);
    // The running data ("laufdaten") as a whole.
    virtual void beginLaufdaten(FormatState* state, FormatTemplateInstanceAbstract* instance);
    virtual void endLaufdaten(FormatState* state, FormatTemplateInstanceAbstract* instance);
};

} // namespace tarq::print2
