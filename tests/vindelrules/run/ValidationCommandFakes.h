/*
 * Stands in for everything a validation run reads from or reports to, so that tests can set up
 * input in memory and inspect the outcome. Tests fill FakeMeta and FakeDaten, and the code under
 * test reads them through their interfaces. Rule bodies given to FakeRegeln run against the
 * controller passed in, and findings end up in FakeErgebnis as copies that stay readable after the
 * run. Several getters return references into the fakes, so a fake must outlive its users and
 * should not be refilled while they hold such a reference.
 */
#pragma once

// Hand-made metadata, data, result sink, logger and rule set for the tests of the
// validation run, the controller and the test-case record.

#include "tests/vindelrules/support/Fakes.h"
#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/ILogger.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/IValidatorIntern.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {
namespace testhilfe {

struct FakeMetaFeld {
    std::string pfad;
    std::vector<long> maxIndices{1, 1};
    int maxUsb = ReservierterIndex::KEIN_USB;
    const IFormatDefinition* format = nullptr;
    // feld() takes this from the last entry of maxIndices, so {3, 99} gives 99. Code that writes
    // to felder directly has to set it itself.
    int maxZeile = 1;
};

// Fields by unique name, containers by path, referenced occurrences by rule; it keeps the
// allowed characters it is given.
struct FakeMetaContainer {
    std::vector<long> maxIndices{1};
    std::set<std::string> felder;
    std::set<std::string> unter;
};

// Lookups differ in what they do with an unknown name: getFeldMaxIndices throws, while the others
// answer with an empty, zero, null or KEIN_USB value.
class FakeMeta : public test::FelderUndContainerMetaDaten<FakeMetaFeld, FakeMetaContainer> {
public:
    using Feld = FakeMetaFeld;
    using Container = FakeMetaContainer;
    std::map<std::string, std::vector<RtInternalIdentifier>> referenzen; // by rule path

    FakeMeta() {
        for (std::uint16_t c = 0x20; c < 0x7F; ++c)
            erlaubteZeichen.insert(c);
        for (const std::uint16_t c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC, 0x0A})
            erlaubteZeichen.insert(c);
        // The heading of the test-case record is built from these: "VindelErklaerung_USt_2020 2.2"
        // joins the first three and the version. Changing one breaks the tests that compare that
        // text.
        anwendung = "VindelErklaerung";
        datenart = "USt";
        vz = "2020";
        appVersion = "1";
        version = "2.2";
    }

    void feld(const std::string& name, const std::string& pfad, std::vector<long> maxIndices = {1, 1},
              int maxUsb = ReservierterIndex::KEIN_USB, const IFormatDefinition* format = nullptr) {
        Feld f;
        f.pfad = pfad;
        // Has to be read before the next line moves the vector away. An empty list gives row 0.
        f.maxZeile = maxIndices.empty() ? 0 : static_cast<int>(maxIndices.back());
        f.maxIndices = std::move(maxIndices);
        f.maxUsb = maxUsb;
        f.format = format;
        felder[name] = f;
    }

