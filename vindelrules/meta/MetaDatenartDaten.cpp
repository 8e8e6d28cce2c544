/*
 * Builds the descriptor in one step: the text arguments, taken by value, are moved into the
 * members, and the single text of field references is parsed into a set of identifiers. After the
 * constructor returns, the members are read through the getters of the header.
 */
#include "vindelrules/meta/MetaDatenartDaten.h"

#include "vindelrules/identifiers/FeldReferenzListe.h"

#include <utility>
#include <vector>

namespace vindelrules_39_0 {

MetaDatenartDaten::MetaDatenartDaten(std::string datenart, std::string langName, int vz,
                                     std::string appVersion, std::string version, std::string branchUrsprung,
                                     bool vzBasiert, bool vXMLRootGroupLevelAsRoot,
                                     std::string vXMLRootElementName,
                                     std::string vXMLSchemaSpecificationVersion, std::string dvlNamespace,
                                     std::string anhaengeVersion, std::string anhaengeNamespace,
                                     char dezimaltrenner, const std::string& referenzierteQuellfelder)
    : datenart_(std::move(datenart)), langName_(std::move(langName)), vz_(vz),
      appVersion_(std::move(appVersion)), version_(std::move(version)),
      branchUrsprung_(std::move(branchUrsprung)), vzBasiert_(vzBasiert), dezimaltrenner_(dezimaltrenner),
      vXMLRootGroupLevelAsRoot_(vXMLRootGroupLevelAsRoot),
      vXMLRootElementName_(std::move(vXMLRootElementName)),
      vXMLSchemaSpecificationVersion_(std::move(vXMLSchemaSpecificationVersion)),
      dvlNamespace_(std::move(dvlNamespace)), anhaengeVersion_(std::move(anhaengeVersion)),
      anhaengeNamespace_(std::move(anhaengeNamespace)) {
    // The parser fills a vector, and the range insert then sorts the entries and drops equal ones,
    // so a field referenced twice is held once. If the parser throws, no descriptor comes into
    // being.
    std::vector<RtInternalIdentifier> felder;
    leseFeldReferenzListeIntern(referenzierteQuellfelder, felder);
    referenzierteQuellfelder_.insert(felder.begin(), felder.end());
}

} // namespace vindelrules_39_0
