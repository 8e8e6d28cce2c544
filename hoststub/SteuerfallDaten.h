#pragma once

#include <string>

namespace tarq::hoststub {

// Everything a tax case tells the module: the texts and the flags that steer one run. The
// defaults are those of an ordinary check: procedure "USt", errors and hints wanted and
// reported, not authenticated, not a test case, no print.
struct SteuerfallDaten {
    std::string datenart = "USt";
    std::string uebermittlungszeitpunkt;
    std::string herstellerId;
    std::string testmerker;
    std::string hashcode;
    std::string vorgang;
    std::string pdfDateiname;
    std::string fusstext;
    bool authentifiziert = false;
    bool fehlerGewuenscht = true;
    bool hinweiseGewuenscht = true;
    bool druckGewuenscht = false;
    bool erfolgsangabenA = false;
    bool erfolgsangabenB = false;
    bool ohneDokumenttyp = false;
    bool vorschau = false;
    bool ersteSeiteDruck = false;
    bool testfall = false;
};

} // namespace tarq::hoststub
