#pragma once

#include "vindelrules/interfaces/IVRValidator.h"

#include <functional>
#include <memory>
#include <mutex>

namespace vindelrules_39_0 {
class IMetaDataValidierung;
}

namespace tarq_50_2020 {

class Meta_tarq_50_2020;
class R_tarq_50_2020;

// The entry object of the module: full and partial checks of a 2020 VAT declaration, its metadata
// and its properties. The process holds one instance; checks on several threads share it.
//
// checkAll, check and getMeta first initialise the module once (metadata singleton, its
// validation provider, the rule set over it). A failed initialisation passes its exception to the
// caller and is tried again on the next call; concurrent first calls wait for the one that runs.
// After that the validator, the rule set and the metadata are only read; every check works on its
// own stack objects. getInfo answers from the fixed property table without initialising.
//
// A check runs the runtime's ValidationCommand over the rule set. With the logger's debug output
// on, the findings pass through an ErgebnisWrapper and the run is recorded as a test case, written
// when the recorder goes out of scope (also while an exception leaves the check). An exception of
// the run is logged once at error level (when enabled) and passed on unchanged; the caller turns it
// into its result code. The logger may be null (no output).
class VRValidator_tarq_50_2020 : public vindelrules_39_0::IVRValidator {
public:
    // Where the initialisation takes the module metadata from.
    using MetaZugang = std::function<vindelrules_39_0::IMetaDatenartVZApp&()>;

    // The module metadata comes from its process-wide accessor.
    VRValidator_tarq_50_2020();
    // The metadata comes from metaZugang, which must hand out a Meta_tarq_50_2020 (a different
    // type makes the initialisation fail with std::bad_cast).
    explicit VRValidator_tarq_50_2020(MetaZugang metaZugang);
    VRValidator_tarq_50_2020(const VRValidator_tarq_50_2020&) = delete;
    VRValidator_tarq_50_2020& operator=(const VRValidator_tarq_50_2020&) = delete;
    ~VRValidator_tarq_50_2020() override;

    // daten and ergebnis must not be null (std::invalid_argument, before anything runs).
    void checkAll(vindelrules_39_0::IDaten* daten,
                  const vindelrules_39_0::ApplikationsBedingungen& bedingungen,
                  vindelrules_39_0::IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& modus,
                  vindelrules_39_0::ILogger* logger) override;
    void check(vindelrules_39_0::IDaten* daten, const GeaenderteFelder& geaenderteFelder,
               const vindelrules_39_0::ApplikationsBedingungen& bedingungen,
               vindelrules_39_0::IErgebnis* ergebnis, const vindelrules_39_0::ValidierungsModus& modus,
               vindelrules_39_0::ILogger* logger) override;
    const vindelrules_39_0::IMetaDatenartVZApp& getMeta() override;
    // A key outside the property table raises std::runtime_error "Der Schlüssel wird nicht unterstützt!".
    boost::any getInfo(const std::string& schluessel) const override;

private:
    void initialisiere();

    std::once_flag initialisiert_;
    MetaZugang metaZugang_;
    Meta_tarq_50_2020* meta_ = nullptr;
    vindelrules_39_0::IMetaDataValidierung* metaDaten_ = nullptr;
    std::unique_ptr<R_tarq_50_2020> regeln_;
};

} // namespace tarq_50_2020
