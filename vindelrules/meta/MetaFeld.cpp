/*
 * Answers the metadata of one field from three sources: its own property set, its format
 * definition and the module it belongs to. The constructor copies the plain values of the data
 * record into the property set; initialisiereIndizes comes later, when the module can find the
 * containers, and adds the index limits and the Sachbereich/Kennzahl table. getWert picks the
 * source for a key and keeps derived answers after the first request. getSachbereich and
 * getKennzahl share one table lookup, which depends on those limits and that table.
 */
#include "vindelrules/meta/MetaFeld.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/formats/FormatDefinitionString.h"
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include <algorithm>
#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// A std::string must not be built from a null pointer, so a missing text becomes an empty one.
std::string text(const char* p) {
    return p != nullptr ? std::string(p) : std::string();
}

std::vector<unsigned long> liste(std::int32_t anzahl, const std::uint32_t* eintraege) {
    std::vector<unsigned long> werte;
    // A null array or a count of zero or less gives an empty list.
    for (std::int32_t i = 0; eintraege != nullptr && i < anzahl; ++i)
        werte.push_back(eintraege[i]);
    return werte;
}

// True when the list contains the entry 0: {0, 5} gives true, while {3, 5}, an empty list and a
// null pointer give false.
bool enthaeltNull(const std::vector<unsigned long>* werte) {
    return werte != nullptr && std::find(werte->begin(), werte->end(), 0UL) != werte->end();
}

// The format keys: answered by the field's format, not by its property set.
bool istFormatSchluessel(const std::string& schluessel) {
    static const std::set<std::string> schluesselMenge{MetaFeldSchluessel::KEY_MinLaenge,
                                                       MetaFeldSchluessel::KEY_MaxLaenge,
                                                       MetaFeldSchluessel::KEY_Feldtyp,
                                                       MetaFeldSchluessel::KEY_Muster,
                                                       MetaFeldSchluessel::KEY_Fehlertext,
                                                       MetaFeldSchluessel::KEY_Zeilenumbruch,
                                                       MetaFeldSchluessel::KEY_Nachkommastellen,
                                                       MetaFeldSchluessel::KEY_MaxNachkommastellen,
                                                       MetaFeldSchluessel::KEY_Vorzeichen,
                                                       MetaFeldSchluessel::KEY_Vorkommastellen,
                                                       MetaFeldSchluessel::KEY_NullErlaubt,
                                                       MetaFeldSchluessel::KEY_FuehrendeNullen,
                                                       MetaFeldSchluessel::KEY_Format,
                                                       MetaFeldSchluessel::KEY_Zusatzpruefung,
                                                       MetaFeldSchluessel::KEY_WertWahr,
                                                       MetaFeldSchluessel::KEY_WertFalsch,
                                                       MetaFeldSchluessel::KEY_EnumerationWerte,
                                                       MetaFeldSchluessel::KEY_EnumerationOberflaechenwerte,
                                                       MetaFeldSchluessel::KEY_TeilBekanntArt,
                                                       MetaFeldSchluessel::KEY_EnumerationCategoryValues,
                                                       MetaFeldSchluessel::KEY_NoValueValidation,
                                                       MetaFeldSchluessel::KEY_SValue};
    return schluesselMenge.count(schluessel) != 0;
}

const std::string ENUMERATION = "Enumeration";
const std::string STRING = "String";

} // namespace

