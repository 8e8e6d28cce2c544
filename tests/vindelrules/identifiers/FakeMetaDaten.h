#pragma once

#include "tests/vindelrules/support/Fakes.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

struct FakeMetaDatenFeld {
    std::string pfad;
    std::vector<long> maxIndices;
};

// A metadata provider that knows a few fields by unique name and path; every
// other question gets a neutral answer.
class FakeMetaDaten : public test::FelderMetaDaten<FakeMetaDatenFeld> {
public:
    using Feld = FakeMetaDatenFeld;

    const std::string& getPfadName(const std::string& name) const override { return felder.at(name).pfad; }
    const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const override {
        const auto it = felder.find(uniqueName);
        if (it == felder.end())
            throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
        return it->second.maxIndices;
    }
    bool istFeldEindeutig(const std::string& name) const override { return istFeld(name); }
};

} // namespace vindelrules_39_0
