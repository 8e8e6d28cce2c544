/*
 * Holds the shared base of configured components and the empty default events of the attendants.
 * XMLConfigComponent stores the two names and the configuration variables, which are created on
 * first access. IteratorAttendant adds paired begin and end events with empty bodies, so a derived
 * class overrides just those it needs and the renderer can call every event without asking which
 * are implemented.
 */
#include "hostprint/IteratorAttendant.h"

namespace tarq::print2 {

XMLConfigComponent::XMLConfigComponent() = default;

XMLConfigComponent::~XMLConfigComponent() = default;

const std::string& XMLConfigComponent::getComponentName() const {
    return componentName;
}

void XMLConfigComponent::setComponentName(const std::string& name) {
    componentName = name;
}

const std::string& XMLConfigComponent::getClassName() const {
    return className;
}

void XMLConfigComponent::setClassName(const std::string& name) {
    className = name;
}

// Creates the map on first request, so a component without variables gets an empty map and never a
// null. Later calls return the same map, which keeps entries written earlier. The component holds
// a reference to it, so don't keep the returned reference beyond the component's life.
SimplyTypedMap& XMLConfigComponent::getConfigVariables() {
    if (!configVariables) {
        configVariables = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
    }
    return *configVariables;
}

// Empty by default; a component that must read its configuration variables before the print
// overrides it.
void XMLConfigComponent::initialize(FormatState*) {}

IteratorAttendant::IteratorAttendant() = default;

IteratorAttendant::~IteratorAttendant() = default;

// Begin and end are independent virtuals: an attendant that opens something in one must close it
// in the other, as nothing here pairs them.
void IteratorAttendant::beginDokument(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endDokument(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginBlock(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endBlock(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginFeld(FormatState*, FormatTemplateInstanceAbstract*, DataField*) {}
void IteratorAttendant::endFeld(FormatState*, FormatTemplateInstanceAbstract*, DataField*) {}
void IteratorAttendant::beginStatischerInhalt(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endStatischerInhalt(FormatState*, FormatTemplateInstanceAbstract*) {}
// The int is part of the signature, so an override must repeat it; otherwise it hides this
// function and the empty body still runs.
void IteratorAttendant::beginMehrfachblock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endMehrfachblock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginVordruck(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endVordruck(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginUntersachbereich(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endUntersachbereich(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginMzi(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endMzi(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginTrigger(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endTrigger(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginAusgabe(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endAusgabe(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginLaufdaten(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endLaufdaten(FormatState*, FormatTemplateInstanceAbstract*) {}

} // namespace tarq::print2
