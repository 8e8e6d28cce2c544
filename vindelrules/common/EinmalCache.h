#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace vindelrules_39_0 {

// Values derived from a text once per process and shared by every run and thread afterwards. An
// entry is complete before it is inserted and never changed or removed, and the map holds it
// through a pointer, so a reference handed out stays valid and is read outside the lock. A build
// that throws stores nothing; the next request builds again.
template <typename T> class EinmalCache {
public:
    // The entry of the text, built by bauen() (answering a T) the first time it is asked for.
    template <typename Bauen> const T& hole(const std::string& text, Bauen&& bauen) {
        {
            const std::lock_guard<std::mutex> gesperrt(sperre_);
            const auto gefunden = eintraege_.find(text);
            if (gefunden != eintraege_.end())
                return *gefunden->second;
        }
        auto neu = std::make_unique<const T>(std::forward<Bauen>(bauen)());
        const std::lock_guard<std::mutex> gesperrt(sperre_);
        // A thread that built the same text meanwhile has stored it first; its entry stands.
        return *eintraege_.try_emplace(text, std::move(neu)).first->second;
    }

private:
    std::mutex sperre_;
    std::unordered_map<std::string, std::unique_ptr<const T>> eintraege_;
};

} // namespace vindelrules_39_0
