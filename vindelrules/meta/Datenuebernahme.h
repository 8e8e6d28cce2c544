#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/interfaces/IMetaEntity.h"
#include "vindelrules/meta/IMetaZuordnung.h"

#include <boost/any.hpp>

#include <map>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IDaten;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
class IMetaDatenartVZApp;
class IZuordnungsRegelwerk;

// Field values of a caller by occurrence (the messages call the type
// "std::map<PIIdentifier, std::string>"); the identifiers are borrowed.
using IdentifierWerte = std::map<const IIdentifier*, std::string>;

// The answer of the take-over keys: per rule (or per taken-over value) one
// list of suggestions. The caller owns the MetaZuordnung objects (see
// loescheUebernahmeAntwort).
using UebernahmeAntwort = std::vector<std::vector<const IMetaZuordnung*>>;

// The data take-over of the module metadata: the keys that fill a declaration
// from a source declaration by field mappings, that name the target fields a
// mapping needs, and that take the values of an earlier declaration over as
// they are. Stateless: the one instance is created when the module is loaded
// and serves every caller and thread. The full check of a source declaration
// runs with the load-time mode and empty conditions of
// WertuebertragungsVorgaben. Parameter checks run in a fixed
// order and the first failure raises runtime_error with its message; a
// parameter that must not be empty must not hold a null pointer either.
class Datenuebernahme {
public:
    static const Datenuebernahme& instanz();

    // "ZuordnungEinfuelldaten": [source values, target values] (IdentifierWerte
    // by value). Both are checked against their data kinds, then every rule
    // that refers to a source field is evaluated. On an error nothing is
    // left allocated.
    UebernahmeAntwort werteEinfuelldatenAus(const IZuordnungsRegelwerk& regelwerk,
                                            const MetaParameter& parameter) const;

    // "ZuordnungBenoetigteZielFelder": [IDaten*, IErgebnis*, optionally ILogger*].
    // Runs the source kind's full check; with value errors of its own the
    // answer is true and ziel unchanged. Otherwise adds the required target
    // fields of every rule that refers to a field of the declaration (they
    // stay the rules'), true when there was such a rule.
    bool ermittleBenoetigteZielFelder(const IZuordnungsRegelwerk& regelwerk, const MetaParameter& parameter,
                                      IdentifierMenge& ziel) const;
    // The keyed answer: the set when ermittleBenoetigteZielFelder is true, else empty.
    boost::any benoetigteZielFelder(const IZuordnungsRegelwerk& regelwerk,
                                    const MetaParameter& parameter) const;

    // "EinfuelldatenAusVorjahr": [IDaten*, IdentifierWerte* (not used),
    // const IDefdatenSteuernummer*, IdentifierWerte* for the refused values].
    UebernahmeAntwort einfuelldatenAusVorjahr(const IMetaDatenartVZApp& app, const IMetaDataValidierung& meta,
                                              const MetaParameter& parameter) const;
    // "DatenuebernahmeInnerhalbVonVZ": [IDaten*, const IDefdatenSteuernummer*,
    // IdentifierWerte* for the refused values].
    UebernahmeAntwort datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& app,
                                                    const IMetaDataValidierung& meta,
                                                    const MetaParameter& parameter) const;

    // One suggestion (group 1, copies of the occurrence as source and target)
    // per value that can be taken over; the others go to abgelehnt (an
    // occurrence already there keeps its text; the keys are the data's own
    // identifiers).
    UebernahmeAntwort uebernimmDaten(const IDaten& daten, const IMetaDatenartVZApp& app,
                                     const IMetaDataValidierung& meta, IdentifierWerte& abgelehnt,
                                     const IDefdatenSteuernummer* defdaten) const;
    // True when the data kind has no such field, the field's check refuses the
    // value (a runtime_error; other errors pass on), the indices do not fit the
    // field's "MaxIndices" or the Untersachbereich does not fit the form's.
    bool istNichtUebernehmbar(const IIdentifier& identifier, const std::string& wert,
                              const IMetaDatenartVZApp& app, const IMetaDataValidierung& meta,
                              const IDefdatenSteuernummer* defdaten) const;

private:
    Datenuebernahme() = default;
};

// Deletes the suggestions of an answer and empties it.
void loescheUebernahmeAntwort(UebernahmeAntwort& antwort);

} // namespace vindelrules_39_0
