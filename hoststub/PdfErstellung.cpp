#include "hoststub/StandIn.h"

namespace tarq::hoststub {

// The stand-in prints as a client does (the template's client configuration).
std::unique_ptr<print2::PdfErstellungImpl> erzeugePdfErstellung() {
    return std::make_unique<print2::PdfErstellungImpl>();
}

} // namespace tarq::hoststub