    void setErlaubteZeichen(const ErlaubteZeichenMenge& z) override { erlaubteZeichen = z; }
    // A field is known by its unique name or its path.
    bool istFeld(const std::string& name) const override { return findeUnique(name) != nullptr; }
    const std::vector<long>& getFeldMaxIndices(const std::string& uniqueName) const override {
        // Takes the unique name only, not the path; at() throws std::out_of_range for a name not
        // in the map.
        return felder.at(uniqueName).maxIndices;
    }
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        // The result is a reference, so an unknown path needs an empty vector that lives as long
        // as the fake.
        return c != container.end() ? c->second.maxIndices : keine_;
    }
    bool istFeldEindeutig(const std::string& name) const override { return felder.count(name) != 0; }
    const RtInternalIdentifierZeigerMenge&
    getReferenzierteFeldIdentifier(const std::string& regel) const override {
        // One set serves all calls: asking for another rule changes the set an earlier caller
        // still refers to. Its pointers lead into referenzen, so changing that rule's vector can
        // leave them dangling.
        zeiger_.clear();
        const auto it = referenzen.find(regel);
        if (it != referenzen.end())
            for (const RtInternalIdentifier& r : it->second)
                zeiger_.insert(&r);
        return zeiger_;
    }
    std::set<std::string> getEntitaetsNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        if (c == container.end())
            return {};
        std::set<std::string> namen = c->second.felder;
        // Being a set, the result holds a name once even if it is both a field and a subcontainer.
        namen.insert(c->second.unter.begin(), c->second.unter.end());
        return namen;
    }
    std::set<std::string> getContainerNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c != container.end() ? c->second.unter : std::set<std::string>{};
    }
    std::set<std::string> getFeldNamen(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        return c != container.end() ? c->second.felder : std::set<std::string>{};
    }
    int getMaxUSB(const std::string& name) const override {
        const std::string* unique = findeUnique(name);
        // An unknown field and a field without USB give the same answer.
        return unique != nullptr ? felder.at(*unique).maxUsb : ReservierterIndex::KEIN_USB;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override {
        const Feld* f = findeFeld(uniqueName);
        return f != nullptr ? f->format : nullptr;
    }
    int getMaxZeile(const std::string& uniqueName) const override {
        const Feld* f = findeFeld(uniqueName);
        return f != nullptr ? f->maxZeile : 0;
    }

private:
    std::vector<long> keine_;
    mutable RtInternalIdentifierZeigerMenge zeiger_;
};

// The delivered fields in the order of their delivery; the path text is name[indices] plus
// "@usb" when the occurrence lies in a USB.
class FakeDaten : public IDaten {
public:
    std::vector<std::pair<RtExternalIdentifier, std::string>> felder;
    // The iterator's step onto this delivery throws std::runtime_error (never by default).
    std::size_t scheitertBei = static_cast<std::size_t>(-1);

    FakeDaten& mit(const std::string& name, std::vector<int> indices, const std::string& wert,
                   int usb = ReservierterIndex::KEIN_USB) {
        felder.emplace_back(RtExternalIdentifier(name, std::move(indices), usb), wert);
        // emplace keeps an existing entry, so after delivering one occurrence with "x" and then
        // "y", getWert answers "x" while the iterator yields both. Positions are stored because
        // growth of the vector would invalidate pointers. Entries put into felder directly are not
        // found by getWert.
        index_.emplace(felder.back().first, felder.size() - 1);
        return *this;
    }

    std::string getWert(const IIdentifier& id) const override {
        const auto it = index_.find(RtExternalIdentifier(id));
        // An occurrence that was not delivered reads like one delivered with an empty value.
        return it != index_.end() ? felder[it->second].second : std::string();
    }
    std::string getPfadName(const IIdentifier& id) const override {
        // For /A/B/C with {1, 4} the text is "/A/B/C[1,4]", and in USB 2 "/A/B/C[1,4]@2". Without
        // indices the brackets stay, as "[]".
        std::string text = id.getName();
        text += '[';
        for (std::size_t i = 0; i < id.getIndices().size(); ++i) {
            if (i > 0)
                text += ',';
            text += std::to_string(id.getIndices()[i]);
        }
        text += ']';
        if (id.getUsb() != ReservierterIndex::KEIN_USB) {
            text += '@';
            text += std::to_string(id.getUsb());
        }
        return text;
    }
    // The caller owns the new iterator, which refers to felder and must not outlive this object.
    IDatenIterator* createIterator() const override { return new Iterator(felder, scheitertBei); }

private:
    // Stands on the first delivery from the start, so a loop reads first and then calls next().
    // Reading past the end throws std::out_of_range.
    class Iterator : public IDatenIterator {
    public:
        Iterator(const std::vector<std::pair<RtExternalIdentifier, std::string>>& f, std::size_t scheitert)
            : f_(f), scheitert_(scheitert) {}
        bool hasNext() const override { return pos_ < f_.size(); }
        void next() override {
            // The position moves before the test: with 2, the second next() throws and the
            // iterator already stands on the third delivery. A value of 0 does not fail the first
            // delivery, as no step leads onto it.
            if (++pos_ == scheitert_)
                throw std::runtime_error("Iterator gestoert");
        }
        const IIdentifier& getIdentifier() const override { return f_.at(pos_).first; }
        std::string getWert() const override { return f_.at(pos_).second; }

