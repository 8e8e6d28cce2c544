/*
 * Holds the fixed properties of one source data kind as plain values, set once by the constructor
 * and read through const getters. The class owns copies of all its texts, so it does not depend on
 * the caller's arguments afterwards. Texts and the set of referenced fields are handed out by
 * reference, small values by copy.
 */
#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <set>
#include <string>

namespace vindelrules_39_0 {

// The module descriptor of a source data kind built together with a mapping
// rule provider (the other way of building module metadata). Immutable.
class MetaDatenartDaten {
public:
    // referenzierteQuellfelder: field references "path[i,j,...]" separated by
    // ";" (empty: none); a bad index throws boost::bad_lexical_cast.
    MetaDatenartDaten(std::string datenart, std::string langName, int vz, std::string appVersion,
                      std::string version, std::string branchUrsprung, bool vzBasiert,
                      bool vXMLRootGroupLevelAsRoot, std::string vXMLRootElementName,
                      std::string vXMLSchemaSpecificationVersion, std::string dvlNamespace,
                      std::string anhaengeVersion, std::string anhaengeNamespace, char dezimaltrenner,
                      const std::string& referenzierteQuellfelder);

    // The text getters return references into this object, so a caller that needs a text for
    // longer than the descriptor lives must copy it.
    const std::string& getDatenart() const { return datenart_; }
    const std::string& getLangName() const { return langName_; }
    int getVZ() const { return vz_; }
    const std::string& getAppVersion() const { return appVersion_; }
    const std::string& getVersion() const { return version_; }
    const std::string& getBranchUrsprung() const { return branchUrsprung_; }
    bool istVZbasiert() const { return vzBasiert_; }
    char getDezimaltrenner() const { return dezimaltrenner_; }
    bool getVXMLRootGroupLevelAsRoot() const { return vXMLRootGroupLevelAsRoot_; }
    const std::string& getVXMLRootElementName() const { return vXMLRootElementName_; }
    const std::string& getVXMLSchemaSpecificationVersion() const { return vXMLSchemaSpecificationVersion_; }
    const std::string& getDVLNamespace() const { return dvlNamespace_; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
    const std::string& getAnhaengeNamespace() const { return anhaengeNamespace_; }
    // Sorted by the ordering of RtInternalIdentifier and free of duplicates; the order in the
    // constructor's text is lost. The set is empty when that text named no fields.
    const std::set<RtInternalIdentifier>& getReferenzierteQuellfelder() const {
        return referenzierteQuellfelder_;
    }

private:
    // Members are initialised in the order of declaration, which the constructor's initialiser
    // list follows; keep both in step when adding one.
    std::string datenart_;
    std::string langName_;
    int vz_;
    std::string appVersion_;
    std::string version_;
    std::string branchUrsprung_;
    bool vzBasiert_;
    char dezimaltrenner_;
    bool vXMLRootGroupLevelAsRoot_;
    std::string vXMLRootElementName_;
    std::string vXMLSchemaSpecificationVersion_;
    std::string dvlNamespace_;
    std::string anhaengeVersion_;
    std::string anhaengeNamespace_;
    // Starts empty and is filled in the constructor body, since the references must be parsed
    // first.
    std::set<RtInternalIdentifier> referenzierteQuellfelder_;
};

} // namespace vindelrules_39_0
