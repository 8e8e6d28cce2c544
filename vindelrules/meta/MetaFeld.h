#pragma once

#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaContainer.h"
#include "vindelrules/interfaces/IMetaFeld.h"
#include "vindelrules/meta/MetaEntity.h"
#include "vindelrules/meta/MetaSchluessel.h"
#include "vindelrules/meta/MetaTabellen.h"

#include <boost/any.hpp>
#include <boost/thread/once.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

class MetaDatenartVZApp;

// What the single-value check ("Validierung") answers, held in a boost::any, for
// a value that cannot be checked without the tax-number definitions; every
// other successful check answers the bool true.
struct ValidType {
    enum Value { OHNE_DEFDATEN_NICHT_PRUEFBAR = 0 };
};

// Sachbereich/Kennzahl of the occurrences: index key to (Sachbereich, Kennzahl).
using SbKzTabelle = std::map<std::vector<long>, std::pair<std::string, std::string>>;
// "EnumerationCategoryValues": value to (category to text).
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

// The metadata of one field, built by the module metadata from one record of
// its field table and owned by it. Most properties are copied from the record;
// format properties are answered by the field's format; a few derived values
// are computed on first use (once, also under concurrent first readers).
//
// Value types: "Name", "UniqueName", "PfadName", texts of the record (std::string);
// "MaxZeile" long; "InterneNr" int; "Pflichtfeld", "VordruckPflichtfeld" bool
// (the record's list holds 0); "MaxIndices", "SbKzRepetition1" std::vector<long>;
// "SbKz" SbKzTabelle; flags bool; "DezimalTrenner" char (the module's);
// "IndexFieldRequired4SbKzQuery" const IMetaFeld* (null when no field has the
// record's name); "MinLaenge"/"MaxLaenge" int; other format keys as the format
// answers them.
class MetaFeld : public IMetaFeld, public MetaFeldSchluessel {
public:
    // format is the module's format of the record's format type and data (null for a type the
    // format factory does not know); formats are immutable, so fields of one record share one.
    MetaFeld(const MetaDatenartVZApp& modul, const MetaFeldDaten& daten, const IFormatDefinition* format);
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKennzahl(const std::vector<long>& indices, const std::string& wert) const override;
    // The keys that run the field's format, each in a private quiet context
    // that never touches a run: "Validierung" [value text, optional
    // const IDefdatenSteuernummer*] answers true or ValidType::Value (runtime_error
    // for a rejected value); "WertTransformation" [value text, const IMetaFeld*
    // target, kind text, constant text, bool] answers the converted text (a
    // missing or mistyped parameter or a null target throws runtime_error);
    // "WertZuordnung" [value text] answers WertZuordnungen; "MinLaenge"/"MaxLaenge"
    // [DarstellungsInformation or const DarstellungsInformation*] answer the
    // display length (int) of date and yes/no fields. Every other key answers a
    // copy of getWert.
    boost::any getWertParams(const std::string& schluessel, const MetaParameter& parameter) const override;
    const std::string& getSachbereich(const std::vector<long>& indices,
                                      const std::string& wert) const override;
    // Checks the value formally (FormalUngueltigException with the finding) and
    // converts it between display form (inAnzeige true: into it) and internal form.
    std::string transformiereWert(const std::string& wert, const Darstellungseinstellungen* einstellungen,
                                  bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;

    // Not owned by the caller; null for a field without format.
    const IFormatDefinition* getFormatDefinition() const { return format_; }
    // "MaxIndices" from the containers of the path's prefixes, then "SbKz";
    // called once by the module when all containers exist.
    void initialisiereIndizes(const MetaDatenartVZApp& modul);
    // The raw record lists (null when unset).
    const std::vector<unsigned long>* getPflichtfeldListe() const;
    const std::vector<unsigned long>* getVordruckPflichtfeldListe() const;
    // The container of the field's form (the path up to its second "/"); null
    // for an empty path or when the module has no such container.
    const IMetaContainer* getVordruckContainer() const;
    // The module's "VZ" as a number; 2000 when it has none.
    int getVZJahr() const;

    // The record the module's getMetaFeldEintrag answers for this field.
    const MetaFeldEintrag& getEintrag() const { return eintrag_; }
    const std::string& getPfadName() const { return pfad_; }
    const std::string& getUniqueName() const { return uniqueName_; }
    int getInterneNr() const { return interneNr_; }
    const std::vector<long>& getMaxIndicesListe() const;
    const MetaDatenartVZApp& getModul() const { return *modul_; }

private:
    const std::string& feldtyp() const;
    const boost::any& formatWert(const std::string& schluessel) const;
    const std::string& sbKzText(const std::vector<long>& indices, const std::string& wert,
                                bool sachbereich) const;
    void berechneEnumerationsLaengen() const;

    mutable boost::once_flag enumerationsLaengenFlag_ = BOOST_ONCE_INIT;
    mutable boost::any enumerationsMaxLaenge_;
    mutable boost::any enumerationsMinLaenge_;
    mutable boost::once_flag textMinLaengeFlag_ = BOOST_ONCE_INIT;
    mutable boost::any textMinLaenge_;
    mutable boost::once_flag textMaxLaengeFlag_ = BOOST_ONCE_INIT;
    mutable boost::any textMaxLaenge_;
    mutable boost::once_flag pflichtfeldFlag_ = BOOST_ONCE_INIT;
    mutable boost::any pflichtfeld_;
    mutable boost::once_flag vordruckPflichtfeldFlag_ = BOOST_ONCE_INIT;
    mutable boost::any vordruckPflichtfeld_;
    mutable boost::once_flag kategorienFlag_ = BOOST_ONCE_INIT;
    mutable boost::any kategorien_;
    mutable boost::once_flag sbKzFeldFlag_ = BOOST_ONCE_INIT;
    mutable boost::any sbKzFeld_;

    const MetaDatenartVZApp* modul_;
    const IFormatDefinition* format_;
    MetaEntity eigenschaften_;
    // The property keys the reader, the formal check and the rules ask for every value, with the
    // place of their value in eigenschaften_: a caller that passes the key constant itself is
    // answered by its address, without a string compare or a hash.
    struct HaeufigerSchluessel {
        const std::string* schluessel;
        const boost::any* wert;
    };
    std::vector<HaeufigerSchluessel> haeufig_;
    MetaFeldEintrag eintrag_{};
    std::int32_t anzahlSbKz_;
    const SbKzDaten* sbKz_;

    // Plain copies of what the module's indexes and the queries read often.
    std::string pfad_;
    std::string uniqueName_;
    int interneNr_;
};

} // namespace vindelrules_39_0
