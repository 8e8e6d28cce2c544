#include "comp/tarqqov2/daten/QOVDaten.h"

#include <iterator>
#include <typeinfo>
#include <utility>

#include "util/Convert.h"

namespace tarq::qov2 {

using vindelrules_39_0::IIdentifier;

namespace {

// The key form of an identifier handed in. A plain QOVIdentifier is copied as it is, so that a
// shared path text and index pair stay shared instead of being copied into the key; one without
// indices goes the general way, which refuses it.
QOVIdentifier schluesselVon(const IIdentifier& identifier) {
    if (typeid(identifier) == typeid(QOVIdentifier) && !identifier.getIndices().empty()) {
        return static_cast<const QOVIdentifier&>(identifier);
    }
    return QOVIdentifier(identifier);
}

} // namespace

// The checks ask for the value of the identifiers the data's own iterator hands out: those are
// looked up as they are, without a copy of name and indices per value. The key order reads the
// members, so only a plain QOVIdentifier goes that way; any other kind answers through its
// interface as the key copy made from it.
QOVWerte::const_iterator QOVDaten::finde(const IIdentifier& identifier) const {
    if (typeid(identifier) == typeid(QOVIdentifier))
        return werte_.find(static_cast<const QOVIdentifier&>(identifier));
    return werte_.find(QOVIdentifier(identifier));
}

void QOVDaten::binde(QOVWerte::iterator eintrag) const {
    eintrag->first.block_ = &werte_;
    eintrag->first.wert_ = &eintrag->second;
}

// The formal check asks for the value of every key the data's iterator hands out: a key of this
// block's map knows its value. A key is tied only while it is inside the map that tied it (keys
// leave the map only with their node, copies are never tied), so the tie answers what the
// search would.
std::string QOVDaten::getWert(const IIdentifier& identifier) const {
    if (typeid(identifier) == typeid(QOVIdentifier)) {
        const auto& schluessel = static_cast<const QOVIdentifier&>(identifier);
        if (schluessel.block_ == &werte_) {
            return *schluessel.wert_;
        }
    }
    const auto wert = finde(identifier);
    return wert == werte_.end() ? std::string() : wert->second;
}

std::string QOVDaten::getPfadName(const IIdentifier& identifier) const {
    return pfadPraefix_ + toPfadText(identifier);
}

vindelrules_39_0::IDatenIterator* QOVDaten::createIterator() const {
    return new QOVDatenIterator(werte_);
}

tarq::plugin2::iface::IPrintDatenIterator* QOVDaten::createPrintIterator() const {
    return new QOVDatenIterator(werte_);
}

void QOVDaten::addWert(const IIdentifier& identifier, std::string wert) {
    binde(werte_.insert_or_assign(schluesselVon(identifier), std::move(wert)).first);
}

bool QOVDaten::insertWert(const IIdentifier& identifier, const std::string& wert) {
    const auto [eintrag, neu] = werte_.emplace(schluesselVon(identifier), wert);
    if (neu) {
        binde(eintrag);
    }
    return neu;
}

bool QOVDaten::insertWert(QOVIdentifier&& identifier, const std::string& wert) {
    return insertHinterLetztem(std::move(identifier), wert);
}

bool QOVDaten::insertWert(QOVIdentifier&& identifier, std::string&& wert) {
    return insertHinterLetztem(std::move(identifier), std::move(wert));
}

template <class Wert> bool QOVDaten::insertHinterLetztem(QOVIdentifier&& identifier, Wert&& wert) {
    // The hint only saves compares: a key that does not belong there is placed by a search.
    // try_emplace takes neither key nor value when the key is there already.
    const QOVWerte::iterator hinweis =
        letzteEinfuegestelle_.gesetzt ? std::next(letzteEinfuegestelle_.position) : werte_.end();
    const std::size_t vorher = werte_.size();
    const QOVWerte::iterator eintrag =
        werte_.try_emplace(hinweis, std::move(identifier), std::forward<Wert>(wert));
    if (werte_.size() == vorher) {
        return false;
    }
    binde(eintrag);
    letzteEinfuegestelle_.position = eintrag;
    letzteEinfuegestelle_.gesetzt = true;
    return true;
}

void QOVDaten::setWerte(QOVWerte werte) {
    letzteEinfuegestelle_.gesetzt = false;
    werte_ = std::move(werte);
    for (auto eintrag = werte_.begin(); eintrag != werte_.end(); ++eintrag) {
        binde(eintrag);
    }
}

bool QOVDaten::hasWert(const IIdentifier& identifier) const {
    return finde(identifier) != werte_.end();
}

void QOVDaten::dump(tarq::plugin2::iface::IHostLogger* logger) const {
    if (logger == nullptr) {
        return;
    }
    using tarq::util::toString;
    logger->log(1, "QOVDaten  Nutzdaten mit " + toString(static_cast<unsigned long long>(werte_.size())) +
                       " Feldern.");
    for (const auto& [identifier, wert] : werte_) {
        std::string zeile = "QOVDaten  " + identifier.getName() + " (";
        const std::vector<int>& indices = identifier.getIndices();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            zeile += i == 0 ? "" : ", ";
            zeile += toString(indices[i]);
        }
        zeile += "), Usb: " + toString(identifier.getUsb()) +
                 ", Index Lieferung: " + identifier.getDefaultUsbName();
        logger->log(1, zeile);
    }
}

} // namespace tarq::qov2
