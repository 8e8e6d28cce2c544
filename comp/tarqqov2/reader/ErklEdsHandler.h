#pragma once

#include "comp/tarqqov2/reader/ErklHandler.h"

namespace tarq::qov2 {

// The handler of the EDS form: the envelope (TransferHeader, DatenTeil) passes unread, the fields
// stand in the Jahressteuererklaerung, directly or inside a Usb that gives their Untersachbereich,
// and the TeleNummer of the Vorsatz is refused (it is generated later).
class ErklEdsHandler : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

protected:
    bool handleVorsatz(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    bool handleFelder(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    void readFeldAttributes(const XERCES_CPP_NAMESPACE::Attributes& attributes) override;
    void setVorsatzWert(const std::string& text) override;
};

} // namespace tarq::qov2
