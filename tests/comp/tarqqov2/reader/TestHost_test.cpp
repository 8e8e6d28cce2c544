// The host side of the reader tests (no tests of its own).
#include "TestHost.h"

#include "hostiface/HostFactories.h"

namespace testhost {

std::vector<Bericht>& berichte() {
    // A function-local static is built on the first call, so its use does not depend on the order
    // in which translation units are initialised.
    static std::vector<Bericht> liste;
    return liste;
}

bool& mitFortschritt() {
    static bool an = true;
    return an;
}

namespace {

class TestProgress : public tarq::plugin2::iface::IProgress {
public:
    void report(int phase, int done, int total) override { berichte().emplace_back(phase, done, total); }
};

std::unique_ptr<tarq::plugin2::iface::IProgress> erzeugeProgress(tarq::plugin2::iface::HostContext*) {
    return std::make_unique<TestProgress>();
}

} // namespace
} // namespace testhost

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    if (id == FACTORY_PROGRESS && testhost::mitFortschritt()) {
        // The cast only carries the pointer: the caller must cast it back to the signature of
        // erzeugeProgress before the call, since calling through another function type is
        // undefined.
        return reinterpret_cast<FactoryFunc>(&testhost::erzeugeProgress);
    }
    return nullptr;
}

} // namespace tarq::plugin2::iface
