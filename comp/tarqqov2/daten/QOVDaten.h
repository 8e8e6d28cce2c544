#pragma once

#include <map>
#include <string>
#include <vector>

#include "comp/tarqqov2/daten/KnotenVorrat.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/INutzdatenblock.h"
#include "hostiface/IPrintDatenIterator.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"

namespace tarq::qov2 {

// The values of one block, keyed and ordered by their field occurrence; the map's nodes are kept
// by each thread for the next block (see KnotenVorrat).
using QOVWerte = std::map<QOVIdentifier, std::string, std::less<QOVIdentifier>,
                          KnotenAllokator<std::pair<const QOVIdentifier, std::string>>>;

// One data block (one Nutzdatenblock) of a request: the texts of its NutzdatenHeader and the
// values of its field occurrences. The rules runtime reads it as IDaten, the host as
// INutzdatenblock. Every block of this system is a QOVErklDaten; this class is its base only.
class QOVDaten : public vindelrules_39_0::IDaten, public tarq::plugin2::iface::INutzdatenblock {
public:
    ~QOVDaten() override = default;

    // The stored value, empty when the occurrence has none.
    std::string getWert(const vindelrules_39_0::IIdentifier& identifier) const override;
    // The path prefix followed by the bracketed path text of the occurrence.
    std::string getPfadName(const vindelrules_39_0::IIdentifier& identifier) const override;
    // A new iterator at the first value; the caller deletes it.
    vindelrules_39_0::IDatenIterator* createIterator() const override;
    // Stores the value, replacing one stored before.
    void addWert(const vindelrules_39_0::IIdentifier& identifier, std::string wert) override;
    virtual tarq::plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
    // Logs the block's occurrences (not their values) at level 1; without a logger nothing.
    virtual void dump(tarq::plugin2::iface::IHostLogger* logger) const;
    virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
    virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }

    // Stores the value only when the occurrence has none yet; answers whether it stored it.
    bool insertWert(const vindelrules_39_0::IIdentifier& identifier, const std::string& wert);
    // The same for a key that the caller gives up (the reader's, built for this value).
    bool insertWert(QOVIdentifier&& identifier, const std::string& wert);
    // The same, the value text moving into the block when it is stored (left as it is when not).
    bool insertWert(QOVIdentifier&& identifier, std::string&& wert);
    bool hasWert(const vindelrules_39_0::IIdentifier& identifier) const;
    const QOVWerte& getWerte() const { return werte_; }
    // Replaces all values at once (the print renumbers the rows of sorted containers).
    void setWerte(QOVWerte werte);

    void setNutzdatenTicket(const std::string& text) { nutzdatenTicket_ = text; }
    const std::string& getNutzdatenHeaderVersion() const { return nutzdatenHeaderVersion_; }
    void setNutzdatenHeaderVersion(const std::string& text) { nutzdatenHeaderVersion_ = text; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    void setEmpfaengerId(const std::string& text) { empfaengerId_ = text; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    void setEmpfaenger(const std::string& text) { empfaenger_ = text; }
    const std::string& getProduktName() const { return produktName_; }
    void setProduktName(const std::string& text) { produktName_ = text; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    void setProduktVersion(const std::string& text) { produktVersion_ = text; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }
    void setDatenLieferant(const std::string& text) { datenLieferant_ = text; }

protected:
    explicit QOVDaten(std::string pfadPraefix) : pfadPraefix_(std::move(pfadPraefix)) {}

private:
    std::string pfadPraefix_;
    std::string nutzdatenTicket_;
    std::string nutzdatenHeaderVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    QOVWerte::const_iterator finde(const vindelrules_39_0::IIdentifier& identifier) const;
    // Ties the key of the entry to its value in this block's map (see QOVIdentifier).
    void binde(QOVWerte::iterator eintrag) const;
    template <class Wert> bool insertHinterLetztem(QOVIdentifier&& identifier, Wert&& wert);

    QOVWerte werte_;
    // Where the last value of insertWert(QOVIdentifier&&) went: a declaration lists most of its
    // fields in key order, so the next one mostly belongs right behind it and is inserted there
    // with two compares instead of a search. A copy of the block starts without it.
    struct Einfuegestelle {
        QOVWerte::iterator position{};
        bool gesetzt = false;
        Einfuegestelle() = default;
        Einfuegestelle(const Einfuegestelle&) {}
        Einfuegestelle& operator=(const Einfuegestelle&) {
            gesetzt = false;
            return *this;
        }
    };
    Einfuegestelle letzteEinfuegestelle_;
};

// Walks the values of one block in identifier order, for the rules runtime and for printing.
// It neither copies nor owns the block, which must outlive it.
class QOVDatenIterator : public vindelrules_39_0::IDatenIterator,
                         public tarq::plugin2::iface::IPrintDatenIterator {
public:
    explicit QOVDatenIterator(const QOVWerte& werte) : position_(werte.begin()), ende_(werte.end()) {}
    // From start to ende of one block's values.
    QOVDatenIterator(QOVWerte::const_iterator start, QOVWerte::const_iterator ende)
        : position_(start), ende_(ende) {}
    ~QOVDatenIterator() override = default;

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    // Valid only while hasNext answers true; the identifier stays owned by the block.
    const QOVIdentifier& getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    QOVWerte::const_iterator position_;
    QOVWerte::const_iterator ende_;
};

} // namespace tarq::qov2
