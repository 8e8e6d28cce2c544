/*
 * Carries out the subcommands of the command-line host, one function for each job, with check and
 * print sharing pruefe. Each function sets up logging and settings first, then opens a Sitzung,
 * which loads the module and records what it registers, and gets its service through the export
 * registered for the service type. For a declaration the file's text goes into a request, the
 * service reads it there, and the later calls work on that same request. Results go to stdout,
 * while messages and the result code go to stderr. Services and requests have to be gone before
 * the session ends, so they are declared after it. The return value is the exit status, and
 * failures of the host's own steps are raised as exceptions.
 */
#include "ust2020/Befehle.h"

#include "hostiface/Ergebniscodes.h"
#include "hostiface/IProcessingInfoService.h"
#include "hostiface/ISchemaResolverService.h"
#include "hostiface/ISelectListService.h"
#include "hostiface/IVindelDataProcessingService.h"
#include "hoststub/StandIn.h"
#include "ust2020/Ausgabedatei.h"
#include "ust2020/Modul.h"
#include "ust2020/Schemadaten.h"
#include "ust2020/Wurzelelement.h"
#include "ust2020/Zusammenfassung.h"

#include <iostream>
#include <memory>
#include <optional>

namespace tarq::ust2020 {

namespace {

namespace iface = plugin2::iface;

constexpr int STATUS_OK = 0;
// The exit status of nds, select-lists and schema work for a module code that has no status of its
// own; pruefe takes its status from exitStatus instead.
constexpr int STATUS_FEHLER = 2;
// select-lists: the module has no select-list data for the request.
constexpr int STATUS_KEINE_AUSWAHLLISTEN = 1;

// The questions info puts to the processing-information service, in this order.
const char* const verarbeitungsFragen[] = {
    "isBetaVersion",
    "verfahren",
    "datenArt",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "allowFirstPagePrinting",
    "forcePrintForSendNoSig",
    "transformNutzdaten",
    "validateXmlFull",
    "allowTransportSchluessel",
};

// The schemas of the EDS form that schema without NAME asks the resolver for.
const char* const schemaNamen[] = {"vindel11_eds_000002_extern.xsd", "eds_000002_11.xsd"};

// Every subcommand calls this before it builds its Sitzung, so the log and the settings are in
// place when the module is loaded and initialized.
void richteHostEin(const Aufruf& aufruf) {
    hoststub::standardLogger().setLevel(aufruf.logLevel);
    // The second half of the condition is the call that opens the file; it runs only when a name
    // was given.
    if (!aufruf.logDatei.empty() && !hoststub::standardLogger().setDatei(aufruf.logDatei)) {
        throw std::runtime_error("cannot open the log file " + aufruf.logDatei);
    }
    if (!aufruf.einstellungsDatei.empty()) {
        hoststub::einstellungen().ladeDatei(aufruf.einstellungsDatei);
    }
    if (aufruf.testDatumGesetzt) {
        // Has to follow the loading of the settings file, because the date from the command line
        // is meant to replace the one in the file.
        hoststub::einstellungen().setze(iface::EINSTELLUNG_TESTDATUM, aufruf.testDatum);
    }
}

// The module, loaded and registered with a recording registry.
class Sitzung {
public:
    // initialize runs in the constructor's body, when both members exist, and the module enters
    // its services into the registry during that call. Lookups by type work only afterwards.
    explicit Sitzung(const Aufruf& aufruf) : modul(modulPfad(aufruf.modul)) { modul.initialize(&registry); }

    // A new service of the type, through the export the module registered for it. The service
    // must be deleted before the session.
    template <typename Service, typename Func> std::unique_ptr<Service> erzeuge(int typ) const {
        // The way to a service is from the type to its registration, to the export's name, to the
        // function's address. A missing registration, a missing export and a null service each
        // raise an exception, so the caller can use the result without a check.
        const hoststub::PluginRegistry::Registrierung& r = registrierung(typ);
        // The cast is not checked by anything: Service, Func and typ must belong together, or the
        // call runs with the wrong signature.
        auto funktion = reinterpret_cast<Func>(modul.symbol(r.exportName));
        if (funktion == nullptr) {
            throw std::runtime_error("the module lacks its registered export " + r.exportName);
        }
        std::unique_ptr<Service> service(funktion(new hoststub::StubHostContext));
        if (!service) {
            throw std::runtime_error("the module created no service for " + r.exportName);
        }
        return service;
    }

