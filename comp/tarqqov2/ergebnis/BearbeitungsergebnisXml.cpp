/*
 * Converts between a request's findings and the XML result document. Reading runs two queries, one
 * per record kind, and turns each row into a record by column position; failures are logged and
 * reach the caller as XmlError. Writing puts out the errors, then the hints, each up to its limit,
 * and an Erfolg element when no record was written. Both directions rest on the same two column
 * tables. The overloads taking a host context first derive switches and limits from the case and
 * the host settings, then use the same writer.
 */
#include "comp/tarqqov2/ergebnis/BearbeitungsergebnisXml.h"

#include "comp/tarqqov2/ergebnis/XmlError.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/HostFactories.h"
#include "hostiface/IEinstellungen.h"
#include "hostiface/ISteuerfall.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlStreamWriter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <vector>

namespace tarq::qov2 {

namespace {

using util::xml::XmlPath;
using util::xml::XmlResultSet;

// The children of a record element in their order; the id column differs between the lists.
constexpr std::size_t SPALTEN = 9;
// The positions are a contract with eintragAus and feld, which address the columns by number.
// Moving a name here without changing both would read and write texts under the wrong element.
constexpr std::array<const char*, SPALTEN> FEHLER_SPALTEN = {
    "Nutzdatenticket",   "Feldidentifikator", "Mehrfachzeilenindex", "LfdNrVordruck", "Untersachbereich",
    "PrivateKennnummer", "RegelName",         "FachlicheFehlerId",   "Text"};
// Differs from the error table only at position 7, so the hint's id is kept in the record's
// fachlicheFehlerId as well.
constexpr std::array<const char*, SPALTEN> HINWEIS_SPALTEN = {
    "Nutzdatenticket",   "Feldidentifikator", "Mehrfachzeilenindex", "LfdNrVordruck", "Untersachbereich",
    "PrivateKennnummer", "RegelName",         "FachlicheHinweisId",  "Text"};

// The first text goes to the log, the second into the exception; the log text can get the parser's
// details appended, the exception text stays fixed.
constexpr const char* LESEFEHLER_LOG = "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
constexpr const char* LESEFEHLER = "Fehler beim Einlesen des XML-Dokuments";

// Builds the query for one record kind: the record's path with one child per column. Children are
// added in table order, so that value i of a result row belongs to spalten[i].
XmlPath auswahl(const char* pfad, const std::array<const char*, SPALTEN>& spalten) {
    XmlPath selection(pfad, -1);
    for (const char* spalte : spalten) {
        selection.addChild(XmlPath(spalte, -1));
    }
    return selection;
}

// Relies on the constructor taking its nine texts in the order of the column tables.
RegelpruefungsEintrag eintragAus(const XmlResultSet& zeile) {
    return RegelpruefungsEintrag(zeile.getValue(0), zeile.getValue(1), zeile.getValue(2), zeile.getValue(3),
                                 zeile.getValue(4), zeile.getValue(5), zeile.getValue(6), zeile.getValue(7),
                                 zeile.getValue(8));
}

// The counterpart of eintragAus for writing: gives the text that belongs under column spalte of
// either table. The default branch serves position 8, the last one.
const std::string& feld(const RegelpruefungsEintrag& e, std::size_t spalte) {
    switch (spalte) {
    case 0:
        return e.nutzdatenticket;
    case 1:
        return e.feldidentifikator;
    case 2:
        return e.mehrfachzeilenindex;
    case 3:
        return e.lfdNrVordruck;
    case 4:
        return e.untersachbereich;
    case 5:
        return e.privateKennnummer;
    case 6:
        return e.regelName;
    case 7:
        return e.fachlicheFehlerId;
    default:
        return e.text;
    }
}

// The element names of one record kind as strings, made once.
struct EintragsNamen {
    EintragsNamen(const char* elementName, const std::array<const char*, SPALTEN>& spaltenNamen)
        : element(elementName) {
        for (std::size_t spalte = 0; spalte < SPALTEN; ++spalte) {
            spalten[spalte] = spaltenNamen[spalte];
        }
    }
    std::string element;
    std::array<std::string, SPALTEN> spalten;
};

// An error record always names its ticket ("-" for none); a hint record only when it has one.
// The record's texts that are not empty become its children, written at once.
void schreibeEintrag(util::xml::XmlStreamWriter& writer, const EintragsNamen& namen,
                     const RegelpruefungsEintrag& eintrag, bool ticketImmer) {
    // Each column adds one child at most, so the fixed array cannot overflow; anzahl counts the
    // slots in use, which are filled without gaps.
    std::array<util::xml::XmlStreamWriter::TextChild, SPALTEN> kinder;
    std::size_t anzahl = 0;
    for (std::size_t spalte = 0; spalte < SPALTEN; ++spalte) {
        const std::string& wert = feld(eintrag, spalte);
        // Only column 0 gets a placeholder. A record holding nothing but the text "x" is written
        // as an error with Nutzdatenticket "-" and Text "x", as a hint with Text alone.
        if (spalte == 0 && ticketImmer && wert.empty()) {
            kinder[anzahl++] = {namen.spalten[spalte], "-"};
        } else if (!wert.empty()) {
            kinder[anzahl++] = {namen.spalten[spalte], wert};
        }
    }
    writer.writeElementOfTextElements(namen.element, kinder.data(), anzahl);
}

// A negative max is raised to 0 before the cast, since as an unsigned number it would become huge
// and lift the limit. 5 records give 3 with max 3, 5 with max 10 and 0 with max -1.
std::size_t grenze(std::size_t anzahl, int max) {
    return std::min(anzahl, static_cast<std::size_t>(std::max(max, 0)));
}

} // namespace

// An empty document is no error: it gives a result without records, to which the caller can add.
Bearbeitungsergebnis readBearbeitungsergebnis(const std::string& dokument) {
    Bearbeitungsergebnis ergebnis;
    if (dokument.empty()) {
        return ergebnis;
    }
    // The reader takes the length as int, so a longer document is refused before the cast below
    // could distort it.
    if (dokument.size() > static_cast<std::size_t>(INT_MAX)) {
        logZeile(4, LESEFEHLER_LOG);
        throw XmlError(LESEFEHLER);
    }
    XmlPath query;
    // addQuery returns the number under which getRows later hands out the rows of this selection,
    // so the two kinds stay apart although the document is read once.
    const int fehlerAuswahl =
        query.addQuery(auswahl("/TarqBearbeiteVorgang[1]/FehlerRegelpruefung", FEHLER_SPALTEN));
    const int hinweisAuswahl = query.addQuery(auswahl("/TarqBearbeiteVorgang[1]/Hinweis", HINWEIS_SPALTEN));
    XmlResultSet gelesen;
    util::xml::readXml(gelesen, dokument.data(), static_cast<int>(dokument.size()), query, "", nullptr,
                       "UTF-8");
    // Must be checked before the rows are used: a document that could not be read ends here and
    // not as a result with missing records.
    if (gelesen.hasError()) {
        logZeile(4, LESEFEHLER_LOG);
        throw XmlError(LESEFEHLER);
    }
    // A ParseException raised while the rows are fetched or their values read becomes the same
    // XmlError as above. Records added up to then are lost with the local result, so the caller
    // gets either a complete result or an exception.
    try {
        for (const XmlResultSet& zeile : gelesen.getRows(fehlerAuswahl)) {
            ergebnis.addFehler(eintragAus(zeile));
        }
        for (const XmlResultSet& zeile : gelesen.getRows(hinweisAuswahl)) {
            ergebnis.addHinweis(eintragAus(zeile));
        }
    } catch (const XmlResultSet::ParseException& e) {
        logZeile(4, std::string(LESEFEHLER_LOG) + e.what() + e.path);
        throw XmlError(LESEFEHLER);
    }
    return ergebnis;
}

std::string writeBearbeitungsergebnis(const ErgebnisAusgabe& ausgabe, const Bearbeitungsergebnis& ergebnis) {
    std::string dokument;
    writeBearbeitungsergebnis(ausgabe, ergebnis, dokument);
    return dokument;
}

void writeBearbeitungsergebnis(const ErgebnisAusgabe& ausgabe, const Bearbeitungsergebnis& ergebnis,
                               std::string& dokument) {
    // Function-local statics are built on the first call, with thread-safe initialisation, and
    // only read afterwards, so concurrent calls can share them.
    static const EintragsNamen fehlerNamen("FehlerRegelpruefung", FEHLER_SPALTEN);
    static const EintragsNamen hinweisNamen("Hinweis", HINWEIS_SPALTEN);
    // The caller's text keeps its room from document to document (the service hands in one kept
    // per thread).
    dokument.clear();
    util::xml::XmlStreamWriter writer(&dokument, "UTF-8", true);
    writer.setDefaultNamespace(BEARBEITUNGSERGEBNIS_NAMESPACE);
    writer.writeStartDocument();
    writer.writeStartElement("TarqBearbeiteVorgang");
    // Counts the records written, not those present; it stays 0 when errors are switched off, and
    // the choice of Erfolg below depends on it.
    std::size_t fehler = 0;
    if (ausgabe.fehler) {
        fehler = grenze(ergebnis.getAnzahlFehler(), ausgabe.maxFehler);
        for (std::size_t i = 0; i < fehler; ++i) {
            schreibeEintrag(writer, fehlerNamen, ergebnis.getFehler(i), true);
        }
    }
    std::size_t hinweise = 0;
    if (ausgabe.hinweise) {
        hinweise = grenze(ergebnis.getAnzahlHinweise(), ausgabe.maxHinweise);
        for (std::size_t i = 0; i < hinweise; ++i) {
            schreibeEintrag(writer, hinweisNamen, ergebnis.getHinweis(i), false);
        }
    }
    // With 3 errors present but maxFehler 0, and no hints written, both counts are 0 and the
    // document gets an Erfolg element.
    if (fehler == 0 && hinweise == 0) {
        // One of the two texts is enough: with only a Telenummer, Erfolg has that single child.
        // Without the switch, or with both texts empty, the element is written empty.
        const bool mitAngaben = ausgabe.erfolgsangaben &&
                                !(ergebnis.getTelenummer().empty() && ergebnis.getOrdnungsbegriff().empty());
        if (mitAngaben) {
            writer.writeStartElement("Erfolg");
            writer.writeTextElementIfNotEmpty("Telenummer", ergebnis.getTelenummer());
            writer.writeTextElementIfNotEmpty("Ordnungsbegriff", ergebnis.getOrdnungsbegriff());
            writer.writeEndElement();
        } else {
            writer.writeEmptyElement("Erfolg");
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

} // namespace tarq::qov2

namespace tarq::qov2 {

namespace {

// The host's limit under the key; the default when it is not found, and for a negative value.
int grenzeAusEinstellung(const plugin2::iface::IEinstellungen* einstellungen, const char* key) {
    // The value is used only after the host reported the key as found, so whatever a failed call
    // leaves in it has no effect.
    int wert = STANDARD_MAX_EINTRAEGE;
    if (einstellungen == nullptr ||
        einstellungen->getInt(key, wert) != plugin2::iface::EINSTELLUNG_GEFUNDEN) {
        return STANDARD_MAX_EINTRAEGE;
    }
    // 0 is kept as a valid limit and suppresses the records of that kind.
    return wert < 0 ? STANDARD_MAX_EINTRAEGE : wert;
}

ErgebnisAusgabe ausgabeFuer(plugin2::iface::HostContext* hostContext,
                            const plugin2::iface::ISteuerfall& steuerfall) {
    const plugin2::iface::IEinstellungen* einstellungen = nullptr;
    // Without a settings factory the pointer stays null and both limits take their default.
    if (const auto factory = plugin2::iface::hostFactory<plugin2::iface::FACTORY_EINSTELLUNGEN>()) {
        einstellungen = factory(hostContext);
    }
    ErgebnisAusgabe ausgabe;
    ausgabe.fehler = steuerfall.liefereFehler();
    ausgabe.hinweise = steuerfall.liefereHinweise();
    // Either kind of success details is enough to switch them on; the writer does not tell the two
    // apart.
    ausgabe.erfolgsangaben = steuerfall.liefereErfolgsangabenA() || steuerfall.liefereErfolgsangabenB();
    ausgabe.maxFehler = grenzeAusEinstellung(einstellungen, plugin2::iface::EINSTELLUNG_MAX_FEHLER);
    ausgabe.maxHinweise = grenzeAusEinstellung(einstellungen, plugin2::iface::EINSTELLUNG_MAX_HINWEISE);
    return ausgabe;
}

} // namespace

std::string writeBearbeitungsergebnis(plugin2::iface::HostContext* hostContext,
                                      const plugin2::iface::ISteuerfall& steuerfall,
                                      const Bearbeitungsergebnis& ergebnis) {
    return writeBearbeitungsergebnis(ausgabeFuer(hostContext, steuerfall), ergebnis);
}

// Replaces the previous content of dokument; the switches and limits are determined anew on each
// call.
void writeBearbeitungsergebnis(plugin2::iface::HostContext* hostContext,
                               const plugin2::iface::ISteuerfall& steuerfall,
                               const Bearbeitungsergebnis& ergebnis, std::string& dokument) {
    writeBearbeitungsergebnis(ausgabeFuer(hostContext, steuerfall), ergebnis, dokument);
}

} // namespace tarq::qov2
