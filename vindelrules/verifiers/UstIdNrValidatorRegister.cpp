/*
 * Builds the table that leads from a country prefix to the check of that country's VAT numbers.
 * The constructor creates one object per country, and each object names its own key. After that
 * the table is only read, so lookups need no lock. The register owns the checks and lends out
 * plain pointers.
 */
#include "vindelrules/verifiers/UstIdNrValidatorRegister.h"

#include "vindelrules/verifiers/AustriaValidator.h"
#include "vindelrules/verifiers/BelgienValidator.h"
#include "vindelrules/verifiers/BritannienValidator.h"
#include "vindelrules/verifiers/BulgarienValidator.h"
#include "vindelrules/verifiers/DaenemarkValidator.h"
#include "vindelrules/verifiers/DeutschlandValidator.h"
#include "vindelrules/verifiers/EstlandValidator.h"
#include "vindelrules/verifiers/FinnlandValidator.h"
#include "vindelrules/verifiers/FrankreichValidator.h"
#include "vindelrules/verifiers/GriechenlandValidator.h"
#include "vindelrules/verifiers/IrlandValidator.h"
#include "vindelrules/verifiers/ItalienValidator.h"
#include "vindelrules/verifiers/KroatienValidator.h"
#include "vindelrules/verifiers/LettlandValidator.h"
#include "vindelrules/verifiers/LitauenValidator.h"
#include "vindelrules/verifiers/LuxemburgValidator.h"
#include "vindelrules/verifiers/MaltaValidator.h"
#include "vindelrules/verifiers/NiederlandeValidator.h"
#include "vindelrules/verifiers/PolenValidator.h"
#include "vindelrules/verifiers/PortugalValidator.h"
#include "vindelrules/verifiers/RumaenienValidator.h"
#include "vindelrules/verifiers/SchwedenValidator.h"
#include "vindelrules/verifiers/SlowakeiValidator.h"
#include "vindelrules/verifiers/SlowenienValidator.h"
#include "vindelrules/verifiers/SpanienValidator.h"
#include "vindelrules/verifiers/TschechienValidator.h"
#include "vindelrules/verifiers/UngarnValidator.h"
#include "vindelrules/verifiers/ZypernValidator.h"

namespace vindelrules_39_0 {

// The static local is built on the first call, and the language guarantees that concurrent first
// calls wait for it. Later calls return the same object.
const UstIdNrValidatorRegister& UstIdNrValidatorRegister::getInstance() {
    static const UstIdNrValidatorRegister instanz;
    return instanz;
}

// A new country needs its header above and a line here; its key comes from the class itself. The
// order of the lines matters only if two checks name the same key.
UstIdNrValidatorRegister::UstIdNrValidatorRegister() {
    registriere(std::make_unique<AustriaValidator>());
    registriere(std::make_unique<BelgienValidator>());
    registriere(std::make_unique<BritannienValidator>());
    registriere(std::make_unique<BulgarienValidator>());
    registriere(std::make_unique<DaenemarkValidator>());
    registriere(std::make_unique<DeutschlandValidator>());
    registriere(std::make_unique<EstlandValidator>());
    registriere(std::make_unique<FinnlandValidator>());
    registriere(std::make_unique<FrankreichValidator>());
    registriere(std::make_unique<GriechenlandValidator>());
    registriere(std::make_unique<IrlandValidator>());
    registriere(std::make_unique<SlowakeiValidator>());
    registriere(std::make_unique<SpanienValidator>());
    registriere(std::make_unique<UngarnValidator>());
    registriere(std::make_unique<ItalienValidator>());
    registriere(std::make_unique<KroatienValidator>());
    registriere(std::make_unique<LettlandValidator>());
    registriere(std::make_unique<LitauenValidator>());
    registriere(std::make_unique<LuxemburgValidator>());
    registriere(std::make_unique<MaltaValidator>());
    registriere(std::make_unique<NiederlandeValidator>());
    registriere(std::make_unique<PolenValidator>());
    registriere(std::make_unique<PortugalValidator>());
    registriere(std::make_unique<RumaenienValidator>());
    registriere(std::make_unique<SchwedenValidator>());
    registriere(std::make_unique<SlowenienValidator>());
    registriere(std::make_unique<TschechienValidator>());
    registriere(std::make_unique<ZypernValidator>());
}

// Takes ownership of the check. If the key is already present, emplace keeps the earlier entry and
// the new check is destroyed without any report.
void UstIdNrValidatorRegister::registriere(std::unique_ptr<IUstIdNrValidator> validator) {
    // The key is held in a string of its own before ownership of the check passes to the map.
    std::string kuerzel = validator->getLaenderkuerzel();
    validatoren_.emplace(std::move(kuerzel), std::move(validator));
}

// The comparison is exact and case-sensitive, so "at" does not find an entry stored under "AT".
// The search adds no entry for an unknown key. The returned pointer stays owned by the register
// and must not be deleted; callers have to test it for null.
const IUstIdNrValidator* UstIdNrValidatorRegister::getValidator(const std::string& laenderkuerzel) const {
    const auto it = validatoren_.find(laenderkuerzel);
    return it == validatoren_.end() ? nullptr : it->second.get();
}

} // namespace vindelrules_39_0
