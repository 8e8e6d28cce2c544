#pragma once

#include <string>

namespace tarq::plugin2::iface {
class IPrintDaten;
}

namespace tarq::print2 {

class ObjectFactory;

// One print of one block: reads the template, creates the classes it names, runs the fixation
// and publishes its export map as global variables, defines the template's global variables,
// draws the page-frame outputs, walks the running data, lays the pages out, writes the PDF and
// finally calls the fixation's finalize.
//
// Returns 0, or one of the framework's codes (the print rows of hostiface/Ergebniscodes.def) with the
// reason in message.
// Exceptions that the plug-in's classes raise (PrintException, IllegalStateException, standard
// exceptions) are not caught: they leave runPrint as they are.
struct PrintAuftrag {
    const std::string* vorlage = nullptr;
    ObjectFactory* factory = nullptr;
    plugin2::iface::IPrintDaten* printDaten = nullptr;
    // Where the PDF goes ("/" separators).
    std::string dateiname;
    // The host's print mode (PRINT_MODE_... of PrintNames.h).
    int druckModus = 0;
    // Server operation chooses the template's "server" configuration, client operation the
    // other one.
    bool serverBetrieb = false;
};

int runPrint(const PrintAuftrag& auftrag, std::string& message);

} // namespace tarq::print2
