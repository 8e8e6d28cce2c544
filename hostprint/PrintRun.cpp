/*
 * Carries one print order from template text to PDF. The template is parsed into a node tree, and
 * the environment handed to the renderer holds plain pointers to that tree, the state, the output
 * channel, the data service and the factories. These live in the frame of print or with the
 * caller, so they must be declared before the renderer and outlive it. Setup fills the global
 * variables in a fixed order, because later definitions may refer to earlier ones. The outer
 * function checks the order and turns template errors into result codes.
 */
#include "hostprint/PrintRun.h"

#include "hostiface/Ergebniscodes.h"
#include "hostprint/FormatFixationExternalClass.h"
#include "hostprint/FormatState.h"
#include "hostprint/FormatTemplate.h"
#include "hostprint/FormatTemplateRendererIndexed.h"
#include "hostprint/PrintNames.h"
#include "hostprint/PrintUtil.h"
#include "hostprint/TemplateReader.h"
#include "hostprint/VariableText.h"
#include "hostprint/XMLHaruElemente.h"

namespace tarq::print2 {

namespace {

// Indexes plain and conditional style templates by id. Both kinds share one set of ids, so a
// "vorlage" and a "bedingtevorlage" with the same id clash. The map points into the tree and is
// valid only as long as root lives.
void collectVorlagen(const TemplateNode& root, std::map<std::string, const TemplateNode*>& vorlagen) {
    for (const TemplateNode* formatvorlagen : root.childrenNamed("formatvorlagen")) {
        for (const auto& vorlage : formatvorlagen->getChildren()) {
            if (vorlage->getName() != "vorlage" && vorlage->getName() != "bedingtevorlage") {
                continue;
            }
            const std::string id = vorlage->getAttribute("id");
            // emplace leaves an existing entry alone and reports false, which is how a repeated id
            // is noticed; the error carries the line of the second definition.
            if (!vorlagen.emplace(id, vorlage.get()).second) {
                throw TemplateStructureError("Die Formatvorlage \"" + id + "\" ist mehrfach definiert",
                                             vorlage->getLine());
            }
        }
    }
}

// Takes the first configuration whose kind fits the operation. Only "klienten" equal to "server"
// counts as server; another value or a missing attribute means client. If none fits, the first
// configuration of the other kind is used: a server run with two client configurations gets the
// first of them. Null means that the template has no configuration at all.
const TemplateNode* chooseKonfiguration(const TemplateNode& root, bool serverBetrieb) {
    const TemplateNode* konfigurationen = root.firstChildNamed("konfigurationen");
    if (konfigurationen == nullptr) {
        return nullptr;
    }
    const auto alle = konfigurationen->childrenNamed("konfiguration");
    for (const TemplateNode* konfiguration : alle) {
        const bool server = konfiguration->getAttribute("klienten") == "server";
        if (server == serverBetrieb) {
            return konfiguration;
        }
    }
    return alle.empty() ? nullptr : alle.front();
}

// The texts are stored as written, without expanding "${...}". A name that occurs twice keeps its
// last value.
void readVariables(const TemplateNode& element, SimplyTypedMap& variables) {
    for (const TemplateNode* variable : element.childrenNamed("variable")) {
        variables.setStringVariable(variable->getAttribute("varname"),
                                    variable->getAttribute("varstringwert"));
    }
}

// The renderer and the attendants of the chosen configuration, in the renderer's order.
BaseIntrusivePtr<FormatTemplateRendererIndexed>
setUpComponents(const TemplateNode* konfiguration, FormatTemplateRendererIndexed::Umgebung& umgebung,
                FormatState& state) {
    // This plain renderer is needed before any component exists, because its createObject makes
    // the components. It therefore gets the environment first, and it stays in use if the
    // configuration brings no renderer of its own.
    BaseIntrusivePtr<FormatTemplateRendererIndexed> renderer(new FormatTemplateRendererIndexed());
    renderer->setUmgebung(&umgebung);
    if (konfiguration == nullptr) {
        return renderer;
    }
    std::map<std::string, BaseIntrusivePtr<XMLConfigComponent>> components;
    BaseIntrusivePtr<FormatTemplateRendererIndexed> configured;
    for (const TemplateNode* komponente : konfiguration->childrenNamed("komponente")) {
        const std::string name = komponente->getAttribute("name");
        const std::string klasse = komponente->getAttribute("klassenname");
        auto component =
            dynamicPointerCast<XMLConfigComponent>(renderer->createObject(klasse, komponente->getLine()));
        if (!component) {
            throw TemplateStructureError("Die Klasse \"" + klasse + "\" ist keine Komponente",
                                         komponente->getLine());
        }
        component->setComponentName(name);
        component->setClassName(klasse);
        readVariables(*komponente, component->getConfigVariables());
        // A component that is itself a renderer replaces the plain one after the loop; with
        // several, the last in document order wins.
        if (auto asRenderer = dynamicPointerCast<FormatTemplateRendererIndexed>(component)) {
            configured = asRenderer;
        }
        components[name] = component;
    }
    // The environment was set only on the plain renderer, so the configured one has to receive it
    // before it takes over.
    if (configured) {
        configured->setUmgebung(&umgebung);
        renderer = configured;
    }
    std::string benutzt;
    std::vector<std::string> names;
    // The list comes from the renderer finally chosen, so this must follow the exchange above. Its
    // order is the order of the attendants: "b, a" puts b first, wherever the two stand in the
    // configuration. Without the variable there are no attendants, and components not listed are
    // created but not initialized here.
    if (renderer->getConfigVariables().getStringVariable("benutzeKomponenten", benutzt)) {
        PrintUtil_splitStringX(benutzt, ",", names);
    }
    std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
    for (const std::string& name : names) {
        const auto found = components.find(name);
        // An unknown name and a component that is no attendant both end as a null pointer and
        // raise the same error.
        auto attendant = found != components.end() ? dynamicPointerCast<IteratorAttendant>(found->second)
                                                   : BaseIntrusivePtr<IteratorAttendant>();
        if (!attendant) {
            throw TemplateStructureError("Die Komponente \"" + name +
                                             "\" ist kein Iterator-Begleiter der Konfiguration",
                                         konfiguration->getLine());
        }
        // At this point the state lacks the fixation's exports and the template's global
        // variables, since print adds them after this function returns.
        attendant->initialize(&state);
        attendants.push_back(attendant);
    }
    renderer->setAttendants(std::move(attendants));
    return renderer;
}

// Does the work for runPrint and relies on its checks: the template pointer is dereferenced at
// once. Template errors leave as exceptions, while a failed output comes back as a code.
int print(const PrintAuftrag& auftrag, std::string& message) {
    const std::unique_ptr<TemplateNode> root = readTemplate(*auftrag.vorlage);
    if (root->getName() != "tarqprint") {
        throw TemplateStructureError("Die Druckvorlage hat nicht das Wurzelelement \"tarqprint\"",
                                     root->getLine());
    }

    ObjectFactory hostFactory;
    registerHostClasses(hostFactory);
    BaseIntrusivePtr<FormatState> state(new FormatState());
    BaseIntrusivePtr<DataSetServiceTARQDataImpl> service(new DataSetServiceTARQDataImpl(auftrag.printDaten));
    state->addService(DataSetServiceTARQDataImpl::getDataSetServiceName(), service);
    BaseIntrusivePtr<OutputChannelPDF> channel(new OutputChannelPDF());

    BaseIntrusivePtr<FormatStateVariables> global;
    state->getVariables(FormatState::SCOPE_GLOBAL, global);
    // Set before components and fixation are created, so that both can find these values in the
    // state. The operating mode is a text, "1" for server and "2" for client.
    global->setStringVariable(getPrintVersionVariable(), getPrintVersion());
    global->setStringVariable(getOperatingModeVariable(), auftrag.serverBetrieb ? "1" : "2");
    global->setIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), auftrag.druckModus);

