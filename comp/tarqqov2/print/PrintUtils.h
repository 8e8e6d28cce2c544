#pragma once

#include <string>

#include "comp/tarqqov2/pdfname/PdfFileName.h"
#include "comp/tarqqov2/service/DruckvorlageInfo.h"
#include "hostiface/HostContext.h"
#include "hostiface/IDefdaten.h"
#include "hostiface/IPdfErstellung.h"
#include "hostiface/IProcessingRequest.h"
#include "hostprint/ObjectFactory.h"
#include "vindelrules/interfaces/IVRValidator.h"

// The print operation's two steps: finding the print template and printing every block of the
// request into its own PDF. (getPdfFileName, the block's file name, comes with PdfFileName.h.)
namespace tarq::qov2::PrintUtils {

// The template text: the setting "Druckvorlage" as the template itself when it contains "<?xml",
// else as the path of a template file whose content replaces it when it is a readable file; without
// a text from the setting, the embedded template (daten, laenge: the zlib stream with its trailing
// marker) inflated to info.groesseEntpackt bytes. Returns true when an outside template was taken
// or the embedded one inflated without error; vorlage holds the template either way. A path whose
// status cannot be determined raises util::TarqException PFAD_NICHT_ABSOLUT.
bool getPageDescription(plugin2::iface::HostContext* context, const unsigned char* daten, int laenge,
                        const DruckvorlageInfo& info, std::string& vorlage);

// Prints every block of the request's block list in turn through the host's PDF creator, each with
// its own print data and file name, and stops at the first block that fails. Returns
// Ergebniscode::OK, the creator's code, or Ergebniscode::ALLGEMEINER_FEHLER for a request without
// the module's block list or for a standard exception while a block is printed.
int createPdfs(plugin2::iface::HostContext* context, plugin2::iface::IProcessingRequest& request,
               plugin2::iface::IPdfErstellung& pdfErstellung, print2::ObjectFactory& factory,
               plugin2::iface::IDefdaten* defdaten, const std::string& vorlage,
               vindelrules_39_0::IVRValidator* validator);

} // namespace tarq::qov2::PrintUtils
