#include "ust2020/Ausgabedatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarq::ust2020 {

namespace {

std::runtime_error fehler(const std::string& was, const std::string& pfad) {
    return std::runtime_error("cannot " + was + " " + pfad + ": " + std::strerror(errno));
}

} // namespace

Ausgabedatei::Ausgabedatei(std::string pfad_, bool ersetzen_) : pfad(std::move(pfad_)), ersetzen(ersetzen_) {
    if (!ersetzen) {
        ziel = pfad;
        fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            throw std::runtime_error(pfad + " exists already and is not overwritten (--force replaces it)");
        }
        if (fd < 0) {
            throw fehler("create", pfad);
        }
        return;
    }
    std::vector<char> muster(pfad.begin(), pfad.end());
    const std::string endung = ".XXXXXX";
    muster.insert(muster.end(), endung.begin(), endung.end());
    muster.push_back('\0');
    fd = ::mkstemp(muster.data());
    if (fd < 0) {
        throw fehler("create a temporary file beside", pfad);
    }
    ziel = muster.data();
    // mkstemp creates the file for its owner only; the output gets the usual permissions.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, static_cast<mode_t>(0666 & ~maske));
}

Ausgabedatei::~Ausgabedatei() {
    if (fd >= 0) {
        ::close(fd);
        ::unlink(ziel.c_str());
    }
}

void Ausgabedatei::schreibe(const std::string& inhalt) {
    if (fd < 0) {
        throw std::runtime_error(pfad + " is written already");
    }
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw fehler("write", pfad);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0) {
        const std::runtime_error f = fehler("write", pfad);
        ::unlink(ziel.c_str());
        throw f;
    }
    if (ersetzen && ::rename(ziel.c_str(), pfad.c_str()) != 0) {
        const std::runtime_error f = fehler("replace", pfad);
        ::unlink(ziel.c_str());
        throw f;
    }
}

} // namespace tarq::ust2020
