/*
 * Answers the host's factory lookup with settings, progress and logger objects that hold no state
 * of their own. They read from and write to the function-local statics behind the accessors, which
 * the test reaches by reference. That state outlives a single test, so leere() has to be called
 * between tests that must not see each other's records.
 */
#include "SchlichterHost.h"

#include "hostiface/HostFactories.h"

#include <memory>

namespace schlichterhost {

namespace iface = tarq::plugin2::iface;

std::optional<int>& schemaVersion() {
    static std::optional<int> version;
    return version;
}

bool& mitEinstellungen() {
    static bool an = true;
    return an;
}

std::vector<Bericht>& berichte() {
    static std::vector<Bericht> liste;
    return liste;
}

std::vector<std::pair<int, std::string>>& zeilen() {
    static std::vector<std::pair<int, std::string>> liste;
    return liste;
}

void leere() {
    schemaVersion().reset();
    mitEinstellungen() = true;
    berichte().clear();
    zeilen().clear();
}

namespace {

class TestEinstellungen : public iface::IEinstellungen {
public:
    int getString(const std::string&, std::string&) const override { return 1; }
    int getInt(const std::string& key, int& value) const override {
        // The value is written only when the key matches and a version is set; otherwise the
        // caller's variable stays as it was.
        if (key != iface::EINSTELLUNG_SCHEMAVERSION || !schemaVersion()) {
            return 1;
        }
        value = *schemaVersion();
        return iface::EINSTELLUNG_GEFUNDEN;
    }
    int getBool(const std::string&, bool&) const override { return 1; }
};

class TestProgress : public iface::IProgress {
public:
    // Progress objects share one list, so reports of several objects stand in the order they were
    // made.
    void report(int phase, int done, int total) override { berichte().emplace_back(phase, done, total); }
};

class TestLogger : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen().emplace_back(level, text); }
};

iface::IEinstellungen* erzeugeEinstellungen(iface::HostContext*) {
    // One object for the whole process, lent to the caller. It looks up the version at each call,
    // so a change also reaches callers that kept the pointer.
    static TestEinstellungen einstellungen;
    return &einstellungen;
}

std::unique_ptr<iface::IProgress> erzeugeProgress(iface::HostContext*) {
    return std::make_unique<TestProgress>();
}

iface::IHostLogger* erzeugeLogger() {
    static TestLogger logger;
    return &logger;
}

} // namespace
} // namespace schlichterhost

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    switch (id) {
    case FACTORY_EINSTELLUNGEN:
        // Switched off, the factory itself is missing, which is another case than a settings
        // object without the schema version.
        return schlichterhost::mitEinstellungen()
                   ? reinterpret_cast<FactoryFunc>(&schlichterhost::erzeugeEinstellungen)
                   : nullptr;
    case FACTORY_PROGRESS:
        return reinterpret_cast<FactoryFunc>(&schlichterhost::erzeugeProgress);
    case FACTORY_HOSTLOGGER:
        return reinterpret_cast<FactoryFunc>(&schlichterhost::erzeugeLogger);
    default:
        return nullptr;
    }
}

} // namespace tarq::plugin2::iface
