#pragma once

#include "vindelrules/formats/Konvertierungsart.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace vindelrules_39_0 {

class IMetaFeld;

// Brings a value from the representation of a source field into that of a target field,
// converting it on the way by a conversion kind. One subclass per group of source field types,
// each with one process-wide instance (wertTransformationFuer) that holds only the constant set
// of kinds it accepts, kept here in the base; any number of threads may convert at once.
//
// The fields' properties are read through IMetaEntity::getWert with their exact types ("Feldtyp",
// "Name", "Format", "WertWahr", "WertFalsch" text; "MaxLaenge", "Nachkommastellen",
// "MaxNachkommastellen" int; "DezimalTrenner" char): a value of another type raises
// boost::bad_any_cast, an undeclared key the metadata's SchluesselNichtDefiniertException.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;
    WertTransformation(const WertTransformation&) = delete;
    WertTransformation& operator=(const WertTransformation&) = delete;

    // The public entry: KONSTANTE_ZUORDNUNG answers the request's constant, whatever the class;
    // any other kind is checked by pruefeArt (with the source's "Name") and then converted by
    // transformiereWert. The result is not checked against the target.
    std::string transformiere(const std::string& wert, const KonvertierungsInformation& info,
                              const IMetaFeld& quelle, const IMetaFeld& ziel) const;

    // The type-specific conversion of a kind from erlaubteArten.
    virtual std::string transformiereWert(const std::string& wert, const KonvertierungsInformation& info,
                                          const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
    // The kinds the class accepts, fixed at construction.
    const std::set<int>& erlaubteArten() const { return arten; }

    // Throws std::runtime_error "Die Konvertierungsart '<name>' wird fuer das Feld '<feldName>'
    // nicht unterstuetzt" and a line feed when the kind is not in erlaubteArten.
    void pruefeArt(int art, const std::string& feldName) const;

protected:
    // A class that names no further kinds accepts KONSTANTE_ZUORDNUNG and NONE.
    WertTransformation();
    explicit WertTransformation(std::set<int> erlaubt) : arten(std::move(erlaubt)) {}
    // KONSTANTE_ZUORDNUNG, NONE and the given kinds.
    static std::set<int> grundartenUnd(std::initializer_list<int> weitere);

    static const std::string& textWert(const IMetaFeld& feld, const std::string& schluessel);
    static int intWert(const IMetaFeld& feld, const std::string& schluessel);
    static char zeichenWert(const IMetaFeld& feld, const std::string& schluessel);

private:
    const std::set<int> arten;
};

} // namespace vindelrules_39_0
