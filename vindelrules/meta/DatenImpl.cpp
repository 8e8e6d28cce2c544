/*
 * Stores text values in an ordered map keyed by occurrence and renders an occurrence as a path.
 * Lookup and insertion build the same key from name, indices and usb, so an identifier of another
 * class with equal parts finds the stored text. The iterator walks that map and reads each text
 * back through getWert.
 */
#include "vindelrules/meta/DatenImpl.h"

#include "vindelrules/interfaces/ReservierteIndizes.h"

#include <vector>

namespace vindelrules_39_0 {

namespace {

// Every text before a "/" is a segment (also an empty one); the text after the
// last "/" only when it is not empty.
std::vector<std::string> segmente(const std::string& name) {
    // "A/B/" gives A and B, "/A" gives an empty segment and A, and an empty name gives no segment,
    // so callers must allow for an empty list.
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t pos = name.find('/'); pos != std::string::npos; pos = name.find('/', anfang)) {
        teile.push_back(name.substr(anfang, pos - anfang));
        anfang = pos + 1;
    }
    if (anfang < name.size())
        teile.push_back(name.substr(anfang));
    return teile;
}

// A missing index (callers always pass at least one) is written as nothing.
std::string indexText(const std::vector<int>& indices, std::size_t position) {
    return position < indices.size() ? std::to_string(indices[position]) : std::string();
}

} // namespace

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
    const auto it =
        werte.find(RtExternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb()));
    // An absent occurrence and one stored with an empty text give the same answer.
    return it == werte.end() ? std::string() : it->second;
}

std::string DatenImpl::getPfadName(const IIdentifier& identifier) const {
    const std::vector<std::string> teile = segmente(identifier.getName());
    const std::vector<int>& indices = identifier.getIndices();
    std::string text = "/[";
    if (identifier.getUsb() != ReservierterIndex::KEIN_USB)
        text += std::to_string(identifier.getUsb());
    text += "]/";
    text += (teile.empty() ? std::string() : teile.front()) + "[" + indexText(indices, 0) + "]";
    if (teile.size() >= 2) {
        text += "/";
        // A/B/C with indices 1 and 3 has fewer indices than segments, so the middle one stays
        // blank: A[1]/B[]/C[3]. The last segment takes the last index, so A/B with the single
        // index 7 shows it twice.
        const bool alleIndizes = teile.size() == indices.size();
        for (std::size_t i = 1; i + 1 < teile.size(); ++i)
            text += teile[i] + "[" + (alleIndizes ? indexText(indices, i) : std::string()) + "]/";
        text += teile.back() + "[" + (indices.empty() ? std::string() : std::to_string(indices.back())) + "]";
    }
    return text;
}

IDatenIterator* DatenImpl::createIterator() const {
    // The caller owns the iterator and must delete it.
    return new DatenIteratorImpl(*this);
}

void DatenImpl::addWert(const IIdentifier& identifier, std::string wert) {
    werte.emplace(RtExternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb()),
                  std::move(wert));
}

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& daten)
    : position(daten.getWerte().begin()), ende(daten.getWerte().end()), daten(&daten) {}

} // namespace vindelrules_39_0
