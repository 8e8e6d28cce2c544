#pragma once

#include <cstdint>
#include <string>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "hostiface/HostContext.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/IProcessingRequest.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"

namespace tarq::qov2 {

// Reads the declaration text of one host request into the data model: one SAX2 parse with the
// handler of the form fills one QOVErklDaten; on success the request receives a
// QOVNutzdatenListe with that block and the byte range of the Nutzdaten part.
//
// The data-processing service creates one reader on the stack per readEds/readNds call:
//   ErklaerungssteuerReader reader(hostContext, logger);
//   return reader.readEds(request, validator.getMeta());
// The result code is the operation's result code (Ergebniscode::OK, LESEFEHLER, ZU_VIELE_NUTZDATEN or
// MEHRERE_NUTZDATENBLOECKE).
// Xerces-C must be initialised (the host does that).
class ErklaerungssteuerReader {
public:
    // hostContext only serves to obtain the host's progress object (factory 4) and may be null;
    // warnings and faults go to the logger, which may be null (then nothing is logged).
    ErklaerungssteuerReader(tarq::plugin2::iface::HostContext* hostContext,
                            tarq::plugin2::iface::IHostLogger* logger)
        : hostContext_(hostContext), logger_(logger) {}

    // Both keep the request's text: the range handed to the request points into it.
    int readEds(tarq::plugin2::iface::IProcessingRequest& request,
                const vindelrules_39_0::IMetaDatenartVZApp& meta);
    int readNds(tarq::plugin2::iface::IProcessingRequest& request,
                const vindelrules_39_0::IMetaDatenartVZApp& meta);
    // Parses the text (EDS, or NDS with nds set) into the target. On a fault the target keeps
    // what was read so far and both offsets stay 0.
    int readErklXmlDaten(QOVErklDaten& daten, bool nds, const std::string& text,
                         const vindelrules_39_0::IMetaDatenartVZApp& meta);

    std::uint64_t getNutzdatenBegin() const { return nutzdatenBegin_; }
    std::uint64_t getNutzdatenEnd() const { return nutzdatenEnd_; }

private:
    int read(tarq::plugin2::iface::IProcessingRequest& request,
             const vindelrules_39_0::IMetaDatenartVZApp& meta, bool nds, const char* traceName);
    void log(int level, const std::string& text) const;

    tarq::plugin2::iface::HostContext* hostContext_;
    tarq::plugin2::iface::IHostLogger* logger_;
    std::uint64_t nutzdatenBegin_ = 0;
    std::uint64_t nutzdatenEnd_ = 0;
};

} // namespace tarq::qov2