// The module and the format are kept by address and must outlive the field. The sbKz array is not
// copied either: initialisiereIndizes reads it later, so it must still exist then. A null array
// gets the count 0, which keeps that loop from touching it.
MetaFeld::MetaFeld(const MetaDatenartVZApp& modul, const MetaFeldDaten& daten,
                   const IFormatDefinition* format)
    : modul_(&modul), format_(format), eigenschaften_(MetaSchluesselMenge::von<DEFINIERTE_SCHLUESSEL>()),
      anzahlSbKz_(daten.sbKz != nullptr ? daten.anzahlSbKz : 0), sbKz_(daten.sbKz), pfad_(text(daten.pfad)),
      uniqueName_(text(daten.uniqueName)), interneNr_(daten.interneNr) {
    eigenschaften_.setWert(KEY_Name, lastPathSegment(pfad_));
    eigenschaften_.setWert(KEY_UniqueName, uniqueName_);
    eigenschaften_.setWert(KEY_PfadName, pfad_);
    // The cast to long matters: initialisiereIndizes reads this value back with any_cast<long>,
    // which throws for any other stored type, int included.
    eigenschaften_.setWert(KEY_MaxZeile, static_cast<long>(daten.maxZeile));
    // The property set holds the whole list, while getWert answers this key with a bool derived
    // from it. Code that needs the list goes through getPflichtfeldListe.
    eigenschaften_.setWert(KEY_Pflichtfeld, liste(daten.anzahlPflicht, daten.pflicht));
    eigenschaften_.setWert(KEY_VordruckPflichtfeld,
                           liste(daten.anzahlVordruckPflicht, daten.vordruckPflicht));
    eigenschaften_.setWert(KEY_InterneNr, static_cast<int>(daten.interneNr));
    eigenschaften_.setWert(KEY_FormatKennzeichen, text(daten.formatKennzeichen));
    eigenschaften_.setWert(KEY_EingefuegtKennzeichen, text(daten.eingefuegtKennzeichen));
    eigenschaften_.setWert(KEY_Sonderdruck, text(daten.sonderdruck));
    eigenschaften_.setWert(KEY_ErsteSeiteFeld, daten.ersteSeiteFeld != 0);
    eigenschaften_.setWert(KEY_VordruckZeilennummer, text(daten.vordruckZeilennummer));
    eigenschaften_.setWert(KEY_DruckText, text(daten.druckText));
    eigenschaften_.setWert(KEY_OberflaechenText, text(daten.oberflaechenText));
    eigenschaften_.setWert(KEY_GlobalesFeld, daten.globalesFeld != 0);
    eigenschaften_.setWert(KEY_TransientField, daten.transientField != 0);
    eigenschaften_.setWert(KEY_ExplicitlyMandatory, daten.explicitlyMandatory != 0);
    eigenschaften_.setWert(KEY_IndexFieldRequired4SbKzQuery, text(daten.indexFieldRequired4SbKzQuery));
    eigenschaften_.setWert(KEY_IndexField, daten.indexField != 0);
    // Without this array the key stays empty, and sbKzText then leaves the index key as it is.
    if (daten.sbKzRepetition1 != nullptr) {
        std::vector<long> positionen;
        for (std::int32_t i = 0; i < daten.anzahlSbKzRepetition1; ++i)
            positionen.push_back(daten.sbKzRepetition1[i]);
        eigenschaften_.setWert(KEY_SbKzRepetition1, positionen);
    }
    // Remembers the address of each key constant with the address of its value, so that getWert
    // can answer these keys by comparing pointers. KEY_MaxIndices has no value yet, but its place
    // is fixed, so the list stored later by initialisiereIndizes is seen through the same pointer.
    for (const std::string* schluessel : {&KEY_UniqueName, &KEY_PfadName, &KEY_MaxIndices, &KEY_InterneNr,
                                          &KEY_IndexField, &KEY_EingefuegtKennzeichen, &KEY_FormatKennzeichen,
                                          &KEY_MaxZeile, &KEY_GlobalesFeld, &KEY_TransientField})
        if (const boost::any* wert = eigenschaften_.platz(*schluessel))
            haeufig_.push_back({schluessel, wert});
    // Both keys are set only above, so the texts their places hold stay where they are.
    eintrag_ = {this, boost::any_cast<std::string>(eigenschaften_.platz(KEY_PfadName)),
                boost::any_cast<std::string>(eigenschaften_.platz(KEY_EingefuegtKennzeichen))};
}

MetaFeld::~MetaFeld() = default;

const std::set<std::string>& MetaFeld::getSchluessel() const {
    return eigenschaften_.getSchluessel();
}

const std::string& MetaFeld::getName() const {
    return boost::any_cast<const std::string&>(eigenschaften_.getWert(KEY_Name));
}

// The answer refers to the text inside the format's value. No format, or a value that is not a
// std::string, gives the empty text, which matches neither ENUMERATION nor STRING.
const std::string& MetaFeld::feldtyp() const {
    static const std::string keinTyp;
    const boost::any& typ = formatWert(KEY_Feldtyp);
    const std::string* text = boost::any_cast<std::string>(&typ);
    return text != nullptr ? *text : keinTyp;
}

