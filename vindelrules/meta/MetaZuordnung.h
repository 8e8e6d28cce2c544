#pragma once

#include "vindelrules/interfaces/IIdentifier.h"
#include "vindelrules/meta/IMetaZuordnung.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

// Identifiers owned by whoever holds the list.
using EigeneIdentifier = std::vector<std::unique_ptr<IIdentifier>>;

// Target occurrences with the value suggested for them.
struct Zielvorschlag {
    EigeneIdentifier ziele;
    std::string wert;
};

// The key values: "Quelleinheit" the source occurrences, "Zieleinheit" the
// targets with their values, both pointing to the identifiers that the object
// owns; "BenutzerEntscheidet" and "GruppenIDFuerNaechsteFreie" (the group, a
// row, that the suggestion belongs to).
using ZuordnungsQuelleinheit = std::vector<const IIdentifier*>;
using ZuordnungsZieleinheit = std::vector<std::pair<std::vector<IIdentifier*>, std::string>>;

// One suggestion of a field mapping. It owns every identifier of its lists and
// deletes them with itself. Immutable.
class MetaZuordnung : public IMetaZuordnung, public MetaZuordnungSchluessel {
public:
    MetaZuordnung(EigeneIdentifier quellen, std::vector<Zielvorschlag> ziele, bool benutzerEntscheidet,
                  long gruppe);
    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    const std::set<std::string>& getSchluessel() const override { return eigenschaften.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override {
        return eigenschaften.getWert(schluessel);
    }

    const EigeneIdentifier& getQuellen() const { return quellen; }
    const std::vector<Zielvorschlag>& getZiele() const { return ziele; }
    bool istBenutzerEntscheidet() const { return benutzerEntscheidet; }
    long getGruppe() const { return gruppe; }

private:
    EigeneIdentifier quellen;
    std::vector<Zielvorschlag> ziele;
    bool benutzerEntscheidet;
    long gruppe;
    MetaEntity eigenschaften;
};

// Copies of the identifiers (IIdentifier::clone).
EigeneIdentifier kopiere(const EigeneIdentifier& identifier);

} // namespace vindelrules_39_0
