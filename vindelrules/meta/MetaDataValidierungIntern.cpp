/*
 * Answers metadata questions by turning a name into a field or container of the module and casting
 * one of its stored properties. The private lookups come in two kinds: the plain ones return null
 * for an unknown name, the strict ones throw invalid_argument, and the public methods built on
 * them inherit that difference. The constructor runs many of these lookups once per field name to
 * build the fact records, so the module's tables must be complete before it starts. Later
 * getFeldFakten and getPfadName read those records through the name index.
 */
#include "vindelrules/meta/MetaDataValidierungIntern.h"

#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace vindelrules_39_0 {

MetaDataValidierungIntern::MetaDataValidierungIntern(
    const MetaDatenartVZApp& modul, char dezimaltrenner, const std::vector<std::string>* usbIndexFeldNamen,
    int vz, const boost::posix_time::ptime* vzFuerDatumsErgaenzung, bool quelldatenart,
    const std::unordered_map<std::string, int>* maxUSB, const std::unordered_map<std::string, int>* maxZeile)
    : modul_(&modul), dezimaltrenner_(dezimaltrenner), usbIndexFeldNamen_(usbIndexFeldNamen), vz_(vz),
      vzFuerDatumsErgaenzung_(vzFuerDatumsErgaenzung), quelldatenart_(quelldatenart), maxUSB_(maxUSB),
      maxZeile_(maxZeile),
      hatIndexFelder_(boost::any_cast<bool>(modul.getWert(MetaDatenartVZApp::KEY_IndexFields))),
      feldnamenEindeutig_(boost::any_cast<bool>(modul.getWert(MetaDatenartVZApp::KEY_Feldnamen_Eindeutig))) {
    // Has to run last, since it calls this object's own lookups, which read modul_ and maxUSB_.
    // The name index is still empty at that point, so getPfadName goes by key while the records
    // are being gathered.
    baueFeldFakten();
}

void MetaDataValidierungIntern::baueFeldFakten() {
    // Every fact follows from the unique name, so the path and the unique name of a field share
    // one gathering.
    std::unordered_map<std::string, const FeldFakten*> zuUniqueName;
    // The views refer to the texts held by the fields themselves, not to copies. A name is entered
    // only after its record exists, so a name that failed for one field is tried again when
    // another field carries it.
    std::unordered_set<std::string_view> gesehen;
    std::vector<NamenIndex<FeldFakten>::Eintrag> eintraege;
    const std::vector<const MetaFeld*> felder = modul_->getAlleFelder();
    // At most two records per field: the vector never reallocates, so the pointers stay.
    fakten_.reserve(2 * felder.size());
    for (const MetaFeld* feld : felder) {
        // The path comes first, so its record is normally gathered by key and the unique name then
        // copies it through zuUniqueName.
        for (const std::string* name : {&feld->getPfadName(), &feld->getUniqueName()}) {
            if (gesehen.count(*name) != 0 || !istFeld(*name))
                continue;
            // A name whose lookups fail keeps failing in them, asked by key.
            try {
                const auto gesammelt = zuUniqueName.find(getUniqueName(*name));
                FeldFakten fakten = gesammelt != zuUniqueName.end() ? *gesammelt->second
                                                                    : feldFaktenAusSchluesseln(*name, *this);
                // The formal check asks the USB maximum of a name that is no path by the name
                // itself.
                const bool pfad = !name->empty() && name->front() == '/';
                // With 5 booked under the name itself but 1 in the record, the two answers differ,
                // so the name gets no record and getFeldFakten returns null for it. A path skips
                // this test, because its maximum is asked by its unique name, as in
                // maxUSBFuerName.
                if (!pfad && getMaxUSB(*name) != fakten.maxUsb)
                    continue;
                const FeldFakten& eingetragen = fakten_.emplace_back(std::move(fakten));
                gesehen.insert(*name);
                eintraege.emplace_back(*name, &eingetragen);
                zuUniqueName.emplace(eingetragen.uniqueName, &eingetragen);
            } catch (const std::exception&) {
            }
        }
    }
    // Built once all records are in place, because the entries hold pointers into fakten_; growing
    // that vector afterwards could leave them dangling.
    faktenZuName_ = NamenIndex<FeldFakten>(eintraege);
}

