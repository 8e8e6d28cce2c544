/*
 * Gathers the inputs of one print into a PrintAuftrag and hands it to runPrint. File name and
 * message stay in the object for the getters, so each call overwrites those of the call before.
 */
#include "hostprint/PdfErstellungImpl.h"

#include "hostiface/IPrintDaten.h"
#include "hostiface/IProcessingRequest.h"
#include "hostiface/ISteuerfall.h"
#include "hostprint/PrintNames.h"
#include "hostprint/PrintRun.h"

namespace tarq::print2 {

PdfErstellungImpl::PdfErstellungImpl() = default;

PdfErstellungImpl::~PdfErstellungImpl() = default;

int PdfErstellungImpl::erstellePdf(plugin2::iface::IProcessingRequest& request,
                                   plugin2::iface::IPrintDaten& printDaten, ObjectFactory& factory,
                                   const std::string& druckvorlage, bool, int, int) {
    // The request's own tax case comes first, the print data's is the fallback; with neither the
    // print is live.
    const plugin2::iface::ISteuerfall* steuerfall = request.getSteuerfall();
    if (steuerfall == nullptr) {
        steuerfall = printDaten.getSteuerfall();
    }
    std::string dateiname = printDaten.getName();
    for (char& c : dateiname) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Set before the print runs, so it names the file even when the print fails.
    lastFileName = dateiname;
    // Holds pointers to the caller's objects and to nothing that outlives this call.
    PrintAuftrag auftrag;
    auftrag.vorlage = &druckvorlage;
    auftrag.factory = &factory;
    auftrag.printDaten = &printDaten;
    auftrag.dateiname = dateiname;
    auftrag.druckModus =
        steuerfall != nullptr && steuerfall->istVorschau() ? PRINT_MODE_PREVIEW : PRINT_MODE_LIVE;
    auftrag.serverBetrieb = serverBetrieb;
    lastMessage.clear();
    return runPrint(auftrag, lastMessage);
}

} // namespace tarq::print2
