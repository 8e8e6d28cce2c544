// The host side of the service tests (no tests of its own).
#include "TestHost.h"

#include "hostiface/HostFactories.h"

namespace servicehost {

namespace iface = tarq::plugin2::iface;

// The value lives in a function-local static, built on the first call, so it can be used from
// static initialisers of other files too. The reference lets a test write the very value that the
// fake settings read.
std::optional<int>& schemaVersion() {
    static std::optional<int> version;
    return version;
}

bool& mitEinstellungen() {
    static bool an = true;
    return an;
}

std::vector<std::pair<int, std::string>>& zeilen() {
    static std::vector<std::pair<int, std::string>> liste;
    return liste;
}

// The three states last for the whole process, so what one test sets stays visible to the next
// until this runs.
void leere() {
    schemaVersion().reset();
    mitEinstellungen() = true;
    zeilen().clear();
}

namespace {

class TestEinstellungen : public iface::IEinstellungen {
public:
    int getString(const std::string&, std::string&) const override { return 1; }
    int getInt(const std::string& key, int& value) const override {
        // Another key and a missing version give the same answer, 1, and leave value untouched.
        // With schemaVersion() = 7 the key yields value 7 and EINSTELLUNG_GEFUNDEN.
        if (key != iface::EINSTELLUNG_SCHEMAVERSION || !schemaVersion()) {
            return 1;
        }
        value = *schemaVersion();
        return iface::EINSTELLUNG_GEFUNDEN;
    }
    int getBool(const std::string&, bool&) const override { return 1; }
};

class TestLogger : public iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen().emplace_back(level, text); }
};

iface::IEinstellungen* erzeugeEinstellungen(iface::HostContext*) {
    static TestEinstellungen einstellungen;
    return &einstellungen;
}

iface::IHostLogger* erzeugeLogger() {
    static TestLogger logger;
    return &logger;
}

} // namespace
} // namespace servicehost

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    if (id == FACTORY_EINSTELLUNGEN && servicehost::mitEinstellungen()) {
        // The cast drops the real signature. The caller must cast back to exactly this function
        // type before the call, as calling through another type is undefined behaviour.
        return reinterpret_cast<FactoryFunc>(&servicehost::erzeugeEinstellungen);
    }
    if (id == FACTORY_HOSTLOGGER) {
        return reinterpret_cast<FactoryFunc>(&servicehost::erzeugeLogger);
    }
    return nullptr;
}

} // namespace tarq::plugin2::iface
