#include "ust/entry/VRValidatorZugang.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"
#include "tarq_50_2020/ModulEigenschaften.h"
#include "vindelrules/common/VindelRulesExceptions.h"

namespace tarq::ust {

namespace {

// The 2020 module as far as it stands without its rule set: module properties and metadata
// from the generated tables. A check raises ValidatorException, which the validation step
// turns into its internal-error code; the rule module's validator takes this class's place in
// getVRValidator when the rule set is built.
class TabellenValidator : public vindelrules_39_0::IVRValidator {
public:
    void checkAll(vindelrules_39_0::IDaten*, const vindelrules_39_0::ApplikationsBedingungen&,
                  vindelrules_39_0::IErgebnis*, const vindelrules_39_0::ValidierungsModus&,
                  vindelrules_39_0::ILogger*) override {
        keineRegeln();
    }
    void check(vindelrules_39_0::IDaten*, const GeaenderteFelder&,
               const vindelrules_39_0::ApplikationsBedingungen&, vindelrules_39_0::IErgebnis*,
               const vindelrules_39_0::ValidierungsModus&, vindelrules_39_0::ILogger*) override {
        keineRegeln();
    }
    const vindelrules_39_0::IMetaDatenartVZApp& getMeta() override {
        return tarq_50_2020::getMeta_tarq_50_2020();
    }
    boost::any getInfo(const std::string& schluessel) const override {
        return tarq_50_2020::modulEigenschaft(schluessel);
    }

private:
    [[noreturn]] static void keineRegeln() {
        throw vindelrules_39_0::ValidatorException("USt", "2.2", "50",
                                                   "Der Regelsatz des Moduls ist nicht eingebaut.");
    }
};

} // namespace

vindelrules_39_0::IVRValidator& getVRValidator() {
    static TabellenValidator validator;
    return validator;
}

} // namespace tarq::ust
