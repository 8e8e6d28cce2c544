#include "tarq_50_2020/rules/ControllerZugriff.h"

#include "vindelrules/run/MainValidatorController.h"

#include <stdexcept>

namespace tarq_50_2020 {

vindelrules_39_0::MainValidatorController& hauptController(vindelrules_39_0::RuntimeController& ctx) {
    auto* haupt = dynamic_cast<vindelrules_39_0::MainValidatorController*>(&ctx);
    if (haupt == nullptr)
        throw std::invalid_argument("Regelrumpf ohne MainValidatorController aufgerufen: der Controller "
                                    "eines Regelrumpfs muss der MainValidatorController des Laufs sein.");
    return *haupt;
}

} // namespace tarq_50_2020