const boost::any& MetaFeld::formatWert(const std::string& schluessel) const {
    // Without a format, a format key answers the shared empty value rather than throwing.
    return format_ != nullptr ? format_->getWert(schluessel) : MetaEntity::leererWert();
}

// Finds the shortest and longest enumeration value as counted by lengthInChars: "A", "BBB" and
// "CC" give 1 and 3. getWert runs it under a once flag, because it hands out references to the two
// results.
void MetaFeld::berechneEnumerationsLaengen() const {
    const auto* werte = boost::any_cast<std::vector<std::string>>(&formatWert(KEY_EnumerationWerte));
    // An enumeration without values (the generated formats always list some)
    // answers 0 for both lengths.
    int minimum = 0;
    int maximum = 0;
    if (werte != nullptr && !werte->empty()) {
        // The minimum starts from the first value; starting from 0 would leave it at 0 for any
        // list.
        minimum = static_cast<int>(lengthInChars(werte->front()));
        for (const std::string& wert : *werte) {
            const int laenge = static_cast<int>(lengthInChars(wert));
            minimum = std::min(minimum, laenge);
            maximum = std::max(maximum, laenge);
        }
    }
    enumerationsMinLaenge_ = minimum;
    enumerationsMaxLaenge_ = maximum;
}

// The order of the tests matters. Keys whose stored value differs from their answer, such as
// KEY_Pflichtfeld, must be caught before the general access to the property set, and the format
// keys that need a computed answer before the plain call of formatWert.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    // This compares addresses, not texts, so it matches when the caller passes the key constant
    // itself. An equal text held in another string misses here and gets the same answer from the
    // property set further down.
    for (const HaeufigerSchluessel& h : haeufig_)
        if (h.schluessel == &schluessel)
            return h.wert->empty() ? MetaEntity::leererWert() : *h.wert;
    if (schluessel == KEY_DezimalTrenner)
        return modul_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    if (schluessel == KEY_Name)
        return eigenschaften_.getWert(KEY_Name);
    if (schluessel == KEY_Pflichtfeld) {
        // The once flag lets several threads ask first at the same time: one computes, the others
        // wait. The member is not written again afterwards, so the returned reference keeps its
        // value.
        boost::call_once(pflichtfeldFlag_, [this] { pflichtfeld_ = enthaeltNull(getPflichtfeldListe()); });
        return pflichtfeld_;
    }
    if (schluessel == KEY_VordruckPflichtfeld) {
        boost::call_once(vordruckPflichtfeldFlag_,
                         [this] { vordruckPflichtfeld_ = enthaeltNull(getVordruckPflichtfeldListe()); });
        return vordruckPflichtfeld_;
    }
    if (schluessel == KEY_IndexFieldRequired4SbKzQuery) {
        boost::call_once(sbKzFeldFlag_, [this] {
            const auto& name =
                boost::any_cast<const std::string&>(eigenschaften_.getWert(KEY_IndexFieldRequired4SbKzQuery));
            // The property set holds the name of the other field; the answer is a pointer to it.
            // The cast fixes the stored type as const IMetaFeld*, the exact type sbKzText asks
            // any_cast for; a pointer to a derived class would make that cast throw.
            sbKzFeld_ = static_cast<const IMetaFeld*>(modul_->getFeldZuName(name));
        });
        return sbKzFeld_;
    }
    // A key that is not defined at all also ends here and raises
    // SchluesselNichtDefiniertException.
    if (!istFormatSchluessel(schluessel))
        return eigenschaften_.getWert(schluessel);
    if (schluessel == KEY_EnumerationCategoryValues) {
        boost::call_once(kategorienFlag_, [this] {
            const auto* werte =
                boost::any_cast<EnumerationKategorien>(&formatWert(KEY_EnumerationCategoryValues));
            // Other field types get an empty EnumerationKategorien instead of an empty any, so a
            // caller's cast to that type still succeeds.
            kategorien_ = feldtyp() == ENUMERATION && werte != nullptr ? *werte : EnumerationKategorien();
        });
        return kategorien_;
    }
    // Enumerations take their lengths from their values and text formats from the two getMeta
    // methods. Any other combination leaves this block and answers what the format itself stores.
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        const bool minimum = schluessel == KEY_MinLaenge;
        if (feldtyp() == ENUMERATION) {
            boost::call_once(enumerationsLaengenFlag_, [this] { berechneEnumerationsLaengen(); });
            return minimum ? enumerationsMinLaenge_ : enumerationsMaxLaenge_;
        }
        // The cast gives null for a missing format as well as for one of another class.
        const auto* text = dynamic_cast<const FormatDefinitionString*>(format_);
        if (feldtyp() == STRING && text != nullptr) {
            if (minimum) {
                // Minimum and maximum have separate flags, so asking for one does not compute the
                // other. The local pointer is captured by value.
                boost::call_once(textMinLaengeFlag_,
                                 [this, text] { textMinLaenge_ = text->getMetaMinLaenge(); });
                return textMinLaenge_;
            }
            boost::call_once(textMaxLaengeFlag_, [this, text] { textMaxLaenge_ = text->getMetaMaxLaenge(); });
            return textMaxLaenge_;
        }
    }
    return formatWert(schluessel);
}

