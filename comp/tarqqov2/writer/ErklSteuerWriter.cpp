#include "comp/tarqqov2/writer/ErklSteuerWriter.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <boost/any.hpp>

#include "comp/tarqqov2/daten/QOVNutzdatenListe.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "comp/tarqqov2/services/SchemaVersion.h"
#include "hostiface/Ergebniscodes.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IProgress.h"
#include "util/Convert.h"
#include "util/TarqDate.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

namespace tarq::qov2 {

namespace {

namespace iface = plugin2::iface;
using util::xml::XmlStreamWriter;
using vindelrules_39_0::IMetaContainer;
using vindelrules_39_0::IMetaDatenartVZApp;
using vindelrules_39_0::IMetaFeld;
using vindelrules_39_0::ReservierterIndex::KEIN_USB;
using ModulSchluessel = vindelrules_39_0::MetaDatenartVZAppSchluessel;
using FeldSchluessel = vindelrules_39_0::MetaFeldSchluessel;
using ContainerSchluessel = vindelrules_39_0::MetaContainerSchluessel;

// The Jahressteuererklaerung always carries this version, whatever the block read had.
constexpr const char* JAHRESSTEUERERKLAERUNG_VERSION = "1";

// One Vordruck of the output: the fields of one Untersachbereich and form instance. Groups are
// ordered by Untersachbereich, then the form's position in the module's form list, then the
// form instance; the name takes no part in the order.
struct Gruppe {
    int usb;
    std::size_t position;
    std::string name;
    int lfdNr;
    bool operator<(const Gruppe& other) const {
        return std::tie(usb, position, lfdNr) < std::tie(other.usb, other.position, other.lfdNr);
    }
};
using Gruppen = std::map<Gruppe, std::vector<const QOVIdentifier*>>;

// What the parts of one write share.
struct Ausgabe {
    XmlStreamWriter& xml;
    const std::string ns;
    iface::HostContext* context;
    const QOVErklDaten& block;
    const IMetaDatenartVZApp& meta;
    const VordruckNamen& vordruckNamen;
};

std::string zitiert(const QOVIdentifier& identifier) {
    return "\"" + identifier.getName() + "\"";
}

const IMetaFeld& feldMeta(const Ausgabe& a, const QOVIdentifier& identifier) {
    const boost::any antwort =
        a.meta.getWertParams(ModulSchluessel::KEY_MetaFeld, {boost::any(getLetztesSegment(identifier))});
    const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    if (feld == nullptr || *feld == nullptr) {
        throw std::runtime_error("Metainformationen für Feld " + zitiert(identifier) + " nicht gefunden");
    }
    return **feld;
}

// Whether the text begins (after blanks) with a number that the timestamp reading can take; a
// text that does not would be read as the date 0000-00-00.
bool beginntMitZahl(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// Erstelldatum and Erstellzeit as eight and six digits: the block's when it has an
// Erstelldatum, else the current local date and time.
std::pair<std::string, std::string> erstellung(const QOVErklDaten& block) {
    util::TarqDate zeitpunkt;
    if (!block.getErstelldatum().empty()) {
        const std::string text = block.getErstelldatum() + block.getErstellzeit();
        if (!beginntMitZahl(text) || !util::parseTimestamp(text, zeitpunkt)) {
            throw std::runtime_error(
                "Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
        }
    }
    char datum[40];
    char zeit[40];
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", zeitpunkt.getYear(), zeitpunkt.getMonth(),
                  zeitpunkt.getDay());
    std::snprintf(zeit, sizeof zeit, "%02d%02d%02d", zeitpunkt.getHour(), zeitpunkt.getMinute(),
                  zeitpunkt.getSecond());
    return {datum, zeit};
}

void writeVorsatz(const Ausgabe& a) {
    const QOVErklDaten& b = a.block;
    a.xml.writeStartElement(a.ns, "Vorsatz");
    a.xml.writeAttribute("ordNrArt", b.getOrdNrArt());
    a.xml.writeAttribute("unterfallart", b.getUnterfallart());
    a.xml.writeAttribute("vorgang", b.getVorgang());
    a.xml.writeTextElementIfNotEmpty(a.ns, "StNr", b.getStNr());
    a.xml.writeTextElementIfNotEmpty(a.ns, "ID", b.getID());
    a.xml.writeTextElementIfNotEmpty(a.ns, "IDEhefrau", b.getIDEhefrau());
    a.xml.writeTextElement(a.ns, "Zeitraum", b.getZeitraum());
    const auto [datum, zeit] = erstellung(b);
    a.xml.writeTextElement(a.ns, "Erstelldatum", datum);
    a.xml.writeTextElement(a.ns, "Erstellzeit", zeit);
    a.xml.writeTextElement(a.ns, "AbsName", b.getAbsName());
    a.xml.writeTextElement(a.ns, "AbsStr", b.getAbsStr());
    a.xml.writeTextElement(a.ns, "AbsPlz", b.getAbsPlz());
    a.xml.writeTextElement(a.ns, "AbsOrt", b.getAbsOrt());
    a.xml.writeTextElement(a.ns, "Copyright", b.getCopyright());
    a.xml.writeTextElement(a.ns, "TeleNummer", b.getTeleNummer());
    a.xml.writeEndElement();
}

// The first segment of a field path ("USt2A" of "/USt2A/Ber_Erkl/3000601").
std::string vordruckVon(const std::string& pfad) {
    const std::size_t ende = pfad.find('/', 1);
    return ende == std::string::npos ? pfad.substr(pfad.empty() ? 0 : 1) : pfad.substr(1, ende - 1);
}

Gruppen gruppiere(const Ausgabe& a) {
    // The module's forms with their positions; a name that occurs twice keeps its first one.
    std::map<std::string, std::size_t> positionen;
    const boost::any& liste = a.meta.getWert(ModulSchluessel::KEY_ContainerListe);
    if (!liste.empty()) {
        const auto& vordrucke = boost::any_cast<const std::vector<const IMetaContainer*>&>(liste);
        for (std::size_t i = 0; i < vordrucke.size(); ++i) {
            const boost::any& name = vordrucke[i]->getWert(ContainerSchluessel::KEY_Name);
            positionen.emplace(name.empty() ? std::string() : boost::any_cast<std::string>(name), i);
        }
    }

    Gruppen gruppen;
    for (const auto& [identifier, wert] : a.block.getWerte()) {
        const std::vector<int>& indices = identifier.getIndices();
        if (indices.size() != 2) {
            throw std::runtime_error("IIdentifier indices Größe != 2!");
        }
        const IMetaFeld& feld = feldMeta(a, identifier);
        const std::string vordruck =
            vordruckVon(boost::any_cast<std::string>(feld.getWert(FeldSchluessel::KEY_PfadName)));
        const auto position = positionen.find(vordruck);
        if (position == positionen.end()) {
            throw std::runtime_error("Vordruck " + vordruck + " für Feld " + zitiert(identifier) +
                                     " nicht gefunden");
        }
        const auto umbenannt = a.vordruckNamen.find(vordruck);
        if (umbenannt != a.vordruckNamen.end() && umbenannt->second.empty()) {
            continue;
        }
        const std::string& name = umbenannt != a.vordruckNamen.end() ? umbenannt->second : vordruck;
        gruppen[Gruppe{identifier.getUsb(), position->second, name, indices[0]}].push_back(&identifier);
    }
    return gruppen;
}

std::string formatKennzeichen(const IMetaFeld& feld) {
    const boost::any& wert = feld.getWert(FeldSchluessel::KEY_FormatKennzeichen);
    if (wert.empty()) {
        return "C";
    }
    const std::string text = boost::any_cast<std::string>(wert);
    return text.size() > 1 ? text.substr(0, 1) : text;
}

void writeFelder(const Ausgabe& a, const Gruppe& gruppe, const std::vector<const QOVIdentifier*>& felder) {
    for (const QOVIdentifier* identifier : felder) {
        const IMetaFeld& feld = feldMeta(a, *identifier);
        const boost::any& transient = feld.getWert(FeldSchluessel::KEY_TransientField);
        if (transient.empty()) {
            throw std::runtime_error("Nutzdatenfeld-Kennzeichen für Feld " + zitiert(*identifier) +
                                     " nicht gefunden");
        }
        if (boost::any_cast<bool>(transient)) {
            continue;
        }
        std::string index = util::toString(identifier->getIndices()[1]);
        if (index.size() == 1) {
            index = "0" + index;
        }
        const bool mitUsb = gruppe.usb != KEIN_USB;
        if (mitUsb) {
            a.xml.writeStartElement(a.ns, "Feld");
        } else {
            a.xml.writeEmptyElement(a.ns, "Feld");
        }
        a.xml.writeAttribute("format", formatKennzeichen(feld));
        a.xml.writeAttribute("index", index);
        a.xml.writeAttribute("nr", getLetztesSegment(*identifier));
        a.xml.writeAttribute("wert", a.block.getWert(*identifier));
        if (mitUsb) {
            a.xml.writeEmptyElement(a.ns, "Kz");
            a.xml.writeAttribute("usb", util::toString(gruppe.usb));
            a.xml.writeEndElement();
        }
    }
}

void writeVordrucke(const Ausgabe& a) {
    const Gruppen gruppen = gruppiere(a);
    const int anzahl = static_cast<int>(gruppen.size());
    const auto factory = iface::hostFactory<iface::FACTORY_PROGRESS>();
    const std::unique_ptr<iface::IProgress> progress = factory != nullptr ? factory(a.context) : nullptr;
    int geschrieben = 0;
    for (const auto& [gruppe, felder] : gruppen) {
        if (progress) {
            progress->report(iface::PHASE_WRITING_NDS, geschrieben, anzahl);
        }
        a.xml.writeStartElement(a.ns, "Vordruck");
        a.xml.writeAttribute("lfdNr", util::toString(gruppe.lfdNr));
        a.xml.writeAttribute("name", gruppe.name);
        writeFelder(a, gruppe, felder);
        a.xml.writeEndElement();
        ++geschrieben;
    }
    if (progress) {
        progress->report(iface::PHASE_WRITING_NDS, anzahl, anzahl);
    }
}

int writeJahressteuererklaerung(const Ausgabe& a) {
    try {
        a.xml.writeStartElement(a.ns, "Jahressteuererklaerung");
        a.xml.writeAttribute("version", JAHRESSTEUERERKLAERUNG_VERSION);
        writeVorsatz(a);
        writeVordrucke(a);
        a.xml.writeEndElement();
    } catch (const std::exception& e) {
        logZeile(4, "Fehler beim Schreiben der NDS-XML: ", e.what());
        return Ergebniscode::NDS_SCHREIBFEHLER;
    }
    return Ergebniscode::OK;
}

} // namespace

void writeNutzdatenHeader(iface::HostContext* context, const QOVErklDaten* block, XmlStreamWriter& writer) {
    const std::string ns = getSchemaNamespace(context);
    writer.writeStartElement(ns, "NutzdatenHeader");
    writer.writeAttribute("version", block->getNutzdatenHeaderVersion());
    writer.writeTextElement(ns, "NutzdatenTicket", block->getNutzdatenTicket());
    writer.writeStartElement(ns, "Empfaenger");
    writer.writeAttribute("id", block->getEmpfaengerId());
    writer.writeCharacters(block->getEmpfaenger());
    writer.writeEndElement();
    if (!block->getProduktName().empty() || !block->getProduktVersion().empty()) {
        writer.writeStartElement(ns, "Hersteller");
        writer.writeTextElementIfNotEmpty(ns, "ProduktName", block->getProduktName());
        writer.writeTextElementIfNotEmpty(ns, "ProduktVersion", block->getProduktVersion());
        writer.writeEndElement();
    }
    writer.writeTextElementIfNotEmpty(ns, "DatenLieferant", block->getDatenLieferant());
    if (!block->getZusatzInfos().empty()) {
        writer.writeStartElement(ns, "Zusatz");
        for (const std::string& info : block->getZusatzInfos()) {
            writer.writeTextElement(ns, "Info", info);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

int writeNdsXml(iface::HostContext* context, iface::IProcessingRequest* request,
                const IMetaDatenartVZApp* meta, const VordruckNamen& vordruckNamen) {
    const auto* liste = dynamic_cast<const QOVNutzdatenListe*>(request->getNutzdaten());
    if (liste == nullptr) {
        logZeile(4, "Nutzdatenliste entspricht nicht dem richtigen Typ");
        return Ergebniscode::ALLGEMEINER_FEHLER;
    }
    if (liste->size() != 1) {
        logZeile(4, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
        return Ergebniscode::ALLGEMEINER_FEHLER;
    }
    const QOVErklDaten& block = liste->at(0);

    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    // Every element is in the default namespace, which counts as declared: the text carries
    // neither an xmlns attribute nor a prefix.
    const std::string ns = getSchemaNamespace(context);
    writer.setDefaultNamespace(ns);
    writer.setDefaultNamespaceWritten(true);
    try {
        writer.writeStartElement(ns, "Nutzdatenblock");
        writeNutzdatenHeader(context, &block, writer);
        writer.writeStartElement(ns, "Nutzdaten");
    } catch (const util::xml::XmlStreamWriterException& e) {
        // For instance a header text with a character XML 1.0 does not allow.
        logZeile(4, "Fehler beim Schreiben der NDS-XML: ", e.what());
        return Ergebniscode::NDS_SCHREIBFEHLER;
    }
    const int code = writeJahressteuererklaerung(Ausgabe{writer, ns, context, block, *meta, vordruckNamen});
    if (code != Ergebniscode::OK) {
        return code;
    }
    writer.writeEndDocument();
    request->setNdsXml(text);
    return Ergebniscode::OK;
}

} // namespace tarq::qov2
