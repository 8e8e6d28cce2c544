/*
 * Supplies the service objects that a plug-in asks for by number. A table maps each number to a
 * factory function; getFactoryFuncById looks it up, and the caller then calls the function to get
 * its object. Settings and logger are shared objects of the process, while files, progress, key
 * check and manufacturer are made new for each call. Entries can be replaced or reset while other
 * threads look them up, because each access to the table holds tabellenMutex.
 */
#include "hoststub/StandIn.h"

#include "util/PlatformFiles.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <unistd.h>

namespace tarq::hoststub {

namespace {

// The file object keeps the path as the module gave it (with "\" separators) and turns it into
// the native form where the file is touched.
class FileSystemObject : public iface::IFileSystemObject {
public:
    const std::string& getPath() const override { return pfad; }
    void setPath(const std::string& path) override { pfad = path; }
    // Creates the file only when nothing exists under the name yet.
    bool create() override {
        // O_EXCL makes the test and the creation one step, so of two callers with the same name
        // only one gets true.
        const int fd = ::open(nativ().c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
        return true;
    }
    bool remove(int) override { return ::unlink(nativ().c_str()) == 0; }
    bool readAll(std::string& content) const override {
        // Tested first because a directory could open as a stream. content is set only at the end,
        // so a failure leaves it unchanged.
        if (util::platform::queryFileAttributes(pfad).kind != util::platform::FileAttributes::Kind::File) {
            return false;
        }
        std::ifstream datei(nativ(), std::ios::binary);
        if (!datei) {
            return false;
        }
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        if (datei.bad()) {
            return false;
        }
        content = inhalt.str();
        return true;
    }
    bool access(int mode) const override {
        const auto art = util::platform::queryFileAttributes(pfad).kind;
        if (mode == iface::ACCESS_EXISTS) {
            return art == util::platform::FileAttributes::Kind::File ||
                   art == util::platform::FileAttributes::Kind::Directory;
        }
        if (mode == iface::ACCESS_WRITABLE) {
            // The trial open runs only for a regular file; a directory counts as existing but not
            // as writable.
            return art == util::platform::FileAttributes::Kind::File &&
                   util::platform::openExclusiveReadWrite(pfad);
        }
        return false;
    }

private:
    std::string nativ() const { return util::platform::toNativePath(pfad); }
    std::string pfad;
};

// Atomic, so that the switch can be set while jobs in other threads report.
std::atomic<bool> fortschrittAusgabe{true};

class Progress : public iface::IProgress {
public:
    void report(int phase, int done, int total) override {
        if (fortschrittAusgabe) {
            std::fprintf(stderr, "progress: phase %d, %d of %d\n", phase, done, total);
        }
    }
};

// Accepts every key that is not empty; the stand-in has no certificate store.
class SchluesselPruefer : public iface::ISchluesselPruefer {
public:
    int pruefe(const std::string& schluessel) override { return schluessel.empty() ? 1 : 0; }
};

// The properties of a manufacturer come from the setting "Hersteller.<id>": a comma-separated
// list of property numbers. Without that setting a manufacturer has none.
class Hersteller : public iface::IHersteller {
public:
    void setHerstellerId(const std::string& id) override { herstellerId = id; }
    bool hatEigenschaft(int eigenschaft) const override {
        std::string liste;
        if (einstellungen().getString("Hersteller." + herstellerId, liste) != iface::EINSTELLUNG_GEFUNDEN) {
            return false;
        }
        std::istringstream teile(liste);
        std::string teil;
        while (std::getline(teile, teil, ',')) {
            // Compared as whole text: "3,12" matches 12 but not 1, and a blank after the comma
            // would keep a number from matching.
            if (teil == std::to_string(eigenschaft)) {
                return true;
            }
        }
        return false;
    }

private:
    std::string herstellerId;
};

// Returns a pointer to the shared object, which the caller must not delete; the factories that
// return a unique_ptr hand over ownership.
iface::IEinstellungen* einstellungenFactory(iface::HostContext*) {
    return &einstellungen();
}
std::unique_ptr<iface::IFileSystemObject> fileSystemObjectFactory(iface::HostContext*) {
    return std::make_unique<FileSystemObject>();
}
std::unique_ptr<iface::IProgress> progressFactory(iface::HostContext*) {
    return std::make_unique<Progress>();
}
std::unique_ptr<iface::ISchluesselPruefer> schluesselPrueferFactory(iface::HostContext*) {
    return std::make_unique<SchluesselPruefer>();
}
std::unique_ptr<iface::IHersteller> herstellerFactory(iface::HostContext*) {
    return std::make_unique<Hersteller>();
}
iface::IHostLogger* loggerFactory() {
    return &standardLogger();
}

template <typename F> iface::FactoryFunc alsFactory(F funktion) {
    // The factories differ in signature, so the table holds them under one pointer type. A caller
    // must cast back to the real type for that number before the call; calling through a wrong
    // type is undefined behaviour.
    return reinterpret_cast<iface::FactoryFunc>(funktion);
}

// Each job looks up a few factories; tests replace entries between jobs.
std::shared_mutex& tabellenMutex() {
    static std::shared_mutex mutex;
    return mutex;
}

std::map<unsigned, iface::FactoryFunc> standardTabelle() {
    return {
        {iface::FACTORY_EINSTELLUNGEN, alsFactory(&einstellungenFactory)},
        {iface::FACTORY_FILESYSTEMOBJECT, alsFactory(&fileSystemObjectFactory)},
        {iface::FACTORY_PROGRESS, alsFactory(&progressFactory)},
        {iface::FACTORY_SCHLUESSELPRUEFER, alsFactory(&schluesselPrueferFactory)},
        {iface::FACTORY_HERSTELLER, alsFactory(&herstellerFactory)},
        {iface::FACTORY_HOSTLOGGER, alsFactory(&loggerFactory)},
    };
}

// Filled on the first call. The callers hold tabellenMutex, since the map has no lock of its own.
std::map<unsigned, iface::FactoryFunc>& tabelle() {
    static std::map<unsigned, iface::FactoryFunc> instanz = standardTabelle();
    return instanz;
}

} // namespace

void setzeFactory(unsigned id, iface::FactoryFunc factory) {
    const std::lock_guard<std::shared_mutex> sperre(tabellenMutex());
    // A null factory removes the entry, so a lookup then gives null as for an unknown number.
    if (factory == nullptr) {
        tabelle().erase(id);
    } else {
        tabelle()[id] = factory;
    }
}

void setzeStandardFactories() {
    const std::lock_guard<std::shared_mutex> sperre(tabellenMutex());
    // Assigning a fresh table also drops entries added under other numbers and brings back removed
    // ones.
    tabelle() = standardTabelle();
}

void setzeFortschrittAusgabe(bool an) {
    fortschrittAusgabe = an;
}

} // namespace tarq::hoststub

namespace tarq::plugin2::iface {

FactoryFunc getFactoryFuncById(unsigned id) {
    const std::shared_lock<std::shared_mutex> sperre(hoststub::tabellenMutex());
    const auto& t = hoststub::tabelle();
    const auto it = t.find(id);
    // The pointer is copied out under the lock, so it can still be called after a replacement;
    // that call runs the old function.
    return it == t.end() ? nullptr : it->second;
}

} // namespace tarq::plugin2::iface
