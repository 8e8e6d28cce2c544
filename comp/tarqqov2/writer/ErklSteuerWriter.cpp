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

// The form of the Vorsatz items among the values.
constexpr const char* VORSATZ_VORDRUCK = "Vorsatzdat";

// The version of a Jahressteuererklaerung whose block has none: the one the header check accepts.
constexpr const char* JAHRESSTEUERERKLAERUNG_VERSION = "2";

// One Vordruck of the output: the fields of one Untersachbereich and form instance. Groups are
// ordered by Untersachbereich, then the form's position in the module's form list, then the
// form instance; the name takes no part in the order.
// The occurrences whose Untersachbereich could not be read form groups of their own by its text,
// after all others: written with that text in the Kz, they read back as the same occurrences with
// the same text, which the header checks report again.
struct Gruppe {
    int usb;
    std::size_t position;
    std::string name;
    int lfdNr;
    // The text of an unreadable Untersachbereich (never empty), else empty.
    std::string ungueltigerUsb;
    bool operator<(const Gruppe& other) const {
        const bool ungueltig = !ungueltigerUsb.empty();
        const bool andererUngueltig = !other.ungueltigerUsb.empty();
        return std::tie(ungueltig, usb, ungueltigerUsb, position, lfdNr) <
               std::tie(andererUngueltig, other.usb, other.ungueltigerUsb, other.position, other.lfdNr);
    }
};
// A field of a group with its metadata, looked up once for grouping and writing, and its value
// (empty for an occurrence with an unreadable Untersachbereich, whose value the reader dropped).
struct GruppenFeld {
    const QOVIdentifier* identifier;
    const IMetaFeld* feld;
    const std::string* wert;
};
using Gruppen = std::map<Gruppe, std::vector<GruppenFeld>>;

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

// The metadata of the field the identifier names: the field of its last segment, and only when
// the identifier's path is that field's PfadName. A field read under a number the metadata does
// not know keeps that number as its path ("x/y/3004401", "/3004401"); written by its last segment
// alone it would come back as a known field with a value the input never gave it.
const IMetaFeld& feldMeta(const Ausgabe& a, const QOVIdentifier& identifier) {
    const boost::any antwort =
        a.meta.getWertParams(ModulSchluessel::KEY_MetaFeld, {boost::any(getLetztesSegment(identifier))});
    const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
    if (feld != nullptr && *feld != nullptr) {
        const auto* pfad = boost::any_cast<std::string>(&(*feld)->getWert(FeldSchluessel::KEY_PfadName));
        if (pfad != nullptr && *pfad == identifier.getName()) {
            return **feld;
        }
    }
    throw std::runtime_error("Metainformationen für Feld " + zitiert(identifier) + " nicht gefunden");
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

// A Vorsatz item that is a declaration field is written only when the block holds it: read back,
// an element or attribute always written would give the field an empty value, which the formal
// check refuses (feldLeer), where the block had none. An empty value the block holds is written.
void writeVorsatzAttribut(const Ausgabe& a, const char* name, const std::string& wert) {
    if (a.block.hasWert(vorsatzIdentifier(name))) {
        a.xml.writeAttribute(name, wert);
    }
}

void writeVorsatzElement(const Ausgabe& a, const char* name, const std::string& wert) {
    if (a.block.hasWert(vorsatzIdentifier(name))) {
        a.xml.writeTextElement(a.ns, name, wert);
    }
}

// The return-transmission request, when the block has one: the header checks judge a block of
// version 2 by it, so a text without it would fail them where the block read passed.
void writeRueckuebermittlung(const Ausgabe& a) {
    const QOVErklDaten& b = a.block;
    if (b.getBescheid().empty() && b.getArtRueckuebermittlung().empty() &&
        b.getSchluesselRueckuebermittlung().empty() && b.getAdresseRueckuebermittlung().empty()) {
        return;
    }
    const bool leer = b.getArtRueckuebermittlung().empty() && b.getSchluesselRueckuebermittlung().empty() &&
                      b.getAdresseRueckuebermittlung().empty();
    if (leer) {
        a.xml.writeEmptyElement(a.ns, "Rueckuebermittlung");
        a.xml.writeAttribute("bescheid", b.getBescheid());
        return;
    }
    a.xml.writeStartElement(a.ns, "Rueckuebermittlung");
    a.xml.writeAttribute("bescheid", b.getBescheid());
    a.xml.writeTextElementIfNotEmpty(a.ns, "ArtRueckuebermittlung", b.getArtRueckuebermittlung());
    a.xml.writeTextElementIfNotEmpty(a.ns, "SchluesselRueckuebermittlung",
                                     b.getSchluesselRueckuebermittlung());
    a.xml.writeTextElementIfNotEmpty(a.ns, "AdresseRueckuebermittlung", b.getAdresseRueckuebermittlung());
    a.xml.writeEndElement();
}

// Erstelldatum and Erstellzeit: the block's texts when it has an Erstelldatum, which must begin
// with a timestamp; else the current local date and time as eight and six digits. The block's
// texts are written as held, not as the timestamp read from them: a text the formal check
// refuses ("1015", " 20210315") would otherwise come back as one it accepts.
void writeErstellung(const Ausgabe& a) {
    const QOVErklDaten& b = a.block;
    util::TarqDate zeitpunkt;
    if (!b.getErstelldatum().empty()) {
        const std::string text = b.getErstelldatum() + b.getErstellzeit();
        if (!beginntMitZahl(text) || !util::parseTimestamp(text, zeitpunkt)) {
            throw std::runtime_error(
                "Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden");
        }
        a.xml.writeTextElement(a.ns, "Erstelldatum", b.getErstelldatum());
        writeVorsatzElement(a, "Erstellzeit", b.getErstellzeit());
        return;
    }
    char datum[40];
    char zeit[40];
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", zeitpunkt.getYear(), zeitpunkt.getMonth(),
                  zeitpunkt.getDay());
    std::snprintf(zeit, sizeof zeit, "%02d%02d%02d", zeitpunkt.getHour(), zeitpunkt.getMinute(),
                  zeitpunkt.getSecond());
    a.xml.writeTextElement(a.ns, "Erstelldatum", datum);
    a.xml.writeTextElement(a.ns, "Erstellzeit", zeit);
}

