#include "tarq_50_2020/rules/ControllerZugriff.h"

#include "vindelrules/run/MainValidatorController.h"

#include <stdexcept>
#include <typeinfo>

namespace tarq_50_2020 {

vindelrules_39_0::MainValidatorController& hauptController(vindelrules_39_0::RuntimeController& ctx) {
    // The run's controller is a MainValidatorController itself: a type test instead of the search
    // of dynamic_cast, once per rule run. A controller of a derived type takes the cast.
    if (typeid(ctx) == typeid(vindelrules_39_0::MainValidatorController))
        return static_cast<vindelrules_39_0::MainValidatorController&>(ctx);
    auto* haupt = dynamic_cast<vindelrules_39_0::MainValidatorController*>(&ctx);
    if (haupt == nullptr)
        throw std::invalid_argument("Regelrumpf ohne MainValidatorController aufgerufen: der Controller "
                                    "eines Regelrumpfs muss der MainValidatorController des Laufs sein.");
    return *haupt;
}

} // namespace tarq_50_2020