const std::vector<unsigned long>* MetaFeld::getPflichtfeldListe() const {
    // Reads the property set directly, because getWert would answer the derived bool and the cast
    // to a list would give null.
    return boost::any_cast<std::vector<unsigned long>>(&eigenschaften_.getWert(KEY_Pflichtfeld));
}

const std::vector<unsigned long>* MetaFeld::getVordruckPflichtfeldListe() const {
    return boost::any_cast<std::vector<unsigned long>>(&eigenschaften_.getWert(KEY_VordruckPflichtfeld));
}

// Empty until initialisiereIndizes has stored the limits.
const std::vector<long>& MetaFeld::getMaxIndicesListe() const {
    static const std::vector<long> keine;
    const auto* werte = boost::any_cast<std::vector<long>>(&eigenschaften_.getWert(KEY_MaxIndices));
    return werte != nullptr ? *werte : keine;
}

const IMetaContainer* MetaFeld::getVordruckContainer() const {
    if (pfad_.empty())
        return nullptr;
    // The search starts at 1 to skip the leading slash: "/a/b/c" gives the container "/a". A path
    // without a second slash is looked up whole.
    const std::size_t zweiter = pfad_.find('/', 1);
    return modul_->getContainer(zweiter == std::string::npos ? pfad_ : pfad_.substr(0, zweiter));
}

int MetaFeld::getVZJahr() const {
    const auto* vz = boost::any_cast<std::string>(&modul_->getWert(MetaDatenartVZApp::KEY_VZ));
    // 2000 stands in when the module's value is not a text.
    return vz != nullptr ? toLong(*vz) : 2000;
}

// Walks the path's containers from the outside in: "/a/b/c" looks up "/a" and "/a/b", while the
// last segment is the field itself. An unknown container throws before anything is stored.
void MetaFeld::initialisiereIndizes(const MetaDatenartVZApp& modul) {
    std::vector<long> maxIndices;
    for (std::size_t pos = pfad_.find('/', 1); pos != std::string::npos; pos = pfad_.find('/', pos + 1)) {
        const std::string praefix = pfad_.substr(0, pos);
        const MetaContainer* container = modul.getContainer(praefix);
        if (container == nullptr)
            throw std::runtime_error("Container <" + praefix + "> des Feldes <" + pfad_ +
                                     "> in Regelmenge nicht definiert");
        // A container without a long under this key adds no level, so the list can be shorter than
        // the path is deep.
        if (const auto* maxIndex = boost::any_cast<long>(&container->getWert(MetaContainer::KEY_MaxIndex)))
            maxIndices.push_back(*maxIndex);
    }
    // The field's own row limit is the last level, so index lists passed to sbKzText must end with
    // the row.
    maxIndices.push_back(boost::any_cast<long>(eigenschaften_.getWert(KEY_MaxZeile)));
    eigenschaften_.setWert(KEY_MaxIndices, maxIndices);

    // A level with at most one occurrence is keyed 1; every other level takes
    // the record's next index value.
    SbKzTabelle tabelle;
    // With the limits {1, 5, 3}, a record whose indizes start with 2, 1 is stored under the key
    // {1, 2, 1}.
    for (std::int32_t r = 0; r < anzahlSbKz_; ++r) {
        const SbKzDaten& eintrag = sbKz_[r];
        std::vector<long> schluessel;
        std::size_t naechster = 0;
        for (const long maximum : maxIndices) {
            if (maximum < 2) {
                schluessel.push_back(1);
                continue;
            }
            // The record has a fixed number of index values; more repeatable levels than that
            // would read past its end.
            if (naechster >= std::size(eintrag.indizes))
                throw std::runtime_error("Zu viele wiederholbare Ebenen fuer die Sachbereiche des Feldes <" +
                                         pfad_ + ">");
            schluessel.push_back(eintrag.indizes[naechster++]);
        }
        // Two records with the same key do not add up: the later one replaces the earlier.
        tabelle[schluessel] = {text(eintrag.sachbereich), text(eintrag.kennzahl)};
    }
    eigenschaften_.setWert(KEY_SbKz, tabelle);
}

