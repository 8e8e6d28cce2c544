/*
 * Classifies result codes and folds the codes of successive steps into the weightiest one.
 */
#include "comp/tarqqov2/ergebnis/ResultCodes.h"

namespace tarq::qov2 {

bool isContinueCode(int code) {
    return code == Ergebniscode::OK || code == Ergebniscode::FEHLER_GEFUNDEN ||
           code == Ergebniscode::NUR_HINWEISE;
}

int mergeResultCode(int merged, int neu) {
    switch (merged) {
    case Ergebniscode::OK:
        return neu;
    case Ergebniscode::NUR_HINWEISE:
        // NUR_HINWEISE followed by OK stays; FEHLER_GEFUNDEN or a stopping code replaces it.
        return neu != Ergebniscode::OK ? neu : merged;
    case Ergebniscode::FEHLER_GEFUNDEN:
        return neu == Ergebniscode::OK || neu == Ergebniscode::NUR_HINWEISE ? merged : neu;
    default:
        return merged;
    }
}

} // namespace tarq::qov2