void writeVorsatz(const Ausgabe& a) {
    const QOVErklDaten& b = a.block;
    a.xml.writeStartElement(a.ns, "Vorsatz");
    writeVorsatzAttribut(a, "ordNrArt", b.getOrdNrArt());
    writeVorsatzAttribut(a, "unterfallart", b.getUnterfallart());
    writeVorsatzAttribut(a, "vorgang", b.getVorgang());
    writeVorsatzElement(a, "StNr", b.getStNr());
    writeVorsatzElement(a, "ID", b.getID());
    writeVorsatzElement(a, "IDEhefrau", b.getIDEhefrau());
    writeVorsatzElement(a, "Zeitraum", b.getZeitraum());
    writeErstellung(a);
    writeVorsatzElement(a, "AbsName", b.getAbsName());
    writeVorsatzElement(a, "AbsStr", b.getAbsStr());
    writeVorsatzElement(a, "AbsPlz", b.getAbsPlz());
    writeVorsatzElement(a, "AbsOrt", b.getAbsOrt());
    // Not declaration fields: an empty element reads back as the empty text the block had.
    a.xml.writeTextElement(a.ns, "Copyright", b.getCopyright());
    a.xml.writeTextElement(a.ns, "TeleNummer", b.getTeleNummer());
    writeRueckuebermittlung(a);
    a.xml.writeEndElement();
}

// Whether the Vorsatz element carries the occurrence: one of its declaration fields on the form
// instance 1, row 1, without Untersachbereich.
bool imVorsatzElement(const QOVIdentifier& identifier) {
    static constexpr const char* elemente[] = {
#define VORSATZ_FELD(name, element) element,
#include "comp/tarqqov2/daten/VorsatzFelder.def"
    };
    const std::string name = getLetztesSegment(identifier);
    for (const char* element : elemente) {
        if (name == element) {
            return identifier == vorsatzIdentifier(name);
        }
    }
    return false;
}

// The first segment of a field path ("USt2A" of "/USt2A/Ber_Erkl/3000601").
std::string vordruckVon(const std::string& pfad) {
    const std::size_t ende = pfad.find('/', 1);
    return ende == std::string::npos ? pfad.substr(pfad.empty() ? 0 : 1) : pfad.substr(1, ende - 1);
}

