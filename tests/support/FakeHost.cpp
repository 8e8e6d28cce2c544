/*
 * Serves the plug-in's factory lookup from one process-wide fake host. A lookup by id yields a
 * function pointer, the call yields a fake object, and that object reads its answers from the fake
 * host and records there what it was told. Tests therefore set the switches before running the
 * code and read the records afterwards. Xerces is started and stopped around the whole test run as
 * well.
 */
#include "PluginFakes.h"

#include "hostiface/HostFactories.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarq::testhost {

namespace {

// Works on its own copy, so "\tmp\a.pdf" is opened as "/tmp/a.pdf" while the object keeps the path
// as given.
std::string nativ(std::string pfad) {
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    return pfad;
}

class FakeProgress : public iface::IProgress {
public:
    // Counts living objects, so a test can see whether the module released its progress. A reset
    // while one is alive sets the count to 0, and the later destruction takes it to -1.
    FakeProgress() { ++fakeHost().offeneProgress; }
    ~FakeProgress() override { --fakeHost().offeneProgress; }
    void report(int phase, int done, int total) override {
        fakeHost().fortschritt.push_back({phase, done, total});
    }
};

class FakeSchluesselPruefer : public iface::ISchluesselPruefer {
public:
    int pruefe(const std::string& schluessel) override {
        fakeHost().gepruefteSchluessel.push_back(schluessel);
        // The answer must be set here; the lookup offers this factory only while it is. Clearing
        // it while a checker is in use breaks that precondition.
        return *fakeHost().schluesselAntwort;
    }
};

class FakeHersteller : public iface::IHersteller {
public:
    void setHerstellerId(const std::string& id) override {
        aktuell = id;
        fakeHost().herstellerIds.push_back(id);
    }
    bool hatEigenschaft(int eigenschaft) const override {
        // Only property 4 can be present, and it depends on the id set last; before any id the
        // empty string is looked up.
        return eigenschaft == 4 && fakeHost().herstellerMitSchluessel->count(aktuell) != 0;
    }

private:
    std::string aktuell;
};

iface::IHostLogger* logger() {
    // Read at each call, so a module that keeps the factory still notices when the logger is
    // switched off.
    return fakeHost().mitLogger ? &fakeHost().logger : nullptr;
}

iface::IEinstellungen* einstellungen(iface::HostContext*) {
    return fakeHost().mitEinstellungen ? &fakeHost().einstellungen : nullptr;
}

std::unique_ptr<iface::IFileSystemObject> fileSystemObject(iface::HostContext*) {
    // A factory that exists but yields no object is a different case from a missing factory, which
    // has its own switch.
    if (!fakeHost().mitFileSystemObjekt) {
        return nullptr;
    }
    return std::make_unique<FakeFileSystemObject>();
}

std::unique_ptr<iface::IProgress> progress(iface::HostContext*) {
    return std::make_unique<FakeProgress>();
}

std::unique_ptr<iface::ISchluesselPruefer> schluesselPruefer(iface::HostContext*) {
    return std::make_unique<FakeSchluesselPruefer>();
}

std::unique_ptr<iface::IHersteller> hersteller(iface::HostContext*) {
    return std::make_unique<FakeHersteller>();
}

template <class F> iface::FactoryFunc alsFactory(F f) {
    // Erases the signature for the common table type. The caller must cast back to the exact
    // original type before calling.
    return reinterpret_cast<iface::FactoryFunc>(f);
}

// Xerces-C is the host's to initialise; the test program plays the host.
class XercesUmgebung : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so it must not be deleted here.
[[maybe_unused]] const ::testing::Environment* const xerces =
    ::testing::AddGlobalTestEnvironment(new XercesUmgebung);

} // namespace

void FakeFileSystemObject::setPath(const std::string& path) {
    pfad = path;
}

bool FakeFileSystemObject::create() {
    // Opens with truncation, so an existing file is emptied and the call still succeeds.
    std::ofstream datei(nativ(pfad), std::ios::binary | std::ios::trunc);
    return static_cast<bool>(datei);
}

bool FakeFileSystemObject::remove(int) {
    // Recorded before the attempt and in the module's spelling, so attempts on missing files are
    // listed too.
    fakeHost().entfernteDateien.push_back(pfad);
    return std::filesystem::remove(nativ(pfad));
}

bool FakeFileSystemObject::readAll(std::string& content) const {
    std::ifstream datei(nativ(pfad), std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    content = text.str();
    // Judges the input stream, not the copy: an empty file counts as read, while one that cannot
    // be opened gives false and empty content.
    return static_cast<bool>(datei);
}

bool FakeFileSystemObject::access(int mode) const {
    if (fakeHost().dateienScheinenFehlend) {
        return false;
    }
    // By the permission bits, so that a read-only file counts as such also for a privileged user.
    std::error_code fehler;
    // The overload with an error code reports a failed query without throwing.
    const std::filesystem::file_status status = std::filesystem::status(nativ(pfad), fehler);
    if (fehler || !std::filesystem::exists(status)) {
        return false;
    }
    return mode != iface::ACCESS_WRITABLE ||
           (status.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
}

// Assigns in place, so pointers to the logger and settings handed out earlier stay valid and see
// the fresh state.
void FakeHost::reset() {
    *this = FakeHost();
}

FakeHost& fakeHost() {
    static FakeHost host;
    return host;
}

} // namespace tarq::testhost

// The stand-in of the host library's factory lookup for the tests. The logger factory is always
// offered (the module may keep it), and answers null when the test turns the logger off.
tarq::plugin2::iface::FactoryFunc tarq::plugin2::iface::getFactoryFuncById(unsigned id) {
    using namespace tarq::testhost;
    switch (id) {
    case FACTORY_HOSTLOGGER:
        return alsFactory(&logger);
    case FACTORY_EINSTELLUNGEN:
        return alsFactory(&einstellungen);
    case FACTORY_FILESYSTEMOBJECT:
        return fakeHost().mitFileSystemFactory ? alsFactory(&fileSystemObject) : nullptr;
    case FACTORY_PROGRESS:
        return fakeHost().mitProgress ? alsFactory(&progress) : nullptr;
    case FACTORY_SCHLUESSELPRUEFER:
        // Asks whether an answer is set, not what it is: an answer of 0 still offers the factory.
        // Likewise, an empty set below offers a manufacturer without the property.
        return fakeHost().schluesselAntwort ? alsFactory(&schluesselPruefer) : nullptr;
    case FACTORY_HERSTELLER:
        return fakeHost().herstellerMitSchluessel ? alsFactory(&hersteller) : nullptr;
    default:
        return nullptr;
    }
}
