#pragma once

#include "vindelrules/interfaces/IFeldtypVordefiniert.h"

namespace vindelrules_39_0 {

// Verifier of the Einheitswert-Aktenzeichen, the file number of an assessed unit
// value: 12 to 18 digits naming state and tax office, with a check digit of the
// state's procedure. The display form is the state's grouping of the digits,
// followed by "@" and the two-letter state code. The state tables are built when
// the module is loaded.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    static const EWAzVerifier& getInstance();

    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    // Display form to stored form. Raises std::invalid_argument without reference
    // data and for a state code that the host or the state table does not know.
    KonvertierungsErgebnis convert(const std::string& wert,
                                   const IDefdatenSteuernummer* defdaten) const override;
    // Stored form to display form without separators, "@" and code.
    KonvertierungsErgebnis convertBack(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace vindelrules_39_0
