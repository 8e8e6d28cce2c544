#pragma once

#include "vindelrules/formats/Konvertierungsart.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/meta/IfCondition.h"
#include "vindelrules/meta/MetaZuordnung.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;

// One entry of a field mapping: the target fields that receive a source value,
// how the value is converted, and when the entry applies. An index -1 in a
// target's indices marks the position of the target row. Immutable.
class Zuordnungseintrag {
public:
    // The empty entry that ends a generated table: no targets, no conversion,
    // not set.
    Zuordnungseintrag();
    // zielText: the targets as a reference list ("path[i,j];..."); a bad index
    // throws boost::bad_lexical_cast.
    Zuordnungseintrag(const std::string& zielText, KonvertierungsInformation konvertierung,
                      bool negativAlsNull, bool fehlerIgnorieren, IfCondition bedingung,
                      bool nurBeiAenderung);
    virtual ~Zuordnungseintrag() = default;
    Zuordnungseintrag(const Zuordnungseintrag&) = default;
    Zuordnungseintrag& operator=(const Zuordnungseintrag&) = default;

    // The value for the targets: empty for an empty source value or when the
    // condition does not hold; cut to the target's "MaxLaenge" characters with
    // nurKuerzen; otherwise converted by the source field ("WertTransformation").
    // A failing conversion gives the empty value with fehlerIgnorieren and
    // passes on otherwise. runtime_error for an entry without targets and for a
    // target or source field that the metadata does not know.
    std::string zielwert(const EigeneIdentifier& quellen, const IMetaDatenartVZApp& quellMeta,
                         const IMetaDatenartVZApp& zielMeta, const std::string& quellwert,
                         bool nurKuerzen) const;

    const std::vector<RtInternalIdentifier>& getZiele() const { return ziele; }
    const KonvertierungsInformation& getKonvertierung() const { return konvertierung; }
    bool istGesetzt() const { return gesetzt; }
    bool istNegativAlsNull() const { return negativAlsNull; }
    bool istFehlerIgnorieren() const { return fehlerIgnorieren; }
    const IfCondition& getBedingung() const { return bedingung; }
    bool istNurBeiAenderung() const { return nurBeiAenderung; }

private:
    std::vector<RtInternalIdentifier> ziele;
    KonvertierungsInformation konvertierung;
    bool gesetzt;
    bool negativAlsNull;
    bool fehlerIgnorieren;
    IfCondition bedingung;
    bool nurBeiAenderung;
};

} // namespace vindelrules_39_0