// Turns the indices into a table key and returns one half of the entry found. Unsuitable indices
// or values and a missing entry give the empty text, not an exception.
const std::string& MetaFeld::sbKzText(const std::vector<long>& indices, const std::string& wert,
                                      bool sachbereich) const {
    static const std::string leer;
    // Goes through getWert on purpose: the property set holds a name under this key, getWert the
    // resolved field pointer.
    const auto* indexFeld = boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
    const std::vector<long>& maxIndices = getMaxIndicesListe();
    if (indices.size() != maxIndices.size())
        return leer;
    // Indices count from 1. With the limits {1, 5, 3}, {1, 2, 3} passes, while {1, 0, 3} and {1,
    // 6, 3} give the empty text.
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] < 1 || indices[i] > maxIndices[i])
            return leer;

    std::vector<long> schluessel = indices;
    if (indexFeld != nullptr) {
        const auto* werte =
            boost::any_cast<std::vector<std::string>>(&indexFeld->getWert(KEY_EnumerationWerte));
        // With an index field the value selects the entry, so an empty value cannot be resolved.
        if (wert.empty() || werte == nullptr)
            return leer;
        const auto treffer = std::find(werte->begin(), werte->end(), wert);
        if (treffer == werte->end())
            return leer;
        const auto& pfad = boost::any_cast<const std::string&>(indexFeld->getWert(KEY_PfadName));
        // The path's slash count gives the level to replace: "/a/b/c" has three, so position 1,
        // the second level. The index there becomes the value's place in the enumeration counted
        // from 1, so the second value gives 2. A position outside the key changes nothing.
        const long position = static_cast<long>(countChar(pfad, '/')) - 2;
        if (position >= 0 && static_cast<std::size_t>(position) < schluessel.size())
            schluessel[static_cast<std::size_t>(position)] = static_cast<long>(treffer - werte->begin()) + 1;
    } else if (!wert.empty()) {
        // Without an index field a value has nothing to refer to, so a call that passes one gets
        // no entry.
        return leer;
    }

    const auto* tabelle = boost::any_cast<SbKzTabelle>(&eigenschaften_.getWert(KEY_SbKz));
    if (tabelle == nullptr || tabelle->empty())
        return leer;
    // The listed positions count from 0 and are set to 1, so all repetitions of such a level share
    // one entry: position 2 turns {1, 2, 3} into {1, 2, 1}. This comes after the enumeration step
    // and overrides it where both name the same level.
    if (const auto* wiederholung =
            boost::any_cast<std::vector<long>>(&eigenschaften_.getWert(KEY_SbKzRepetition1)))
        for (const long position : *wiederholung)
            if (position >= 0 && static_cast<std::size_t>(position) < schluessel.size())
                schluessel[static_cast<std::size_t>(position)] = 1;
    const auto eintrag = tabelle->find(schluessel);
    if (eintrag == tabelle->end())
        return leer;
    // The halves are in the order initialisiereIndizes stored them. The reference points into the
    // stored table, so storing KEY_SbKz anew would invalidate it.
    return sachbereich ? eintrag->second.first : eintrag->second.second;
}

const std::string& MetaFeld::getSachbereich(const std::vector<long>& indices, const std::string& wert) const {
    return sbKzText(indices, wert, true);
}

const std::string& MetaFeld::getKennzahl(const std::vector<long>& indices, const std::string& wert) const {
    return sbKzText(indices, wert, false);
}

} // namespace vindelrules_39_0
