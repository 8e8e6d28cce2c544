#pragma once

#include "vindelrules/interfaces/SortInfo.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/unordered_set.hpp>

#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

struct FeldFakten;
class IFormatDefinition;
class IMetaEntity;
class IMetaFeld;
class RtInternalIdentifier;

// The characters allowed in field values, as 16-bit code points. Only ever
// asked for membership.
using ErlaubteZeichenMenge = boost::unordered_set<std::uint16_t>;
// The members of such a set below 128, one bit a code point: the characters of most values,
// answered without a hash lookup.
using ErlaubteAsciiZeichen = std::bitset<128>;

// Borrowed internal identifiers, ordered by address.
using RtInternalIdentifierZeigerMenge = std::set<const RtInternalIdentifier*>;

// The metadata provider of a run: everything a check needs to know about the
// data kind. Read-only (and shared by every run) once setErlaubteZeichen has
// been called. Lookups by unique name accept what getUniqueName answers.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // Replaces the set by a copy of the argument (nothing when it is the own set).
    virtual void setErlaubteZeichen(const ErlaubteZeichenMenge& zeichen) = 0;
    virtual const ErlaubteZeichenMenge& getErlaubteZeichen() const = 0;
    // Names of the Untersachbereich index fields; empty when the module has none.
    virtual const std::vector<std::string>& getUSBIndexFeldNamen() const = 0;
    // The instant with which partial dates are completed.
    virtual const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The tax year when the module is tax-year based, else 2000.
    virtual int getVZJahr() const = 0;
    // Path of a field given by unique name, else of a container given by path;
    // invalid_argument "Container <...> in Regelmenge nicht definiert" otherwise.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    // Unique name of a field given by path or unique name; a container path
    // unchanged; invalid_argument "Feld <...> in Regelmenge nicht definiert" otherwise.
    virtual std::string getUniqueName(const std::string& name) const = 0;
    virtual bool istFeld(const std::string& name) const = 0;
    virtual bool istContainer(const std::string& pfad) const = 0;
    // "MaxIndices": one entry per index position, the largest number of occurrences.
    virtual const std::vector<long>& getMaxIndices(const IMetaEntity& feld) const = 0;
    virtual const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const = 0;
    virtual const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const = 0;
    // The field's internal number (its position in the module's field table).
    virtual int getInterneNummer(const std::string& uniqueName) const = 0;
    // True for a source data kind; selects the reworded formal message texts.
    virtual bool istQuelldatenart() const = 0;
    virtual bool istFeldEindeutig(const std::string& uniqueName) const = 0;
    // The module setting "Feldnamen_Eindeutig".
    virtual bool sindFeldnamenEindeutig() const = 0;
    // The container's index fields, the first naming the group's index field.
    virtual const std::vector<const IMetaFeld*>* getIndexFelder(const std::string& pfad) const = 0;
    // False for a name it does not know.
    virtual bool istIndexFeld(const std::string& uniqueName) const = 0;
    virtual bool hatIndexFelder() const = 0;
    // The rule's referenced fields; one shared empty set for an unknown rule.
    virtual const RtInternalIdentifierZeigerMenge&
    getReferenzierteFeldIdentifier(const std::string& regel) const = 0;
    virtual bool istExplizitPflicht(const std::string& name) const = 0;
    // invalid_argument "The set of fields does not contain <...>." for an unknown name.
    virtual const IMetaFeld* getFeld(const std::string& name) const = 0;
    // Fields' unique names and sub-containers' paths of a container; empty when
    // the path names no container.
    virtual std::set<std::string> getEntitaetsNamen(const std::string& pfad) const = 0;
    virtual std::set<std::string> getContainerNamen(const std::string& pfad) const = 0;
    virtual std::set<std::string> getFeldNamen(const std::string& pfad) const = 0;
    // ReservierterIndex::KEIN_USB for a name without USB and for unknown names.
    virtual int getMaxUSB(const std::string& name) const = 0;
    // Not owned; null for names it does not know.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    // The field's largest row; 0 for names it does not know.
    virtual int getMaxZeile(const std::string& uniqueName) const = 0;
    virtual const SortInfo& getSortInfo() const = 0;
    // The ASCII members of getErlaubteZeichen, kept in step with the set by the provider; null
    // when it keeps no such table.
    virtual const ErlaubteAsciiZeichen* getErlaubteAsciiZeichen() const { return nullptr; }
    // The record of typed facts of the field the name names (by path or by unique name), built
    // once with the metadata; null when the provider keeps no such record for the name (and
    // always for a name that names no field): the caller then asks the keyed lookups.
    virtual const FeldFakten* getFeldFakten(const std::string& name) const {
        (void)name;
        return nullptr;
    }
};

} // namespace vindelrules_39_0
