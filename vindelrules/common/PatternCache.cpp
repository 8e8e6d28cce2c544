#include "vindelrules/common/PatternCache.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace vindelrules_39_0 {

namespace {

// The map holds its patterns through unique_ptr, so rehashing never moves a
// Pattern. Built on first use, which is thread-safe and independent of the
// order of static initialisation.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<Pattern>> eintraege;
};

Cache& cache() {
    static Cache instanz;
    return instanz;
}

} // namespace

const Pattern* PatternCache::get(const std::string& text) {
    Cache& c = cache();
    const std::lock_guard<std::mutex> sperre(c.mutex);
    const auto gefunden = c.eintraege.find(text);
    if (gefunden != c.eintraege.end()) {
        return gefunden->second.get();
    }
    // Compiled before the insertion: a text that does not compile throws here
    // and leaves the map unchanged.
    auto pattern = std::make_unique<Pattern>(text);
    // Before it is handed out: no other thread matches it yet.
    pattern->beschleunige();
    const Pattern* ergebnis = pattern.get();
    c.eintraege.emplace(text, std::move(pattern));
    return ergebnis;
}

std::size_t PatternCache::anzahl() {
    Cache& c = cache();
    const std::lock_guard<std::mutex> sperre(c.mutex);
    return c.eintraege.size();
}

} // namespace vindelrules_39_0