const FeldFakten* MetaDataValidierungIntern::getFeldFakten(const std::string& name) const {
    return faktenZuName_.finde(name);
}

void MetaDataValidierungIntern::setErlaubteZeichen(const ErlaubteZeichenMenge& zeichen) {
    if (&zeichen == &erlaubteZeichen_)
        return;
    erlaubteZeichen_ = zeichen;
    // Cleared first, or characters of the previous set would stay allowed. Code points past the
    // end of the bit table are found only in the full set.
    erlaubteAscii_.reset();
    for (const std::uint16_t codepoint : erlaubteZeichen_)
        if (codepoint < erlaubteAscii_.size())
            erlaubteAscii_.set(codepoint);
}

// The lookups answer what the module's "MetaFeld", "MetaFeldEindeutig",
// "MetaContainer" and "MetaRegel" keys answer, without building a parameter
// list for every question of a run.
const IMetaFeld* MetaDataValidierungIntern::feldZuName(const std::string& name) const {
    return modul_->getFeldZuName(name);
}

const IMetaFeld* MetaDataValidierungIntern::feldZuUniqueName(const std::string& uniqueName) const {
    return modul_->getFeldZuUniqueName(uniqueName);
}

const IMetaContainer* MetaDataValidierungIntern::containerZuPfad(const std::string& pfad) const {
    return modul_->getContainer(pfad);
}

const IMetaFeld& MetaDataValidierungIntern::feldStrikt(const std::string& uniqueName) const {
    const IMetaFeld* feld = feldZuUniqueName(uniqueName);
    if (feld == nullptr)
        throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
    return *feld;
}

const IMetaContainer& MetaDataValidierungIntern::containerStrikt(const std::string& pfad) const {
    const IMetaContainer* container = containerZuPfad(pfad);
    if (container == nullptr)
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    return *container;
}

