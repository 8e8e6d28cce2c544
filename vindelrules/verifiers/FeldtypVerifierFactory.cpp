/*
 * Maps a type name to the shared verifier that handles it, by running through comparisons
 * generated from the type list in Feldtypen.def. Callers get the common interface and need not
 * know the concrete class.
 */
#include "vindelrules/verifiers/FeldtypVerifierFactory.h"

#include "vindelrules/verifiers/BICVerifier.h"
#include "vindelrules/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "vindelrules/verifiers/BundessteuernummerVerifier.h"
#include "vindelrules/verifiers/DatumMMJJVerifier.h"
#include "vindelrules/verifiers/DatumTTMMJJVerifier.h"
#include "vindelrules/verifiers/DeutscheUStIdNrVerifier.h"
#include "vindelrules/verifiers/EMailVerifier.h"
#include "vindelrules/verifiers/EWAzVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselNumerischVerifier.h"
#include "vindelrules/verifiers/FAMKASchluesselVerifier.h"
#include "vindelrules/verifiers/IBANVerifier.h"
#include "vindelrules/verifiers/IdNrVerifier.h"
#include "vindelrules/verifiers/LaenderkuerzelVerifier.h"
#include "vindelrules/verifiers/RegistrierungsnummerVerifier.h"
#include "vindelrules/verifiers/SteuernummerVerifier.h"
#include "vindelrules/verifiers/UStIdNrVerifier.h"
#include "vindelrules/verifiers/VerfahrenskennungVerifier.h"

#include <stdexcept>

namespace vindelrules_39_0 {

const IFeldtypVordefiniert& getFeldtypVerifier(const std::string& typName) {
// Each list entry becomes one if statement, so the first matching name wins. A listed class needs
// its header included above and a static getInstance whose object outlives the call, as only a
// reference is returned. fehlerName is not used in this expansion.
#define FELDTYP(name, klasse, fehlerName)                                                                    \
    if (typName == name) {                                                                                   \
        return klasse::getInstance();                                                                        \
    }
#include "vindelrules/verifiers/Feldtypen.def"
#undef FELDTYP
    // Reached only when no entry matched.
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

} // namespace vindelrules_39_0
