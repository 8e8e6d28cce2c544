#pragma once

#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace tarq::ust2020 {

// An output file that never replaces an existing file silently and never writes through a
// symbolic link. Without ersetzen the file is created exclusively when the object is built, so
// that an existing file is refused before any work is done; with ersetzen the content goes into a
// temporary file beside it, created exclusively, that replaces the file only once it is
// completely written and flushed to the disk, with the replaced file's mode (and owner and group
// as far as the process may set them). A symbolic link or anything else that is not a regular
// file is refused under the name, with ersetzen as well. A file that was not completely written
// is removed. std::runtime_error with one line saying why.
class Ausgabedatei {
public:
    Ausgabedatei(std::string pfad, bool ersetzen);
    ~Ausgabedatei();
    Ausgabedatei(const Ausgabedatei&) = delete;
    Ausgabedatei& operator=(const Ausgabedatei&) = delete;

    // Writes the whole content and closes the file; once only.
    void schreibe(const std::string& inhalt);

private:
    // What is under pfad when replacing: nothing, or a regular file with its mode and owner.
    struct Vorgaenger {
        bool vorhanden = false;
        mode_t modus = 0;
        uid_t besitzer = 0;
        gid_t gruppe = 0;
    };
    // Refuses a symbolic link or another kind of file under pfad.
    Vorgaenger pruefeVorgaenger() const;
    // Gives the temporary file the mode and owner of what it replaces.
    void uebernimmRechte(const Vorgaenger& vorgaenger);

    std::string pfad;
    // The file written to: pfad itself, or the temporary file when replacing.
    std::string ziel;
    bool ersetzen;
    int fd = -1;
};

} // namespace tarq::ust2020