// Casting to a reference avoids a copy, so the result lives only as long as the module keeps the
// property. An unset property or one of another type raises boost::bad_any_cast.
const std::string& MetaDataValidierungIntern::modulText(const std::string& schluessel) const {
    return boost::any_cast<const std::string&>(modul_->getWert(schluessel));
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return modulText(MetaDatenartVZApp::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return modulText(MetaDatenartVZApp::KEY_Datenart);
}

bool MetaDataValidierungIntern::istVZbasiert() const {
    return boost::any_cast<bool>(modul_->getWert(MetaDatenartVZApp::KEY_VZbasiert));
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return modulText(MetaDatenartVZApp::KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return modulText(MetaDatenartVZApp::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return modulText(MetaDatenartVZApp::KEY_Version);
}

// vz_ counts only for a tax-year based module; otherwise the year is a fixed 2000, whatever vz_
// holds.
int MetaDataValidierungIntern::getVZJahr() const {
    return istVZbasiert() ? vz_ : 2000;
}

// The index knows paths too, so the shortcut also requires that the record carries the asked name
// as its unique name. Other names go through the keyed lookups, where a field is tried before a
// container, and an unknown name throws from containerStrikt.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    // A field's unique name finds the path gathered with the field's facts, without a lookup by
    // key in the field's properties.
    if (const FeldFakten* fakten = faktenZuName_.finde(name); fakten != nullptr && fakten->uniqueName == name)
        return fakten->pfadName;
    const IMetaEntity* entitaet = feldZuUniqueName(name);
    if (entitaet == nullptr)
        entitaet = &containerStrikt(name);
    return boost::any_cast<const std::string&>(entitaet->getWert(MetaFeld::KEY_PfadName));
}

// A field wins over a container when a name fits both. A container has no separate unique name:
// its path comes back unchanged.
std::string MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    if (const IMetaFeld* feld = feldZuName(name))
        return boost::any_cast<const std::string&>(feld->getWert(MetaFeld::KEY_UniqueName));
    if (istContainer(name))
        return name;
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

bool MetaDataValidierungIntern::istFeld(const std::string& name) const {
    return feldZuName(name) != nullptr;
}

bool MetaDataValidierungIntern::istContainer(const std::string& pfad) const {
    return containerZuPfad(pfad) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity& feld) const {
    return boost::any_cast<const std::vector<long>&>(feld.getWert(MetaFeld::KEY_MaxIndices));
}

const std::vector<long>& MetaDataValidierungIntern::getFeldMaxIndices(const std::string& uniqueName) const {
    return getMaxIndices(feldStrikt(uniqueName));
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    return boost::any_cast<const std::vector<long>&>(
        containerStrikt(pfad).getWert(MetaContainer::KEY_MaxIndices));
}

int MetaDataValidierungIntern::getInterneNummer(const std::string& uniqueName) const {
    return boost::any_cast<int>(feldStrikt(uniqueName).getWert(MetaFeld::KEY_InterneNr));
}

bool MetaDataValidierungIntern::istFeldEindeutig(const std::string& uniqueName) const {
    return feldZuUniqueName(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::sindFeldnamenEindeutig() const {
    return feldnamenEindeutig_;
}

const std::vector<const IMetaFeld*>*
MetaDataValidierungIntern::getIndexFelder(const std::string& pfad) const {
    // The cast type must match the stored pointer type exactly, const included, as boost::any
    // converts nothing.
    return boost::any_cast<const std::vector<const IMetaFeld*>*>(
        containerStrikt(pfad).getWert(MetaContainer::KEY_IndexFields));
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& uniqueName) const {
    const IMetaFeld* feld = feldZuUniqueName(uniqueName);
    return feld != nullptr && boost::any_cast<bool>(feld->getWert(MetaFeld::KEY_IndexField));
}

bool MetaDataValidierungIntern::hatIndexFelder() const {
    return hatIndexFelder_;
}

const RtInternalIdentifierZeigerMenge&
MetaDataValidierungIntern::getReferenzierteFeldIdentifier(const std::string& regel) const {
    const MetaRegel* gefunden = modul_->getRegel(regel);
    // An unknown rule gets the empty member set, since the returned reference has to outlive the
    // call.
    return gefunden != nullptr ? gefunden->getReferenzierteFeldIdentifier() : keineIdentifier_;
}

bool MetaDataValidierungIntern::istExplizitPflicht(const std::string& name) const {
    return boost::any_cast<bool>(getFeld(name)->getWert(MetaFeld::KEY_ExplicitlyMandatory));
}

const IMetaFeld* MetaDataValidierungIntern::getFeld(const std::string& name) const {
    const IMetaFeld* feld = feldZuName(name);
    if (feld == nullptr)
        throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
    return feld;
}

// Mixes two kinds of names: for a container "/A" with the field "x" and the sub-container "/A/b"
// it returns "/A/b" and "x". Deeper levels are not visited.
std::set<std::string> MetaDataValidierungIntern::getEntitaetsNamen(const std::string& pfad) const {
    std::set<std::string> namen = getFeldNamen(pfad);
    const std::set<std::string> container = getContainerNamen(pfad);
    namen.insert(container.begin(), container.end());
    return namen;
}

// An unknown path gives an empty set instead of an exception, just like a container without
// sub-containers.
std::set<std::string> MetaDataValidierungIntern::getContainerNamen(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* container = modul_->getContainer(pfad))
        for (const MetaContainer* unter : container->getUnterContainer())
            namen.insert(unter->getPfadName());
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* container = modul_->getContainer(pfad))
        for (const MetaFeld* feld : container->getFelder())
            namen.insert(feld->getUniqueName());
    return namen;
}

// Looks the name up as it stands. A path is not mapped to its unique name here, which is why
// maxUSBFuerName does that first; a name without an entry gives KEIN_USB.
int MetaDataValidierungIntern::getMaxUSB(const std::string& name) const {
    const auto it = maxUSB_->find(name);
    return it == maxUSB_->end() ? ReservierterIndex::KEIN_USB : it->second;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return modul_->getFormatDefinition(uniqueName);
}

// A field without an entry gives 0, which a caller cannot tell from a stored 0.
int MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    const auto it = maxZeile_->find(uniqueName);
    return it == maxZeile_->end() ? 0 : it->second;
}

const SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return boost::any_cast<const SortInfo&>(modul_->getWert(MetaDatenartVZApp::KEY_SortInfo));
}

} // namespace vindelrules_39_0
