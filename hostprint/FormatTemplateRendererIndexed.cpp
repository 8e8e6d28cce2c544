/*
 * Walks the template tree against the values of the data service and draws the format templates
 * its elements refer to. renderAusgabe fills the page frame and renderLaufdaten the running flow,
 * going down through forms, blocks, rows and fields to drawVorlage, which resolves a template id
 * and hands its elements to renderElement. Bereich carries the current form and row number down
 * this path. Context scopes on the shared state mirror the nesting, and the attendants learn where
 * elements begin and end. setUmgebung must come before any drawing, since umgebung is used without
 * a null check.
 */
#include "hostprint/FormatTemplateRendererIndexed.h"

#include <algorithm>
#include <set>

#include "hostprint/FormatConditionalAssignmentPredicate.h"
#include "hostprint/FormatTemplate.h"
#include "hostprint/VariableText.h"
#include "hostprint/XMLHaruBasePlaceable.h"

namespace tarq::print2 {

namespace {

// Format templates may refer to one another; deeper than this is a cycle.
constexpr int maxVorlagenTiefe = 32;

std::string zeile(int line) {
    return " (Zeile " + std::to_string(line) + ")";
}

} // namespace

TemplateStructureError::TemplateStructureError(const std::string& message, int line)
    : std::runtime_error(message + zeile(line)) {}

TemplateStructureError::~TemplateStructureError() = default;

FormatTemplateRendererIndexed::FormatTemplateRendererIndexed() = default;

FormatTemplateRendererIndexed::~FormatTemplateRendererIndexed() = default;

void FormatTemplateRendererIndexed::setUmgebung(Umgebung* umgebung_) {
    umgebung = umgebung_;
}

void FormatTemplateRendererIndexed::setAttendants(
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants_) {
    attendants = std::move(attendants_);
}

// The first factory takes precedence, so a class it knows replaces one of the same name in
// hostFactory. The result is never empty; an unknown class ends in an exception naming the
// template line.
BaseIntrusivePtr<BaseObject> FormatTemplateRendererIndexed::createObject(const std::string& klassenname,
                                                                         int line) const {
    BaseIntrusivePtr<BaseObject> object;
    if (umgebung->factory != nullptr) {
        object = umgebung->factory->createObject(klassenname);
    }
    if (!object && umgebung->hostFactory != nullptr) {
        object = umgebung->hostFactory->createObject(klassenname);
    }
    if (!object) {
        throw TemplateStructureError("Die Klasse \"" + klassenname + "\" ist nicht registriert", line);
    }
    return object;
}

// Draws the template with this id into target. An empty id means that the element has no template
// and is no error, while an unknown id is one.
void FormatTemplateRendererIndexed::drawVorlage(const std::string& id, DruckContainer* target,
                                                FormatTemplateInstanceAbstract* instance, int line) {
    if (id.empty()) {
        return;
    }
    const auto found = umgebung->vorlagen.find(id);
    if (found == umgebung->vorlagen.end()) {
        throw TemplateStructureError("Die Formatvorlage \"" + id + "\" ist nicht definiert", line);
    }
    // Checked before counting up, so the throw leaves the counter as it was.
    if (vorlagenTiefe >= maxVorlagenTiefe) {
        throw TemplateStructureError(
            "Die Formatvorlage \"" + id + "\" verweist zu tief auf andere Formatvorlagen", line);
    }
    ++vorlagenTiefe;
    // Takes the count back on each way out of the call, including the early returns and exceptions
    // below.
    struct Tiefe {
        int& tiefe;
        ~Tiefe() { --tiefe; }
    } tiefe{vorlagenTiefe};

    const TemplateNode& vorlage = *found->second;
    const TemplateNode* zuZeichnen = &vorlage;
    // For a conditional template the node to draw starts as none, so nothing is drawn if no
    // alternative holds.
    if (vorlage.getName() == "bedingtevorlage") {
        zuZeichnen = nullptr;
        const TemplateNode* alternativen = vorlage.firstChildNamed("alternativen");
        for (const TemplateNode* alternative : alternativen != nullptr
                                                   ? alternativen->childrenNamed("alternative")
                                                   : std::vector<const TemplateNode*>()) {
            const TemplateNode* bedingung = alternative->firstChildNamed("bedingung");
            if (bedingung == nullptr) {
                throw TemplateStructureError("Eine Alternative der Formatvorlage \"" + id +
                                                 "\" hat keine Bedingung",
                                             alternative->getLine());
            }
            const std::string klasse = bedingung->getAttribute("auswerten");
            auto condition = dynamicPointerCast<FormatConditionalAssignmentPredicate>(
                createObject(klasse, bedingung->getLine()));
            if (!condition) {
                throw TemplateStructureError("Die Klasse \"" + klasse + "\" ist keine Bedingung",
                                             bedingung->getLine());
            }
            std::map<std::string, std::string> parameters;
            for (const auto& attribute : bedingung->getAttributes()) {
                // "auswerten" names the class itself; the condition sees just the remaining
                // attributes.
                if (attribute.first != "auswerten") {
                    parameters.insert(attribute);
                }
            }
            condition->setParameters(parameters);
            // The first condition that holds ends the search, even if its alternative has no
            // "vorlage" child and so draws nothing.
            if (condition->evaluate(umgebung->state, instance)) {
                zuZeichnen = alternative->firstChildNamed("vorlage");
                break;
            }
        }
    }
    if (zuZeichnen == nullptr) {
        return;
    }
    // A node without children that carries a reference is a mere pointer to another template. If
    // it has children, they are drawn and the reference is ignored. The line passed on is that of
    // the reference, so an error points to it.
    const std::string* verweis = zuZeichnen->findAttribute("vorlageRef");
    if (verweis != nullptr && zuZeichnen->getChildren().empty()) {
        drawVorlage(*verweis, target, instance, zuZeichnen->getLine());
        return;
    }
    for (const auto& element : zuZeichnen->getChildren()) {
        renderElement(*element, umgebung->channel, target);
    }
}

void FormatTemplateRendererIndexed::renderElement(const TemplateNode& element, OutputChannelPDF* channel,
                                                  DruckContainer* target) {
    const auto registered = umgebung->elementKlassen.find(element.getName());
    // An element name without a registered class serves as the class name itself.
    const std::string klasse =
        registered != umgebung->elementKlassen.end() ? registered->second : element.getName();
    auto placeable = dynamicPointerCast<XMLHaruBasePlaceable>(createObject(klasse, element.getLine()));
    if (!placeable) {
        throw TemplateStructureError("Die Klasse \"" + klasse + "\" des Elements \"" + element.getName() +
                                         "\" ist kein Seitenelement",
                                     element.getLine());
    }
    // The element is configured from its template node before it is rendered. The OutputNode lives
    // on the stack, so it is valid only during the render call.
    placeable->configure(element);
    OutputNode node(element, umgebung->state, this);
    placeable->render(channel, target, &node);
}

void FormatTemplateRendererIndexed::beginDokument(FormatTemplateInstanceAbstract* instance) {
    for (const auto& attendant : attendants) {
        attendant->beginDokument(umgebung->state, instance);
    }
}

void FormatTemplateRendererIndexed::endDokument(FormatTemplateInstanceAbstract* instance) {
    for (const auto& attendant : attendants) {
        attendant->endDokument(umgebung->state, instance);
    }
}

// Writes the variables defined under element into the innermost context, so callers open a context
// first; without one nothing is set.
void FormatTemplateRendererIndexed::setTextVariables(const TemplateNode& element) {
    BaseIntrusivePtr<FormatStateVariables> local;
    if (!umgebung->state->getVariables(FormatState::SCOPE_LOCAL, local)) {
        return;
    }
    // Substitution reads the same store that is being filled, so a definition can use those set
    // before it.
    for (const TemplateNode* variable : element.childrenNamed("textvariable")) {
        local->setStringVariable(
            variable->getAttribute("varname"),
            substituteVariables(variable->getAttribute("varstringwert"), *local, Ersetzung::Definition));
    }
    // These come second, so a "variable" replaces a "textvariable" of the same name and can refer
    // to it.
    for (const TemplateNode* variable : element.childrenNamed("variable")) {
        local->setStringVariable(
            variable->getAttribute("varname"),
            substituteVariables(variable->getAttribute("varstringwert"), *local, Ersetzung::Definition));
    }
}

void FormatTemplateRendererIndexed::renderAusgabe(const TemplateNode& ausgabe) {
    FormatState::ContextScope context(*umgebung->state);
    // Set before the attendants are called, so they can already read the variables.
    setTextVariables(ausgabe);
    FormatTemplateInstance instance(ausgabe);
    for (const auto& attendant : attendants) {
        attendant->beginAusgabe(umgebung->state, &instance);
    }
    // The output's page range applies to every element that names none of its own.
    DruckPosInfoSeite seiten;
    // The range is taken from the attribute as written, without substitution. If "druckbereich"
    // occurs more than once, the last one counts; without it the range stays at all pages.
    for (const TemplateNode* variable : ausgabe.childrenNamed("variable")) {
        if (variable->getAttribute("varname") == "druckbereich") {
            seiten = DruckPosInfoSeite::parse(variable->getAttribute("varstringwert"));
        }
    }
    DruckContainer& rahmen = umgebung->channel->getSeitenrahmen();
    // The frame may already hold elements of earlier outputs. Remembering the count limits the
    // loop below to what this output adds: with 3 before and 5 after, only indices 3 and 4 are
    // touched.
    const std::size_t vorher = rahmen.getElemente().size();
    drawVorlage(ausgabe.getAttribute("vorlageRef"), &rahmen, &instance, ausgabe.getLine());
    for (std::size_t i = vorher; i < rahmen.getElemente().size(); ++i) {
        DruckPosInfo& posInfo = rahmen.getElemente()[i]->getPosInfo();
        const DruckPosInfoSeite& eigene = posInfo.getSeite();
        // Three zeros are the default and mean that the element has no range of its own.
        if (eigene.vonSeite == 0 && eigene.bisSeite == 0 && eigene.nurLeereSeiten == 0) {
            posInfo.setSeite(seiten);
        }
    }
    for (const auto& attendant : attendants) {
        attendant->endAusgabe(umgebung->state, &instance);
    }
}

void FormatTemplateRendererIndexed::renderLaufdaten(const TemplateNode& laufdaten) {
    FormatState::ContextScope context(*umgebung->state);
    FormatTemplateInstance instance(laufdaten);
    for (const auto& attendant : attendants) {
        attendant->beginLaufdaten(umgebung->state, &instance);
    }
    // Children with other names are skipped without an error.
    for (const auto& child : laufdaten.getChildren()) {
        if (child->getName() == "vordruck") {
            walkVordruck(*child);
        } else if (child->getName() == "vorlagentrigger") {
            // The trigger's variables live in their own context and are gone before the next child
            // is handled.
            FormatState::ContextScope triggerContext(*umgebung->state);
            setTextVariables(*child);
            FormatTemplateInstance trigger(*child);
            for (const auto& attendant : attendants) {
                attendant->beginTrigger(umgebung->state, &trigger);
            }
            drawVorlage(child->getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(), &trigger,
                        child->getLine());
            for (const auto& attendant : attendants) {
                attendant->endTrigger(umgebung->state, &trigger);
            }
        }
    }
    for (const auto& attendant : attendants) {
        attendant->endLaufdaten(umgebung->state, &instance);
    }
}

// Finds out from the data how many instances of the form exist and draws them one after the other,
// each in its own context.
void FormatTemplateRendererIndexed::walkVordruck(const TemplateNode& vordruck) {
    // The closing slash keeps a form "A1" from also matching the values of "A10".
    const std::string prefix = "/" + vordruck.getAttribute("name") + "/";
    std::set<int> instanzen;
    for (const auto& value : umgebung->service->getVorkommen()) {
        if (value.name.compare(0, prefix.size(), prefix) == 0) {
            // The first index is the form's number, and a value without indices belongs to form 1.
            // The set removes duplicates and sorts, so numbers 2, 1, 2 are visited as 1, 2.
            instanzen.insert(value.indices.empty() ? 1 : value.indices.front());
        }
    }
    for (const int nummer : instanzen) {
        Bereich bereich;
        bereich.vordruck = nummer;
        // Values may carry the form's name although no "feld" of this template asks for them; such
        // an instance is left out entirely, attendants included.
        if (!hasValues(vordruck, bereich)) {
            continue;
        }
        FormatState::ContextScope context(*umgebung->state);
        FormatTemplateInstance instance(vordruck);
        for (const auto& attendant : attendants) {
            attendant->beginVordruck(umgebung->state, &instance, nummer);
        }
        // The form's own template is drawn before its children and so stands above them in the
        // flow.
        drawVorlage(vordruck.getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(), &instance,
                    vordruck.getLine());
        walkChildren(vordruck, bereich);
        for (const auto& attendant : attendants) {
            attendant->endVordruck(umgebung->state, &instance, nummer);
        }
    }
}

// Follows the order of the template, not that of the data. Static content is drawn without looking
// for values of its own; it depends only on its parent having been entered.
void FormatTemplateRendererIndexed::walkChildren(const TemplateNode& parent, const Bereich& bereich) {
    for (const auto& child : parent.getChildren()) {
        const std::string& name = child->getName();
        if (name == "block") {
            walkBlock(*child, bereich);
        } else if (name == "statischerinhalt") {
            FormatState::ContextScope context(*umgebung->state);
            setTextVariables(*child);
            FormatTemplateInstance instance(*child);
            for (const auto& attendant : attendants) {
                attendant->beginStatischerInhalt(umgebung->state, &instance);
            }
            drawVorlage(child->getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(), &instance,
                        child->getLine());
            for (const auto& attendant : attendants) {
                attendant->endStatischerInhalt(umgebung->state, &instance);
            }
        } else if (name == "feld") {
            walkFeld(*child, bereich);
        } else if (name == "mzi") {
            walkZeilen(*child, bereich, false);
        } else if (name == "mehrfachblock") {
            walkZeilen(*child, bereich, true);
        }
    }
}

void FormatTemplateRendererIndexed::walkBlock(const TemplateNode& block, const Bereich& bereich) {
    // Checked before the context is opened and the attendants are called, so an empty block leaves
    // no trace, not even its heading.
    if (!hasValues(block, bereich)) {
        return;
    }
    FormatState::ContextScope context(*umgebung->state);
    FormatTemplateInstance instance(block);
    for (const auto& attendant : attendants) {
        attendant->beginBlock(umgebung->state, &instance);
    }
    drawVorlage(block.getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(), &instance,
                block.getLine());
    walkChildren(block, bereich);
    for (const auto& attendant : attendants) {
        attendant->endBlock(umgebung->state, &instance);
    }
}

// Repeats the group once per row number found in the data, in ascending order. Gaps are not
// filled: values in rows 1 and 3 give two passes with the numbers 1 and 3.
void FormatTemplateRendererIndexed::walkZeilen(const TemplateNode& gruppe, const Bereich& bereich,
                                               bool mehrfachblock) {
    std::vector<int> rows;
    collectRows(gruppe, bereich, rows);
    for (const int row : rows) {
        // A copy, so the row number restricts only this group's children and the caller's range
        // stays as it is.
        Bereich zeilenBereich = bereich;
        zeilenBereich.zeile = row;
        FormatState::ContextScope context(*umgebung->state);
        FormatTemplateInstance instance(gruppe);
        for (const auto& attendant : attendants) {
            if (mehrfachblock) {
                attendant->beginMehrfachblock(umgebung->state, &instance, row);
            } else {
                attendant->beginMzi(umgebung->state, &instance, row);
            }
        }
        drawVorlage(gruppe.getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(), &instance,
                    gruppe.getLine());
        if (mehrfachblock) {
            // The heading of this repetition: the "index" whose "wert" is the row.
            for (const TemplateNode* kopf : gruppe.childrenNamed("statischerinhaltmzi")) {
                for (const TemplateNode* index : kopf->childrenNamed("index")) {
                    // Compared as text, so row 3 matches "3" but not "03".
                    if (index->getAttribute("wert") == std::to_string(row)) {
                        FormatState::ContextScope kopfContext(*umgebung->state);
                        // The variables come from the matching index, while template and instance
                        // come from the heading element around it. The own context ends them
                        // before the row's children are drawn.
                        setTextVariables(*index);
                        FormatTemplateInstance kopfInstance(*kopf);
                        drawVorlage(kopf->getAttribute("vorlageRef"), &umgebung->channel->getLaufdaten(),
                                    &kopfInstance, kopf->getLine());
                    }
                }
            }
        }
        walkChildren(gruppe, zeilenBereich);
        for (const auto& attendant : attendants) {
            if (mehrfachblock) {
                attendant->endMehrfachblock(umgebung->state, &instance, row);
            } else {
                attendant->endMzi(umgebung->state, &instance, row);
            }
        }
    }
}

// Draws the field once per value and brackets runs of values with the same usb in a context of
// their own. For usb 1, 1, 2 the order is begin 1, two values, end 1, begin 2, one value, end 2.
void FormatTemplateRendererIndexed::walkFeld(const TemplateNode& feld, const Bereich& bereich) {
    // -2 stands for no open group; a value that carries this number is drawn without a group
    // context.
    int usb = -2;
    std::unique_ptr<FormatState::ContextScope> usbContext;
    std::unique_ptr<FormatTemplateInstance> usbInstance;
    // Does nothing if no group is open, so it can be called before the first value and after the
    // last.
    const auto endUsb = [&]() {
        if (usbContext) {
            for (const auto& attendant : attendants) {
                attendant->endUntersachbereich(umgebung->state, usbInstance.get(), usb);
            }
            usbContext.reset();
        }
    };
    for (const DataSetServiceTARQDataImpl::Vorkommen* value : valuesOf(feld.getAttribute("id"), bereich)) {
        // Values of one Untersachbereich lie next to each other in identifier order.
        if (value->usb != usb) {
            // The old group must end before usb changes, because the attendants are given its
            // number. It must also end before the new context opens: closing removes the innermost
            // context, which would otherwise be the new one.
            endUsb();
            usb = value->usb;
            if (usb != -2) {
                usbContext = std::make_unique<FormatState::ContextScope>(*umgebung->state);
                usbInstance = std::make_unique<FormatTemplateInstance>(feld);
                for (const auto& attendant : attendants) {
                    attendant->beginUntersachbereich(umgebung->state, usbInstance.get(), usb);
                }
            }
        }
        drawFeld(feld, *value, bereich);
    }
    // No further value follows to trigger the change, so the last group is closed here.
    endUsb();
}

// Draws one value of the field, with its variables and the current data element in place before
// attendants and template run.
void FormatTemplateRendererIndexed::drawFeld(const TemplateNode& feld,
                                             const DataSetServiceTARQDataImpl::Vorkommen& value,
                                             const Bereich& bereich) {
    FormatState::ContextScope context(*umgebung->state);
    BaseIntrusivePtr<FormatStateVariables> local;
    // Cannot fail, as a context was opened just above; local is that context's store.
    umgebung->state->getVariables(FormatState::SCOPE_LOCAL, local);
    setTextVariables(feld);
    // Set after the text variables, so the attribute wins over a text variable of this name.
    local->setStringVariable("zeilennummer", feld.getAttribute("zeilennummer"));
    // Without the attribute nothing is written, and a "jaWert" of an enclosing context stays
    // visible.
    if (const std::string* jaWert = feld.findAttribute("jaWert")) {
        local->setStringVariable("jaWert", *jaWert);
    }
    BaseIntrusivePtr<DataItemDataField> field = umgebung->service->createDataField(value, bereich.zeile);
    umgebung->service->setAktuellesDatenelement(field);
    // Clears the service's current element on leaving, also by exception, so that no later step
    // sees this field as current. As it is declared after the context, it runs before the context
    // closes.
    struct Aktuell {
        DataSetServiceTARQDataImpl* service;
        ~Aktuell() { service->setAktuellesDatenelement(BaseIntrusivePtr<DataField>()); }
    } aktuell{umgebung->service};

    FormatTemplateInstance instance(feld);
    for (const auto& attendant : attendants) {
        attendant->beginFeld(umgebung->state, &instance, field.get());
    }
    DruckContainer& fluss = umgebung->channel->getLaufdaten();
    // Marks where this field's elements start, so the extra space goes to the first of them.
    const std::size_t vorher = fluss.getElemente().size();
    drawVorlage(feld.getAttribute("vorlageRef"), &fluss, &instance, feld.getLine());
    // Space that an attendant asks for before the field ("haru.platzDavor").
    std::string platz;
    // If the template added nothing, there is no element to move and the request is dropped. The
    // variable is searched outward, so a value set in an enclosing context counts too.
    if (fluss.getElemente().size() > vorher && local->getStringVariable("haru.platzDavor", platz)) {
        DruckElement& erstes = *fluss.getElemente()[vorher];
        // The space is added to what the element already has: 2 and a request of "1,5" give 3.5.
        // An unreadable text adds 0.
        const double zusatz = DruckPosition::parse(platz).getWert();
        erstes.setPlatzDavor(DruckPositionRel(DruckPosition(erstes.getPlatzDavor().getWert() + zusatz)));
    }
    for (const auto& attendant : attendants) {
        attendant->endFeld(umgebung->state, &instance, field.get());
    }
}

// Keeps the order of the service's list. The result points at the service's entries and does not
// copy them, so it is meant for immediate use.
std::vector<const DataSetServiceTARQDataImpl::Vorkommen*>
FormatTemplateRendererIndexed::valuesOf(const std::string& id, const Bereich& bereich) const {
    std::vector<const DataSetServiceTARQDataImpl::Vorkommen*> result;
    for (const auto& value : umgebung->service->getVorkommen()) {
        if (value.name != id) {
            continue;
        }
        // The first index is the form and the last the row: indices 2 and 3 mean form 2, row 3.
        // Missing indices count as 1 for both.
        const int vordruck = value.indices.empty() ? 1 : value.indices.front();
        const int row = value.indices.empty() ? 1 : value.indices.back();
        // Row 0 in the range means no restriction, as outside a row group; there a field gets its
        // values from all rows of the form.
        if (vordruck == bereich.vordruck && (bereich.zeile == 0 || row == bereich.zeile)) {
            result.push_back(&value);
        }
    }
    return result;
}

// Looks through all levels below parent and stops at the first hit. Only "feld" elements count, so
// a parent holding nothing but static content has no values.
bool FormatTemplateRendererIndexed::hasValues(const TemplateNode& parent, const Bereich& bereich) const {
    for (const auto& child : parent.getChildren()) {
        if (child->getName() == "feld" ? !valuesOf(child->getAttribute("id"), bereich).empty()
                                       : hasValues(*child, bereich)) {
            return true;
        }
    }
    return false;
}

// Gathers the row numbers of all fields below parent, nested ones included, into one list shared
// by the recursive calls. Inside an outer row the range already names that row, so at most that
// number is found.
void FormatTemplateRendererIndexed::collectRows(const TemplateNode& parent, const Bereich& bereich,
                                                std::vector<int>& rows) const {
    for (const auto& child : parent.getChildren()) {
        if (child->getName() == "feld") {
            for (const auto* value : valuesOf(child->getAttribute("id"), bereich)) {
                const int row = value->indices.empty() ? 1 : value->indices.back();
                if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
                    // Inserting at the upper bound keeps the list sorted: 2 added to 1, 3 gives 1,
                    // 2, 3. The check above keeps each number single, so no row is drawn twice.
                    rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
                }
            }
        } else {
            collectRows(*child, bereich, rows);
        }
    }
}

} // namespace tarq::print2
