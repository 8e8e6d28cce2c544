/*
 * Holds the settings and the log output, each available as one object per process that threads
 * share. Settings are stored as text and converted on each read; readers share the lock, and
 * writers take it alone. The logger tests its level without a lock and takes its mutex only to
 * write or to change the file.
 */
#include "hoststub/EinstellungsDatei.h"
#include "hoststub/StandIn.h"

#include <charconv>
#include <mutex>
#include <shared_mutex>

namespace tarq::hoststub {

int Einstellungen::getString(const std::string& key, std::string& value) const {
    const std::shared_lock<std::shared_mutex> sperre(mutex);
    const auto it = werte.find(key);
    if (it == werte.end()) {
        return 1;
    }
    value = it->second;
    return iface::EINSTELLUNG_GEFUNDEN;
}

// Returns 1 for a missing key and 2 for text that is not wholly an int, such as "12x" or a number
// out of range; value changes only on success.
int Einstellungen::getInt(const std::string& key, int& value) const {
    std::string text;
    if (getString(key, text) != iface::EINSTELLUNG_GEFUNDEN) {
        return 1;
    }
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return 2;
    }
    value = zahl;
    return iface::EINSTELLUNG_GEFUNDEN;
}

int Einstellungen::getBool(const std::string& key, bool& value) const {
    std::string text;
    if (getString(key, text) != iface::EINSTELLUNG_GEFUNDEN) {
        return 1;
    }
    // Letter case counts: "True" gives 2.
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return 2;
    }
    return iface::EINSTELLUNG_GEFUNDEN;
}

void Einstellungen::setze(const std::string& key, const std::string& value) {
    const std::lock_guard<std::shared_mutex> sperre(mutex);
    werte[key] = value;
}

void Einstellungen::leere() {
    const std::lock_guard<std::shared_mutex> sperre(mutex);
    werte.clear();
}

void Einstellungen::ladeDatei(const std::string& pfad) {
    // Read before the lock is taken: a file error leaves the settings as they were, and readers do
    // not wait for the disk. Keys absent from the file keep their values.
    const auto neu = leseEinstellungsDatei(pfad);
    const std::lock_guard<std::shared_mutex> sperre(mutex);
    for (const auto& [key, value] : neu) {
        werte[key] = value;
    }
}

// A dropped line takes no lock: the module logs a few dozen lines a job, from every thread that
// runs one, and at the usual levels the host drops most of them.
void StandardLogger::log(int level, const std::string& text) {
    if (level < minLevel.load(std::memory_order_relaxed)) {
        return;
    }
    const std::lock_guard<std::mutex> sperre(mutex);
    std::FILE* ziel = datei != nullptr ? datei : stderr;
    std::fprintf(ziel, "[%d] %s\n", level, text.c_str());
    std::fflush(ziel);
}

void StandardLogger::setLevel(int level) {
    minLevel.store(level, std::memory_order_relaxed);
}

bool StandardLogger::setDatei(const std::string& pfad) {
    // The new file is opened first, so a failure keeps the old one in use. Swapping under the
    // mutex keeps log from writing to a closed file.
    std::FILE* neu = std::fopen(pfad.c_str(), "a");
    if (neu == nullptr) {
        return false;
    }
    const std::lock_guard<std::mutex> sperre(mutex);
    if (datei != nullptr) {
        std::fclose(datei);
    }
    datei = neu;
    return true;
}

StandardLogger::~StandardLogger() {
    if (datei != nullptr) {
        std::fclose(datei);
    }
}

Einstellungen& einstellungen() {
    static Einstellungen instanz;
    return instanz;
}

StandardLogger& standardLogger() {
    static StandardLogger instanz;
    return instanz;
}

} // namespace tarq::hoststub