    // Gives the first registration of the type, as a reference into the registry that must not
    // outlive the session.
    const hoststub::PluginRegistry::Registrierung& registrierung(int typ) const {
        for (const auto& r : registry.registrierungen) {
            if (r.serviceType == typ) {
                return r;
            }
        }
        throw std::runtime_error("the module registered no service of type " + std::to_string(typ));
    }

    // Declared before the registry, so it is destroyed after it.
    Modul modul;
    hoststub::PluginRegistry registry;
};

// Keeps the interface, the function type and the type number of this service together for pruefe
// and schreibeNds.
std::unique_ptr<iface::IVindelDataProcessingService> dataProcessing(const Sitzung& sitzung) {
    return sitzung.erzeuge<iface::IVindelDataProcessingService, iface::DataProcessingServiceFunc>(
        iface::SERVICE_TYPE_DATAPROCESSING);
}

// False stands for "read it as EDS" and covers every other root element too, so a foreign document
// is left to the module's EDS reader to judge.
bool istNds(const std::string& text) {
    try {
        return wurzelElement(text) == "Nutzdatenblock";
    } catch (const std::exception&) {
        // Not well-formed before the root: the module's reader reports the fault with its code.
        return false;
    }
}

// Reads the request's declaration as NDS or EDS; says so on stderr when the module cannot.
int lies(iface::IVindelDataProcessingService& service, hoststub::ProcessingRequest& request, bool nds,
         const std::string& datei) {
    // The code goes back unchanged, and the callers continue with the request only when it is OK.
    const int code = nds ? service.readNds(request, 0) : service.readEds(request, 0);
    if (code != Ergebniscode::OK) {
        std::cerr << "ust2020: the module could not read " << datei << " as " << (nds ? "NDS" : "EDS")
                  << std::endl;
    }
    return code;
}

// Prints the request's blocks with the stand-in host's PDF creator and says where the PDF went or
// why the print failed.
int drucke(iface::IVindelDataProcessingService& service, iface::IProcessingRequest& request,
           iface::IDefdaten& defdaten) {
    // Must live past the call of print, since the file name and the failure message are asked from
    // it afterwards.
    const std::unique_ptr<print2::PdfErstellungImpl> pdfErstellung = hoststub::erzeugePdfErstellung();
    const int code = service.print(request, defdaten, *pdfErstellung);
    if (code == Ergebniscode::OK) {
        // The name comes from the creator, because the requested one may be a pattern with %t.
        std::cerr << "ust2020: PDF written to " << pdfErstellung->getLastFileName() << std::endl;
    } else if (!pdfErstellung->getLastMessage().empty()) {
        std::cerr << "ust2020: the print failed: " << pdfErstellung->getLastMessage() << std::endl;
    } else {
        std::cerr << "ust2020: the print failed" << std::endl;
    }
    return code;
}

} // namespace

// Serves check and print. The declaration is read and checked in both cases; they differ in when a
// PDF is made and in whose code becomes the result. If reading fails, both the check and the print
// are skipped and the reader's code is reported.
int pruefe(const Aufruf& aufruf) {
    richteHostEin(aufruf);
    std::string text = hoststub::ProcessingRequest::leseDatei(aufruf.datei);
    const bool nds = istNds(text);

    // The request is declared after the module, so that the block list the module put into it
    // is deleted while the module is still loaded.
    Sitzung sitzung(aufruf);
    // The text is moved into the request here, so istNds has to look at it before.
    auto request = std::make_unique<hoststub::ProcessingRequest>(std::move(text), aufruf.steuerfall);
    auto service = dataProcessing(sitzung);

    int code = lies(*service, *request, nds, aufruf.datei);
    std::string ergebnisXml;
    if (code == Ergebniscode::OK) {
        hoststub::Defdaten defdaten;
        hoststub::FehlertextLookup fehlertexte;
        std::string freitext;
        code = service->process(*request, defdaten, fehlertexte, ergebnisXml, freitext);
        // These three codes mean that the check ran to its end, with or without findings. With any
        // other code check makes no PDF, while print goes on after a message.
        const bool vollstaendig = code == Ergebniscode::OK || code == Ergebniscode::FEHLER_GEFUNDEN ||
                                  code == Ergebniscode::NUR_HINWEISE;
        if (aufruf.befehl == "print") {
            // print prints what was read, also when the check could not complete.
            if (!vollstaendig) {
                std::cerr << "ust2020: the check did not complete (code " << code
                          << "), printing what was read" << std::endl;
            }
            // The code of the print replaces that of the check: a declaration with errors that was
            // printed ends with OK.
            code = drucke(*service, *request, defdaten);
        } else if (aufruf.steuerfall.druckGewuenscht && !vollstaendig) {
            std::cerr << "ust2020: no print, the check did not complete" << std::endl;
        } else if (aufruf.steuerfall.druckGewuenscht) {
            // For check the PDF is an extra, so its code counts only when it failed: errors found
            // and a good print still end as errors found, but a failed print covers the check's
            // code.
            const int druckCode = drucke(*service, *request, defdaten);
            if (druckCode != Ergebniscode::OK) {
                code = druckCode;
            }
        }
    }
    // After a failed read the result text is still empty, so --xml prints nothing.
    if (aufruf.xml) {
        std::cout << ergebnisXml;
    } else {
        std::cout << zusammenfassung(ergebnisXml);
    }
    std::cout.flush();
    // Deleted before the result code is written, so that this line comes after everything the
    // service does.
    service.reset();
    std::cerr << "result code: " << code << std::endl;
    return exitStatus(code);
}

// Converts a declaration to NDS text. The input is in memory before the output file is opened, and
// the text is written only after the module has reported OK.
int schreibeNds(const Aufruf& aufruf) {
    richteHostEin(aufruf);
    std::string text = hoststub::ProcessingRequest::leseDatei(aufruf.datei);
    const bool nds = istNds(text);
    // Created (or refused) before any work, so that an existing file is never touched.
    std::optional<Ausgabedatei> ausgabe;
    if (!aufruf.ausgabe.empty()) {
        // On a failed conversion or an exception the destructor of ausgabe removes the unfinished
        // file: the new OUT itself, or with --force the temporary file, which leaves the old OUT
        // as it was.
        ausgabe.emplace(aufruf.ausgabe, aufruf.ersetzen);
    }

    Sitzung sitzung(aufruf);
    auto request = std::make_unique<hoststub::ProcessingRequest>(std::move(text), aufruf.steuerfall);
    auto service = dataProcessing(sitzung);
    int code = lies(*service, *request, nds, aufruf.datei);
    if (code == Ergebniscode::OK) {
        // The module leaves the NDS text in the request's ndsXml, which remains readable after the
        // service is deleted.
        code = service->writeNds(*request, 0, 0);
        if (code != Ergebniscode::OK) {
            std::cerr << "ust2020: the module could not write " << aufruf.datei << " as NDS" << std::endl;
        }
    }
    service.reset();
    if (code == Ergebniscode::OK && ausgabe) {
        // With --force this is the moment when OUT is replaced. If it fails, the exception leaves
        // the function before a result code is printed.
        ausgabe->schreibe(request->ndsXml);
    } else if (code == Ergebniscode::OK) {
        std::cout << request->ndsXml;
        std::cout.flush();
    }
    std::cerr << "result code: " << code << std::endl;
    // There is no status 1 here: the text was either written or not.
    return code == Ergebniscode::OK ? STATUS_OK : STATUS_FEHLER;
}

// Combines what the module registered, which the registry has recorded, with answers from a live
// service. There is no module code to report, so the status is OK unless an exception ends the
// function.
int zeigeInfo(const Aufruf& aufruf) {
    richteHostEin(aufruf);
    Sitzung sitzung(aufruf);
    const auto& daten = sitzung.registrierung(iface::SERVICE_TYPE_DATAPROCESSING);
    std::cout << "plug-in: " << daten.pluginName << "\n";
    const char* const versionen[] = {"product version: ", "file version: ", "library version: "};
    // Stops at the shorter of the two lists: fewer versions print fewer lines, and a fourth one
    // would have no label.
    for (std::size_t i = 0; i < sitzung.registry.versionen.size() && i < 3; ++i) {
        std::cout << versionen[i] << sitzung.registry.versionen[i] << "\n";
    }
    std::cout << "registered services:\n";
    for (const auto& r : sitzung.registry.registrierungen) {
        std::cout << "  " << r.serviceType << " " << r.exportName << "\n";
    }
    std::cout << "plug-in information:\n";
    for (const auto& [schluessel, wert] : daten.info) {
        std::cout << "  " << schluessel << ": " << wert << "\n";
    }
    auto service = sitzung.erzeuge<iface::IProcessingInfoService, iface::ProcessingInformationServiceFunc>(
        iface::SERVICE_TYPE_PROCESSINGINFORMATION);
    std::cout << "processing information:\n";
    for (const char* frage : verarbeitungsFragen) {
        std::string antwort;
        // A question the service does not answer is left out of the list and is no error.
        if (service->getProperty(frage, antwort)) {
            std::cout << "  " << frage << ": " << antwort << "\n";
        }
    }
    std::cout.flush();
    return STATUS_OK;
}

int zeigeAuswahllisten(const Aufruf& aufruf) {
    richteHostEin(aufruf);
    Sitzung sitzung(aufruf);
    auto service = sitzung.erzeuge<iface::ISelectListService, iface::SelectListServiceFunc>(
        iface::SERVICE_TYPE_SELECTLIST);
    std::string xml;
    // An empty name asks for the lists of all fields.
    const int code = service->getSelectList(aufruf.name, xml);
    service.reset();
    std::cout << xml;
    std::cout.flush();
    if (code == Ergebniscode::KEINE_AUSWAHLLISTEN) {
        std::cerr << "ust2020: no select lists for "
                  << (aufruf.name.empty() ? std::string("any field of the module")
                                          : "the field " + aufruf.name)
                  << std::endl;
    }
    std::cerr << "result code: " << code << std::endl;
    // Having no lists gets status 1, so that a script can tell it from a failure with status 2.
    return code == Ergebniscode::OK                    ? STATUS_OK
           : code == Ergebniscode::KEINE_AUSWAHLLISTEN ? STATUS_KEINE_AUSWAHLLISTEN
                                                       : STATUS_FEHLER;
}

// With a name it prints that one schema and nothing else, so that stdout can be saved as a file;
// without a name it prints the id, the locations and the sizes.
int zeigeSchemas(const Aufruf& aufruf) {
    richteHostEin(aufruf);
    Sitzung sitzung(aufruf);
    auto service = sitzung.erzeuge<iface::ISchemaResolverService, iface::SchemaResolverServiceFunc>(
        iface::SERVICE_TYPE_SCHEMARESOLVER);
    if (!aufruf.name.empty()) {
        const unsigned char* daten = nullptr;
        int groesse = 0;
        int komprimiert = 0;
        // On success the call has set the pointer and both sizes. The bytes are not freed here,
        // and entpackeSchema returns its result as a separate string.
        if (!service->resolveSchema(aufruf.name, &daten, &groesse, &komprimiert)) {
            throw std::runtime_error("the module carries no schema " + aufruf.name);
        }
        std::string schema;
        try {
            schema = entpackeSchema(daten, groesse, komprimiert);
        } catch (const std::runtime_error& fehler) {
            // Raised again to add the schema's name, which the message of the inflating function
            // need not contain.
            throw std::runtime_error("the schema " + aufruf.name + " cannot be inflated: " + fehler.what());
        }
        // Reached only when the whole schema was inflated, so a damaged one leaves stdout empty.
        std::cout << schema;
        std::cout.flush();
        return STATUS_OK;
    }
    std::string ort;
    // The condition of each ?: is evaluated first, so ort and zweiterOrt are filled before they
    // are read.
    std::cout << "schema id: " << service->getSchemaId() << "\n"
              << "schema variant: " << service->getSchemaVariant() << "\n"
              << "schema location: "
              << (service->getSchemaLocation(ort) ? ort : "none (only schema version 11 has one)") << "\n";
    std::string zweiterOrt;
    std::cout << "secondary schema location: "
              << (service->getSecondarySchemaLocation(zweiterOrt) ? zweiterOrt : "none") << "\n"
              << "schemas:\n";
    for (const char* name : schemaNamen) {
        const unsigned char* daten = nullptr;
        int groesse = 0;
        int komprimiert = 0;
        std::cout << "  " << name << ": ";
        // A schema that is not carried is only noted here, while asking for it by name is an
        // error. Nothing is inflated; the sizes are printed as the module states them.
        if (service->resolveSchema(name, &daten, &groesse, &komprimiert)) {
            std::cout << groesse << " bytes, " << komprimiert << " compressed\n";
        } else {
            std::cout << "not carried\n";
        }
    }
    std::cout.flush();
    return STATUS_OK;
}

} // namespace tarq::ust2020
