#pragma once

#include "vindelrules/identifiers/FeldReferenzListe.h"

#include <map>
#include <vector>

namespace vindelrules_39_0 {

class IMetaDatenartVZApp;
class IVRValidator;
class Zuordnungsregel;

// The rows a mapping rule works on: the target row, and per group key the
// source rows of that group.
struct ZeilenInfo {
    int zielzeile = 0;
    std::map<int, std::vector<int>> zeilenJeGruppe;

    std::size_t anzahl() const { return zeilenJeGruppe.size(); }
};

// The mapping rules of a source data kind, supplied by its rule module. The
// rules, metadata and validator live as long as the provider.
class IZuordnungsRegelwerk {
public:
    virtual ~IZuordnungsRegelwerk() = default;
    virtual ZeilenInfo ermittleZeilen(int regelId, const FeldWerte& quellwerte,
                                      const FeldWerte& zielwerte) const = 0;
    // Borrowed rules, in the order in which they are evaluated.
    virtual void getRegeln(std::vector<const Zuordnungsregel*>& regeln) const = 0;
    virtual const IMetaDatenartVZApp* getQuellMetadaten() const = 0;
    virtual IVRValidator* getValidator() const = 0;
};

} // namespace vindelrules_39_0