    private:
        const std::vector<std::pair<RtExternalIdentifier, std::string>>& f_;
        std::size_t scheitert_;
        std::size_t pos_ = 0;
    };
    // The first delivery of an occurrence by identifier.
    std::map<RtExternalIdentifier, std::size_t> index_;
};

// Owns copies of everything, so it stays valid after the identifiers of the reporting call are
// gone. The last member is only the size of the third identifier set passed in.
struct Befund {
    bool istFehler;
    std::string regel;
    std::string id;
    RtExternalIdentifier feld;
    std::string text;
    int kategorie;
    std::vector<RtExternalIdentifier> referenzen;
    std::size_t unbestimmt;
};

class FakeErgebnis : public IErgebnis {
public:
    std::vector<Befund> befunde;
    // Whether the sink asks for the referenced fields of its findings.
    bool referenzenLesen = true;

    // Only tells the caller whether references are wanted; merke() stores whatever arrives,
    // whatever the flag says.
    bool liestReferenzen() const override { return referenzenLesen; }

    void addHinweis(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t,
                    int k, const IdentifierMenge& r1, const IdentifierMenge&,
                    const IdentifierMenge& r3) override {
        merke(false, r, id, f, t, k, r1, r3);
    }
    void addFehler(const std::string& r, const std::string& id, const IIdentifier& f, const std::string& t,
                   int k, const IdentifierMenge& r1, const IdentifierMenge&,
                   const IdentifierMenge& r3) override {
        merke(true, r, id, f, t, k, r1, r3);
    }
    int getAnzahl(int k) const override {
        return static_cast<int>(std::count_if(befunde.begin(), befunde.end(), [&](const Befund& b) {
            // Hints do not count, even when their category matches.
            return b.istFehler && b.kategorie == k;
        }));
    }
    // Errors and hints together, in order of arrival and with repeats.
    std::vector<std::string> ids() const {
        std::vector<std::string> aus;
        for (const Befund& b : befunde)
            aus.push_back(b.id);
        return aus;
    }

private:
    void merke(bool fehler, const std::string& r, const std::string& id, const IIdentifier& f,
               const std::string& t, int k, const IdentifierMenge& r1, const IdentifierMenge& r3) {
        std::vector<RtExternalIdentifier> refs;
        // The set holds pointers, so the identifiers themselves are copied.
        for (const IIdentifier* i : r1)
            refs.emplace_back(*i);
        befunde.push_back(Befund{fehler, r, id, RtExternalIdentifier(f), t, k, refs, r3.size()});
    }
};

// Debug and trace off, the other levels on.
using FakeLogger = test::AufzeichnenderLogger;

// A rule set whose full check runs the given bodies with form index {1}, and whose partial
// check records its trigger map and then runs the bodies as well.
class FakeRegeln : public IValidatorIntern {
public:
    using Rumpf = std::function<void(MainValidatorController&)>;
    std::vector<Rumpf> rumpfe;
    bool vorbereitet = false;
    // Full and partial checks share this counter. It goes up before the bodies run, so a run that
    // a body aborts by throwing counts as well.
    int laeufe = 0;
    TeilvalidierungsAusloeser ausloeser;

    void vorbereiten(MainValidatorController&) override { vorbereitet = true; }
    void pruefeAlleRegeln(MainValidatorController& c, const ValidierungsModus&) override {
        ++laeufe;
        // Bodies run in the order they were added; an exception from one passes to the caller and
        // skips the rest.
        for (const Rumpf& r : rumpfe)
            r(c);
    }
    void pruefeTeilvalidierung(MainValidatorController& c, const ValidierungsModus&,
                               const TeilvalidierungsAusloeser& a) override {
        ++laeufe;
        // Stored before the bodies run, so the map can be inspected even if one throws. The next
        // partial check replaces it.
        ausloeser = a;
        for (const Rumpf& r : rumpfe)
            r(c);
    }
};

} // namespace testhilfe
} // namespace vindelrules_39_0
