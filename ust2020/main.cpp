// ust2020: the command-line host of the USt 2020 module. It plays the host library: it
// initialises Xerces-C, loads the module, registers it, creates its data-processing service and
// runs a check or a print of one declaration with the stand-in host's objects.

#include "hostiface/IVindelDataProcessingService.h"
#include "hoststub/StandIn.h"
#include "ust2020/Aufruf.h"
#include "ust2020/Modul.h"
#include "ust2020/Wurzelelement.h"
#include "ust2020/Zusammenfassung.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <iostream>
#include <memory>

namespace {

using namespace tarq;
namespace iface = plugin2::iface;

constexpr int STATUS_FEHLER = 2;

int fehlerZeile(const std::string& text) {
    std::cerr << "ust2020: " << text << std::endl;
    return STATUS_FEHLER;
}

void richteHostEin(const ust2020::Aufruf& aufruf) {
    hoststub::standardLogger().setLevel(aufruf.logLevel);
    if (!aufruf.logDatei.empty() && !hoststub::standardLogger().setDatei(aufruf.logDatei)) {
        throw std::runtime_error("cannot open the log file " + aufruf.logDatei);
    }
    if (!aufruf.einstellungsDatei.empty()) {
        hoststub::einstellungen().ladeDatei(aufruf.einstellungsDatei);
    }
    if (aufruf.testDatumGesetzt) {
        hoststub::einstellungen().setze(iface::EINSTELLUNG_TESTDATUM, aufruf.testDatum);
    }
}

// The export name the module registered for the data-processing service.
std::string dataProcessingExport(const hoststub::PluginRegistry& registry) {
    for (const auto& r : registry.registrierungen) {
        if (r.serviceType == iface::SERVICE_TYPE_DATAPROCESSING) {
            return r.exportName;
        }
    }
    throw std::runtime_error("the module registered no data-processing service");
}

// Prints the request's blocks with the stand-in host's PDF creator and says where the PDF went or
// why the print failed.
int drucke(iface::IVindelDataProcessingService& service, iface::IProcessingRequest& request,
           iface::IDefdaten& defdaten) {
    const std::unique_ptr<print2::PdfErstellungImpl> pdfErstellung = hoststub::erzeugePdfErstellung();
    const int code = service.print(request, defdaten, *pdfErstellung);
    if (code == 0) {
        std::cerr << "ust2020: PDF written to " << pdfErstellung->getLastFileName() << std::endl;
    } else if (!pdfErstellung->getLastMessage().empty()) {
        std::cerr << "ust2020: the print failed: " << pdfErstellung->getLastMessage() << std::endl;
    } else {
        std::cerr << "ust2020: the print failed" << std::endl;
    }
    return code;
}

int pruefe(const ust2020::Aufruf& aufruf) {
    richteHostEin(aufruf);
    std::string text = hoststub::ProcessingRequest::leseDatei(aufruf.datei);
    std::string wurzel;
    try {
        wurzel = ust2020::wurzelElement(text);
    } catch (const std::exception&) {
        // Not well-formed before the root: the module's reader reports the fault with its code.
    }
    const bool nds = wurzel == "Nutzdatenblock";

    // The request is declared after the module, so that the block list the module put into it
    // is deleted while the module is still loaded.
    ust2020::Modul modul(ust2020::modulPfad(aufruf.modul));
    auto request = std::make_unique<hoststub::ProcessingRequest>(std::move(text), aufruf.steuerfall);
    hoststub::PluginRegistry registry;
    modul.initialize(&registry);
    auto erzeuge =
        reinterpret_cast<iface::DataProcessingServiceFunc>(modul.symbol(dataProcessingExport(registry)));
    if (erzeuge == nullptr) {
        throw std::runtime_error("the module lacks its registered data-processing export");
    }
    std::unique_ptr<iface::IVindelDataProcessingService> service(erzeuge(new hoststub::StubHostContext));
    if (!service) {
        throw std::runtime_error("the module created no data-processing service");
    }

    const bool druck = aufruf.befehl == "print";
    int code = nds ? service->readNds(*request, 0) : service->readEds(*request, 0);
    std::string ergebnisXml;
    if (code == 0) {
        hoststub::Defdaten defdaten;
        hoststub::FehlertextLookup fehlertexte;
        std::string freitext;
        code = service->process(*request, defdaten, fehlertexte, ergebnisXml, freitext);
        const bool vollstaendig = code == 0 || code == 610001002 || code == 610001003;
        if (druck) {
            // print prints what was read, also when the check could not complete.
            if (!vollstaendig) {
                std::cerr << "ust2020: the check did not complete (code " << code
                          << "), printing what was read" << std::endl;
            }
            code = drucke(*service, *request, defdaten);
        } else if (aufruf.steuerfall.druckGewuenscht && !vollstaendig) {
            std::cerr << "ust2020: no print, the check did not complete" << std::endl;
        } else if (aufruf.steuerfall.druckGewuenscht) {
            const int druckCode = drucke(*service, *request, defdaten);
            if (druckCode != 0) {
                code = druckCode;
            }
        }
    } else {
        std::cerr << "ust2020: the module could not read " << aufruf.datei << " as " << (nds ? "NDS" : "EDS")
                  << std::endl;
    }
    if (aufruf.xml) {
        std::cout << ergebnisXml;
    } else {
        std::cout << ust2020::zusammenfassung(ergebnisXml);
    }
    std::cout.flush();
    service.reset();
    std::cerr << "result code: " << code << std::endl;
    return ust2020::exitStatus(code);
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
        status = pruefe(aufruf);
    } catch (const std::exception& fehler) {
        status = fehlerZeile(fehler.what());
    } catch (...) {
        status = fehlerZeile("unknown failure");
    }
    xercesc::XMLPlatformUtils::Terminate();
    return status;
}
