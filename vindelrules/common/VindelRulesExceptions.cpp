/*
 * Builds the runtime's exceptions: the message goes to the standard base class, the details are
 * kept beside it for the handler.
 */
#include "vindelrules/common/VindelRulesExceptions.h"

#include <utility>

namespace vindelrules_39_0 {

VindelRulesException::VindelRulesException(std::string anwendung, std::string version, std::string datenart,
                                           const std::string& meldung)
    : std::runtime_error(meldung), anwendung_(std::move(anwendung)), version_(std::move(version)),
      datenart_(std::move(datenart)) {}

// The key goes both into the message and, unchanged, into the member, so a handler need not parse
// the text.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const MetaEntity* entitaet)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(schluessel), entitaet_(entitaet) {}

} // namespace vindelrules_39_0
