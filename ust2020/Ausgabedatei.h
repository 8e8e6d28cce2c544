#pragma once

#include <stdexcept>
#include <string>

namespace tarq::ust2020 {

// An output file that never replaces an existing file silently. Without ersetzen the file is
// created exclusively when the object is built, so that an existing file is refused before any
// work is done; with ersetzen the content goes into a temporary file beside it that replaces the
// file only once it is completely written. A file that was not completely written is removed.
// std::runtime_error with one line saying why.
class Ausgabedatei {
public:
    Ausgabedatei(std::string pfad, bool ersetzen);
    ~Ausgabedatei();
    Ausgabedatei(const Ausgabedatei&) = delete;
    Ausgabedatei& operator=(const Ausgabedatei&) = delete;

    // Writes the whole content and closes the file; once only.
    void schreibe(const std::string& inhalt);

private:
    std::string pfad;
    // The file written to: pfad itself, or the temporary file when replacing.
    std::string ziel;
    bool ersetzen;
    int fd = -1;
};

} // namespace tarq::ust2020