    FormatTemplateRendererIndexed::Umgebung umgebung;
    umgebung.state = state.get();
    umgebung.channel = channel.get();
    umgebung.service = service.get();
    umgebung.factory = auftrag.factory;
    umgebung.hostFactory = &hostFactory;
    // A repeated element name silently takes the last class, unlike style templates, where a
    // repeated id is an error.
    for (const TemplateNode* registrierung : root->childrenNamed("registrierklasse")) {
        umgebung.elementKlassen[registrierung->getAttribute("elementname")] =
            registrierung->getAttribute("klassenname");
    }
    collectVorlagen(*root, umgebung.vorlagen);
    const BaseIntrusivePtr<FormatTemplateRendererIndexed> renderer =
        setUpComponents(chooseKonfiguration(*root, auftrag.serverBetrieb), umgebung, *state);

    // The fixation, its export map, the template's global variables and the page frame.
    BaseIntrusivePtr<FormatFixationExternalClass> fixation;
    const TemplateNode* fixierungen = root->firstChildNamed("fixierungen");
    if (fixierungen != nullptr) {
        if (const TemplateNode* klasse = fixierungen->firstChildNamed("fixierungsklasse")) {
            const std::string name = klasse->getAttribute("klassenname");
            fixation = dynamicPointerCast<FormatFixationExternalClass>(
                renderer->createObject(name, klasse->getLine()));
            if (!fixation) {
                throw TemplateStructureError("Die Klasse \"" + name + "\" ist keine Fixierungsklasse",
                                             klasse->getLine());
            }
            // Class variables reach the fixation as written in the template; only the global
            // variables further down are expanded.
            BaseIntrusivePtr<SimplyTypedMap> klassenVariablen(new SimplyTypedMap());
            readVariables(*klasse, *klassenVariablen);
            BaseIntrusivePtr<SimplyTypedMap> exportMap(new SimplyTypedMap());
            std::vector<std::string> exportVariablen;
            PrintUtil_splitStringX(klasse->getAttribute("exportvariablen"), ",", exportVariablen);
            // Has to run before the global variables are defined, because their texts may refer to
            // exported names.
            fixation->evaluate(state.get(), exportVariablen, *klassenVariablen, *exportMap);
            for (const auto& entry : exportMap->getEntries()) {
                // The index follows the order of the alternatives in SimplyTypedMap::Wert: text,
                // int, unsigned. Changing that order without changing these cases would make
                // std::get throw.
                switch (entry.second.index()) {
                case 0:
                    global->setStringVariable(entry.first, std::get<std::string>(entry.second));
                    break;
                case 1:
                    global->setIntVariable(entry.first, std::get<int>(entry.second));
                    break;
                default:
                    global->setUnsignedVariable(entry.first, std::get<unsigned>(entry.second));
                    break;
                }
            }
        }
        // Variables are defined in document order, each expanded against what is set so far. With
        // an exported text nr of "5", a definition "Nr ${nr}" is stored as "Nr 5"; a reference to
        // a variable defined further down gives the empty text.
        for (const TemplateNode* globale : fixierungen->childrenNamed("globalevariablen")) {
            for (const TemplateNode* variable : globale->childrenNamed("variable")) {
                global->setStringVariable(variable->getAttribute("varname"),
                                          substituteVariables(variable->getAttribute("varstringwert"),
                                                              *global, Ersetzung::Definition));
            }
        }
    }

