#pragma once

#include "vindelrules/interfaces/IFeldtypVordefiniert.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vindelrules_39_0 {

class IFormatierung;
class Pattern;

// Verifier of German tax numbers. The stored form has 13 digits (tax office,
// a 0, district, distinguishing number, check digit); the display form is the
// number as the state writes it, followed by "@" and the two-digit prefix. The
// formats, check-digit procedures and forbidden patterns of the states come from
// the host's reference data on every call.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    static const SteuernummerVerifier& getInstance();

    SteuernummerVerifier();
    ~SteuernummerVerifier() override;

    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    // Display form with "@" and prefix to stored form.
    KonvertierungsErgebnis convert(const std::string& wert,
                                   const IDefdatenSteuernummer* defdaten) const override;
    // Stored form to display form with "@" and prefix.
    KonvertierungsErgebnis convertBack(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const override;

    // The checks of a stored number against the reference data: the value must
    // match muster, whose groups 1 and 2 (if any) give the tax office; bekannt
    // says whether the host knows that office. Raises std::runtime_error only
    // for broken reference data (a forbidden pattern that does not compile, a
    // factor list of the wrong length, more summands than factors).
    static int pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                                  const Pattern& muster, bool bekannt);

    // The compiled display pattern of a state's format, compiled once per
    // distinct pattern text and kept.
    const Pattern* getMuster(const IFormatierung& format) const;

    // The message of a conversion for an error id: the invalid-number text for
    // the ids of this verifier, else empty.
    static std::string meldung(int fehlerId);

private:
    mutable std::mutex musterMutex_;
    mutable std::map<std::string, std::unique_ptr<Pattern>> musterCache_;
};

} // namespace vindelrules_39_0
