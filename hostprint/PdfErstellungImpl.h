#pragma once

#include <string>

#include "hostiface/IPdfErstellung.h"

// The stand-in host's PDF creator: prints one block through the print framework into the PDF
// file that the block's print data names ("\" separators turned back into "/"). The print mode
// is the preview when the tax case asks for one, else the live print; the operating mode is
// client unless set otherwise. The process must have initialised Xerces-C.
//
// erstellePdf returns 0 or a print code of hostiface/Ergebniscodes.def; getLastMessage tells why.
// Exceptions of the plug-in's print classes leave erstellePdf unchanged, for the plug-in's PDF loop to
// handle.

namespace tarq::print2 {

class PdfErstellungImpl : public plugin2::iface::IPdfErstellung {
public:
    PdfErstellungImpl();
    ~PdfErstellungImpl() override;

    int erstellePdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& printDaten,
                    ObjectFactory& factory, const std::string& druckvorlage, bool mehrereBloecke,
                    int reserved1, int reserved2) override;

    void setServerBetrieb(bool server) { serverBetrieb = server; }
    // The reason of the last failed print; empty after a success.
    const std::string& getLastMessage() const { return lastMessage; }
    // The file of the last print.
    const std::string& getLastFileName() const { return lastFileName; }

private:
    bool serverBetrieb = false;
    std::string lastMessage;
    std::string lastFileName;
};

} // namespace tarq::print2
