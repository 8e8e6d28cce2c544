#pragma once

#include <string>

namespace tarq::plugin2::iface {

class HostContext;
class IDefdaten;
class IFehlertextLookup;
class IPdfErstellung;
class IProcessingRequest;

// The data-processing service: reads, processes, writes and prints a declaration. Created by the
// module's export; the host owns it and deletes it through this destructor. Every argument stays the
// caller's. Each operation returns a result code (0 = done).
class IVindelDataProcessingService {
public:
    virtual ~IVindelDataProcessingService() = default;
    // Parses the request's EDS text and hands the block list and the Nutzdaten range to the request.
    // reserved is the host's and is ignored.
    virtual int readEds(IProcessingRequest& request, int reserved) = 0;
    // As readEds, for NDS text.
    virtual int readNds(IProcessingRequest& request, int reserved) = 0;
    // Writes the request's block as NDS text into the request. reserved1 and reserved2 are ignored.
    virtual int writeNds(IProcessingRequest& request, int reserved1, int reserved2) = 0;
    // Checks and enriches the request's blocks; ergebnisXml is the result document (in and out),
    // freitext is set on return.
    virtual int process(IProcessingRequest& request, IDefdaten& defdaten, IFehlertextLookup& fehlertexte,
                        std::string& ergebnisXml, std::string& freitext) = 0;
    // Creates one PDF per block of the request.
    virtual int print(IProcessingRequest& request, IDefdaten& defdaten, IPdfErstellung& pdfErstellung) = 0;
    // The service's own context; the service keeps owning it.
    virtual HostContext* getContext() const = 0;
    // The same object as getContext.
    virtual HostContext* getHostContext() const = 0;
};

} // namespace tarq::plugin2::iface