// Whether the field is filled by the processing and so not written ("TransientField").
bool istTransient(const IMetaFeld& feld, const QOVIdentifier& identifier) {
    const boost::any& transient = feld.getWert(FeldSchluessel::KEY_TransientField);
    if (transient.empty()) {
        throw std::runtime_error("Nutzdatenfeld-Kennzeichen für Feld " + zitiert(identifier) +
                                 " nicht gefunden");
    }
    return boost::any_cast<bool>(transient);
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
    const auto ordne = [&](const QOVIdentifier& identifier, const std::string& wert,
                           const std::string& ungueltigerUsb) {
        const std::vector<int>& indices = identifier.getIndices();
        if (indices.size() != 2) {
            throw std::runtime_error("IIdentifier indices Größe != 2!");
        }
        const IMetaFeld& feld = feldMeta(a, identifier);
        // The identifier's path is the field's PfadName.
        const std::string vordruck = vordruckVon(identifier.getName());
        const auto position = positionen.find(vordruck);
        if (position == positionen.end()) {
            throw std::runtime_error("Vordruck " + vordruck + " für Feld " + zitiert(identifier) +
                                     " nicht gefunden");
        }
        const auto umbenannt = a.vordruckNamen.find(vordruck);
        if (umbenannt != a.vordruckNamen.end() && umbenannt->second.empty()) {
            // The Vorsatz form is left out because the Vorsatz element carries its fields; an
            // occurrence it cannot carry (another row, an Untersachbereich) would be lost.
            if (vordruck == VORSATZ_VORDRUCK && !imVorsatzElement(identifier) &&
                !istTransient(feld, identifier)) {
                throw std::runtime_error("Feld " + zitiert(identifier) + " lfdNr " +
                                         util::toString(indices[0]) + " Index " + util::toString(indices[1]) +
                                         " kann im Vorsatz nicht geschrieben werden");
            }
            return;
        }
        const std::string& name = umbenannt != a.vordruckNamen.end() ? umbenannt->second : vordruck;
        gruppen[Gruppe{identifier.getUsb(), position->second, name, indices[0], ungueltigerUsb}].push_back(
            {&identifier, &feld, &wert});
    };
    for (const auto& [identifier, wert] : a.block.getWerte()) {
        ordne(identifier, wert, std::string());
    }
    static const std::string ohneWert;
    for (const auto& [identifier, text] : a.block.getUngueltigeUsbs()) {
        ordne(identifier, ohneWert, text);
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

void writeFelder(const Ausgabe& a, const Gruppe& gruppe, const std::vector<GruppenFeld>& felder) {
    for (const auto& [identifier, feld, wert] : felder) {
        if (istTransient(*feld, *identifier)) {
            continue;
        }
        std::string index = util::toString(identifier->getIndices()[1]);
        if (index.size() == 1) {
            index = "0" + index;
        }
        const bool mitUsb = gruppe.usb != KEIN_USB || !gruppe.ungueltigerUsb.empty();
        if (mitUsb) {
            a.xml.writeStartElement(a.ns, "Feld");
        } else {
            a.xml.writeEmptyElement(a.ns, "Feld");
        }
        a.xml.writeAttribute("format", formatKennzeichen(*feld));
        a.xml.writeAttribute("index", index);
        a.xml.writeAttribute("nr", getLetztesSegment(*identifier));
        a.xml.writeAttribute("wert", *wert);
        if (mitUsb) {
            a.xml.writeEmptyElement(a.ns, "Kz");
            // An Untersachbereich given as -2 is written as such: read back it is the same
            // occurrence again, not one with an unreadable Untersachbereich.
            const int usb = gruppe.usb == QOVIdentifier::EXPLIZIT_KEIN_USB ? KEIN_USB : gruppe.usb;
            a.xml.writeAttribute("usb",
                                 gruppe.ungueltigerUsb.empty() ? util::toString(usb) : gruppe.ungueltigerUsb);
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
        const std::string& version = a.block.getVersionsnummerDatensatz();
        a.xml.writeAttribute("version", version.empty() ? JAHRESSTEUERERKLAERUNG_VERSION : version);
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
