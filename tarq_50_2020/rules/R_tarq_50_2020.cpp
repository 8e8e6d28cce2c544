/*
 * Looks the tax year up in the module's validation metadata on each call.
 */
#include "tarq_50_2020/rules/R_tarq_50_2020.h"

#include "tarq_50_2020/Meta_tarq_50_2020.h"

namespace tarq_50_2020 {

const std::string& R_tarq_50_2020::steuerjahr() const {
    return meta_->getMetaDataValidierung().getVZ();
}

} // namespace tarq_50_2020
