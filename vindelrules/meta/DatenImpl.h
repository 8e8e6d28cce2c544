#pragma once

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"

#include <map>
#include <string>

namespace vindelrules_39_0 {

// The runtime's own data set (empty on construction), for checks and results
// that it builds without a caller's data: values by occurrence in identifier
// order; a second value for a stored occurrence is ignored.
class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    DatenImpl() = default;
    std::string getWert(const IIdentifier& identifier) const override;
    // "/[usb]/" and the name's segments with their indices, for example
    // /[5]/A[1]/B[2]/C[3]; a middle segment shows its index only when the name
    // has as many segments as the identifier has indices.
    std::string getPfadName(const IIdentifier& identifier) const override;
    IDatenIterator* createIterator() const override;
    void addWert(const IIdentifier& identifier, std::string wert) override;

    const Werte& getWerte() const { return werte; }

private:
    Werte werte;
};

// Walks a DatenImpl in identifier order; the data must outlive it.
class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl& daten);
    bool hasNext() const override { return position != ende; }
    void next() override { ++position; }
    const IIdentifier& getIdentifier() const override { return position->first; }
    std::string getWert() const override { return daten->getWert(position->first); }

private:
    DatenImpl::Werte::const_iterator position;
    DatenImpl::Werte::const_iterator ende;
    const DatenImpl* daten;
};

} // namespace vindelrules_39_0
