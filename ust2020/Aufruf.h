#pragma once

#include "hoststub/SteuerfallDaten.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tarq::ust2020 {

// A command line that cannot be carried out; the text says why, in one line.
class AufrufFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one call of the command-line host asks for.
struct Aufruf {
    bool hilfe = false;
    // The subcommand ("check", "print", "nds", "info", "select-lists" or "schema"), the file of
    // check, print and nds, and the optional field of select-lists or schema name of schema.
    std::string befehl;
    std::string datei;
    std::string name;
    // nds: the file the NDS text goes to (empty: stdout), and whether an existing one may be
    // replaced.
    std::string ausgabe;
    bool ersetzen = false;
    hoststub::SteuerfallDaten steuerfall;
    std::string einstellungsDatei;
    // A test date given on the command line replaces the one of the settings file.
    bool testDatumGesetzt = false;
    std::string testDatum;
    // Lines below this level are not logged; 5 logs nothing.
    int logLevel = 3;
    std::string logDatei;
    // The result document on stdout in place of the readable summary.
    bool xml = false;
    // The module's file; empty: the environment variable UST2020_MODULE, else the module next
    // to the program.
    std::string modul;
};

// Reads the arguments after the program name. Raises AufrufFehler for an unknown option, an
// option without its value, a bad value, an unknown subcommand, a missing file, an argument too
// many, or -o and --force with another subcommand than nds.
Aufruf leseAufruf(const std::vector<std::string>& argumente);

// The text of --help.
std::string hilfeText();

} // namespace tarq::ust2020