    FormatTemplateInstance dokument(*root);
    // Everything that is rendered lies between beginDokument and endDokument, and endDokument must
    // come before the channel writes the file.
    renderer->beginDokument(&dokument);
    if (fixierungen != nullptr) {
        for (const TemplateNode* ausgabe : fixierungen->childrenNamed("ausgabe")) {
            renderer->renderAusgabe(*ausgabe);
        }
    }
    if (const TemplateNode* laufdaten = root->firstChildNamed("laufdaten")) {
        renderer->renderLaufdaten(*laufdaten);
    }
    renderer->endDokument(&dokument);

    // On failure the channel's code is passed on with the message, and the fixation's finalize is
    // skipped. It is also skipped when an exception leaves this function, so finalize runs only
    // after the PDF was written.
    const int code = channel->schreibe(auftrag.dateiname, message);
    if (code != Ergebniscode::OK) {
        return code;
    }
    if (fixation) {
        fixation->finalize(state.get());
    }
    return Ergebniscode::OK;
}

} // namespace

// Clears message first, so that no text of an earlier call survives a successful run. Missing
// arguments are answered with a code before anything is created. Only the two template errors are
// caught: an unreadable text and a readable one with wrong content get different codes.
int runPrint(const PrintAuftrag& auftrag, std::string& message) {
    message.clear();
    if (auftrag.vorlage == nullptr || auftrag.printDaten == nullptr || auftrag.dateiname.empty()) {
        message = "Der Druck wurde ohne Druckvorlage, Druckdaten oder Dateinamen aufgerufen";
        return Ergebniscode::FEHLER_AUFRUF;
    }
    try {
        return print(auftrag, message);
    } catch (const TemplateReadError& e) {
        message = e.what();
        return Ergebniscode::FEHLER_VORLAGE_UNLESBAR;
    } catch (const TemplateStructureError& e) {
        message = std::string("Die Druckvorlage ist ungueltig: ") + e.what();
        return Ergebniscode::FEHLER_VORLAGE_UNGUELTIG;
    }
}

} // namespace tarq::print2
