#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/meta/Eintragsgruppe.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class Auswertungseinheit;
class IMetaDatenartVZApp;
class IZuordnungsRegelwerk;

// How the rows of a source list are mapped (Zuordnungsregel::getWiederholungsarten).
namespace Wiederholungsart {
inline constexpr int EINMAL = 0;            // one result for the first row
inline constexpr int JE_ZEILE = 1;          // one result per row
inline constexpr int WIE_GESCHRIEBEN = 2;   // the sources as written, the first row computed
inline constexpr int NUR_ERSTE_EINHEIT = 3; // only in the unit with the smallest first row
inline constexpr int SUMME = 4;             // one result summing every row
} // namespace Wiederholungsart

// One field mapping of a source data kind: source lists (each a list of
// source fields), per group key one entry group for each source list, and per
// source list its repetition kind and the index position that carries its row.
// Owns its identifiers. Immutable once the source metadata is set.
class Zuordnungsregel {
public:
    // quelllistenTexte and the two target texts are reference lists
    // ("path[i,j];..."). runtime_error when the repetition kinds, the row
    // positions or a group key's entry groups do not give one entry per source
    // list; a bad index throws boost::bad_lexical_cast.
    Zuordnungsregel(int id, const std::vector<std::string>& quelllistenTexte,
                    std::map<int, std::vector<Eintragsgruppe>> eintragsgruppen,
                    const IMetaDatenartVZApp* zielMetadaten, const std::string& benoetigteZielfelder1,
                    const std::string& benoetigteZielfelder2, bool zielwerteKopieren,
                    std::vector<int> wiederholungsarten, std::vector<int> zeilenPositionen);
    Zuordnungsregel(const Zuordnungsregel&) = delete;
    Zuordnungsregel& operator=(const Zuordnungsregel&) = delete;
    virtual ~Zuordnungsregel();

    void setQuellMetadaten(const IMetaDatenartVZApp* meta) { quellMetadaten = meta; }

    // One unit per group key that the provider answers rows for; none when it
    // answers none. runtime_error for a group key without entry groups and when
    // a metadata side is missing.
    std::vector<Auswertungseinheit> werteAus(const FeldWerte& quellwerte, const FeldWerte& zielwerte,
                                             const IZuordnungsRegelwerk& regelwerk) const;

    // Whether a non-empty source list holds a field of one of the names.
    bool referenziertFeld(const std::set<std::string>& namen) const;

    int getId() const { return id; }
    const std::vector<std::vector<RtInternalIdentifier>>& getQuelllisten() const { return quelllisten; }
    const std::map<int, std::vector<Eintragsgruppe>>& getEintragsgruppen() const { return eintragsgruppen; }
    const IMetaDatenartVZApp* getQuellMetadaten() const { return quellMetadaten; }
    const IMetaDatenartVZApp* getZielMetadaten() const { return zielMetadaten; }
    const std::vector<std::unique_ptr<RtExternalIdentifier>>& getBenoetigteZielfelder1() const {
        return benoetigte1;
    }
    const std::vector<std::unique_ptr<RtExternalIdentifier>>& getBenoetigteZielfelder2() const {
        return benoetigte2;
    }
    bool sollZielwerteKopieren() const { return zielwerteKopieren; }
    const std::vector<int>& getWiederholungsarten() const { return wiederholungsarten; }
    const std::vector<int>& getZeilenPositionen() const { return zeilenPositionen; }

private:
    int id;
    std::vector<std::vector<RtInternalIdentifier>> quelllisten;
    std::map<int, std::vector<Eintragsgruppe>> eintragsgruppen;
    const IMetaDatenartVZApp* quellMetadaten = nullptr;
    const IMetaDatenartVZApp* zielMetadaten;
    std::vector<std::unique_ptr<RtExternalIdentifier>> benoetigte1;
    std::vector<std::unique_ptr<RtExternalIdentifier>> benoetigte2;
    bool zielwerteKopieren;
    std::vector<int> wiederholungsarten;
    std::vector<int> zeilenPositionen;
};

} // namespace vindelrules_39_0
