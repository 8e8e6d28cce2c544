#pragma once

#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"

#include <string>

namespace tarq::plugin2::iface {
class HostContext;
class ISteuerfall;
} // namespace tarq::plugin2::iface

// The result document "TarqBearbeiteVorgang" in both directions.
namespace tarq::qov2 {

// The namespace of the document's root element.
inline constexpr const char* BEARBEITUNGSERGEBNIS_NAMESPACE =
    "http://tarq.local/TarqXML/1.0/TarqBearbeiteVorgang";
// The record limit used when the host sets none.
inline constexpr int STANDARD_MAX_EINTRAEGE = 20;

// The error and hint lists of the document; nothing else of it is read. An empty document gives
// an empty result. An unreadable one is logged and raises XmlError "Fehler beim Einlesen des
// XML-Dokuments".
Bearbeitungsergebnis readBearbeitungsergebnis(const std::string& dokument);

// What the document shows of a result: which lists the tax case wants, how many records of
// each at most, and whether the success element carries the Telenummer and Ordnungsbegriff.
struct ErgebnisAusgabe {
    bool fehler = false;
    bool hinweise = false;
    bool erfolgsangaben = false;
    int maxFehler = STANDARD_MAX_EINTRAEGE;
    int maxHinweise = STANDARD_MAX_EINTRAEGE;
};

std::string writeBearbeitungsergebnis(const ErgebnisAusgabe& ausgabe, const Bearbeitungsergebnis& ergebnis);
// The same document in place of what dokument held, in its storage when that suffices.
void writeBearbeitungsergebnis(const ErgebnisAusgabe& ausgabe, const Bearbeitungsergebnis& ergebnis,
                               std::string& dokument);

// The same with the tax case's flags and the host's limits (settings of factory 1).
std::string writeBearbeitungsergebnis(plugin2::iface::HostContext* hostContext,
                                      const plugin2::iface::ISteuerfall& steuerfall,
                                      const Bearbeitungsergebnis& ergebnis);
void writeBearbeitungsergebnis(plugin2::iface::HostContext* hostContext,
                               const plugin2::iface::ISteuerfall& steuerfall,
                               const Bearbeitungsergebnis& ergebnis, std::string& dokument);

} // namespace tarq::qov2
