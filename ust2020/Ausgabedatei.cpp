#include "ust2020/Ausgabedatei.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarq::ust2020 {

namespace {

std::runtime_error fehler(const std::string& was, const std::string& pfad) {
    return std::runtime_error("cannot " + was + " " + pfad + ": " + std::strerror(errno));
}

std::runtime_error symbolischerLink(const std::string& pfad) {
    return std::runtime_error(
        pfad + " is a symbolic link, which is neither followed nor replaced (name the file itself)");
}

std::runtime_error keineDatei(const std::string& pfad) {
    return std::runtime_error(pfad + " is not a regular file and is not replaced");
}

// The mode of a new file: what the user's umask leaves of rw for all.
mode_t neuerModus() {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return static_cast<mode_t>(0666 & ~maske);
}

// Makes the rename of a replacement durable; a folder that cannot be synced only loses that.
void synchronisiereOrdner(const std::string& pfad) {
    std::string ordner = std::filesystem::path(pfad).parent_path().string();
    if (ordner.empty()) {
        ordner = ".";
    }
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Ausgabedatei::Ausgabedatei(std::string pfad_, bool ersetzen_) : pfad(std::move(pfad_)), ersetzen(ersetzen_) {
    if (!ersetzen) {
        ziel = pfad;
        // O_EXCL refuses anything under the name, a dangling symbolic link included.
        fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            struct stat angaben {};
            if (::lstat(pfad.c_str(), &angaben) == 0 && S_ISLNK(angaben.st_mode)) {
                throw symbolischerLink(pfad);
            }
            throw std::runtime_error(pfad + " exists already and is not overwritten (--force replaces it)");
        }
        if (fd < 0) {
            throw fehler("create", pfad);
        }
        return;
    }
    // Refused before any work; checked again just before the replacement.
    pruefeVorgaenger();
    std::vector<char> muster(pfad.begin(), pfad.end());
    const std::string endung = ".XXXXXX";
    muster.insert(muster.end(), endung.begin(), endung.end());
    muster.push_back('\0');
    fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0) {
        throw fehler("create a temporary file beside", pfad);
    }
    ziel = muster.data();
}

Ausgabedatei::~Ausgabedatei() {
    if (fd >= 0) {
        ::close(fd);
        ::unlink(ziel.c_str());
    }
}

Ausgabedatei::Vorgaenger Ausgabedatei::pruefeVorgaenger() const {
    struct stat angaben {};
    if (::lstat(pfad.c_str(), &angaben) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        throw fehler("inspect", pfad);
    }
    if (S_ISLNK(angaben.st_mode)) {
        throw symbolischerLink(pfad);
    }
    if (!S_ISREG(angaben.st_mode)) {
        throw keineDatei(pfad);
    }
    return {true, static_cast<mode_t>(angaben.st_mode & 07777), angaben.st_uid, angaben.st_gid};
}

void Ausgabedatei::uebernimmRechte(const Vorgaenger& vorgaenger) {
    mode_t modus = vorgaenger.vorhanden ? vorgaenger.modus : neuerModus();
    if (vorgaenger.vorhanden) {
        struct stat eigene {};
        if (::fstat(fd, &eigene) != 0) {
            throw fehler("inspect the temporary file for", pfad);
        }
        bool besitzerGleich = eigene.st_uid == vorgaenger.besitzer;
        bool gruppeGleich = eigene.st_gid == vorgaenger.gruppe;
        if ((!besitzerGleich || !gruppeGleich) && ::fchown(fd, vorgaenger.besitzer, vorgaenger.gruppe) == 0) {
            besitzerGleich = gruppeGleich = true;
        } else if (!gruppeGleich && ::fchown(fd, static_cast<uid_t>(-1), vorgaenger.gruppe) == 0) {
            gruppeGleich = true;
        }
        // The set-id bits belong to the replaced file's owner and group: a copy of another owner
        // or group does not get them.
        if (!besitzerGleich) {
            modus &= static_cast<mode_t>(~S_ISUID);
        }
        if (!gruppeGleich) {
            modus &= static_cast<mode_t>(~S_ISGID);
        }
    }
    // After the owner, since a change of owner clears the set-id bits.
    if (::fchmod(fd, modus) != 0) {
        throw fehler("set the mode of the replacement of", pfad);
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
    if (::fsync(fd) != 0 && errno != EINVAL) {
        throw fehler("write", pfad);
    }
    if (ersetzen) {
        // What is under the name now decides, not what was there when the object was built.
        uebernimmRechte(pruefeVorgaenger());
    }
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0) {
        const std::runtime_error f = fehler("write", pfad);
        ::unlink(ziel.c_str());
        throw f;
    }
    if (ersetzen) {
        // rename replaces the name itself, never what a link put there meanwhile points to.
        if (::rename(ziel.c_str(), pfad.c_str()) != 0) {
            const std::runtime_error f = fehler("replace", pfad);
            ::unlink(ziel.c_str());
            throw f;
        }
        synchronisiereOrdner(pfad);
    }
}

} // namespace tarq::ust2020
