// ust2020: the command-line host of the USt 2020 module. It plays the host library: it
// initialises Xerces-C, loads the module, registers it, creates the service a subcommand needs
// and calls it with the stand-in host's objects.

#include "ust2020/Aufruf.h"
#include "ust2020/Befehle.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <iostream>

namespace {

using namespace tarq;

constexpr int STATUS_FEHLER = 2;

int fehlerZeile(const std::string& text) {
    std::cerr << "ust2020: " << text << std::endl;
    return STATUS_FEHLER;
}

// The subcommands by name.
struct Befehl {
    const char* name;
    int (*fuehreAus)(const ust2020::Aufruf& aufruf);
};

const Befehl befehle[] = {
    {"check", ust2020::pruefe},
    {"print", ust2020::pruefe},
    {"nds", ust2020::schreibeNds},
    {"info", ust2020::zeigeInfo},
    {"select-lists", ust2020::zeigeAuswahllisten},
    {"schema", ust2020::zeigeSchemas},
};

int fuehreAus(const ust2020::Aufruf& aufruf) {
    for (const Befehl& befehl : befehle) {
        if (aufruf.befehl == befehl.name) {
            return befehl.fuehreAus(aufruf);
        }
    }
    return fehlerZeile("unknown command " + aufruf.befehl);
}

} // namespace

int main(int argc, char** argv) {
    ust2020::Aufruf aufruf;
    try {
        aufruf = ust2020::leseAufruf(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ust2020::AufrufFehler& fehler) {
        return fehlerZeile(fehler.what());
    }
    if (aufruf.hilfe) {
        std::cout << ust2020::hilfeText();
        return 0;
    }
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (...) {
        return fehlerZeile("cannot initialise the XML parser");
    }
    int status = STATUS_FEHLER;
    try {
        status = fuehreAus(aufruf);
    } catch (const std::exception& fehler) {
        status = fehlerZeile(fehler.what());
    } catch (...) {
        status = fehlerZeile("unknown failure");
    }
    xercesc::XMLPlatformUtils::Terminate();
    return status;
}
