/*
 * Receives the findings of the rules runtime and turns them into entries of the processing result,
 * completed with details of the data block. The two forms of each callback meet in hinweis and
 * fehler, which give the result object a lambda that fills the entry through fuelle. Counters are
 * kept alongside, and getAnzahl reads the error counters by category. What holds for the whole
 * run, such as the block's ticket or whether field names are unique, is settled once in the
 * constructor.
 */
#include "comp/tarqqov2/validierung/QovErgebnisAdapter.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "hostiface/INutzdatenblock.h"
#include "hostiface/ISteuerfall.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IMetaDatenartVZApp.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaSchluessel.h"

#include <boost/any.hpp>

#include <stdexcept>

namespace tarq::qov2 {

namespace {

// The runtime's finding on an identification number admitted for test operation only.
const std::string TEST_ID_NUMMER = "testIDNummer";

// Names count as unique only on a stored true. Null metadata, an empty value, one of another type
// and an undefined key all give false; entries then carry the path, which still tells fields of
// equal name apart.
bool feldnamenSindEindeutig(const vindelrules_39_0::IMetaDatenartVZApp* meta) {
    if (meta == nullptr) {
        return false;
    }
    try {
        const auto* wert = boost::any_cast<bool>(
            &meta->getWert(vindelrules_39_0::MetaDatenartVZAppSchluessel::KEY_Feldnamen_Eindeutig));
        return wert != nullptr && *wert;
    } catch (const std::runtime_error&) {
        // Metadata that does not define the key holds no such value.
        return false;
    }
}

// For the indices {2, 5} an entry gets "2" as lfdNrVordruck and "5" as mehrfachzeilenindex. A
// single index {3} gives "3" for both, and no index leaves both empty.
std::string indexText(const std::vector<int>& indices, bool letzter) {
    if (indices.empty()) {
        return std::string();
    }
    return std::to_string(letzter ? indices.back() : indices.front());
}

// KEIN_USB means that nothing was given and yields an empty text, while EXPLIZIT_KEIN_USB is
// written as the number of KEIN_USB. An entry can thus tell the two cases apart.
std::string usbText(int usb) {
    if (usb == vindelrules_39_0::ReservierterIndex::KEIN_USB) {
        return std::string();
    }
    return std::to_string(
        usb == QOVIdentifier::EXPLIZIT_KEIN_USB ? vindelrules_39_0::ReservierterIndex::KEIN_USB : usb);
}

} // namespace

QovErgebnisAdapter::QovErgebnisAdapter(const plugin2::iface::ISteuerfall* steuerfall,
                                       const vindelrules_39_0::IDaten* daten_,
                                       const vindelrules_39_0::IMetaDatenartVZApp* meta,
                                       Bearbeitungsergebnis* ergebnis_)
    : feldnamenEindeutig(feldnamenSindEindeutig(meta)),
      testfall(steuerfall != nullptr && steuerfall->istTestfall()), daten(daten_), ergebnis(ergebnis_),
      erklDaten(dynamic_cast<const QOVErklDaten*>(daten_)) {
    // The casts go by the object's run-time class and give null for null data or another kind of
    // block; entries then get no ticket from a block. A null steuerfall counts as no test case.
    if (const auto* block = dynamic_cast<const plugin2::iface::INutzdatenblock*>(daten_)) {
        ticket = block->getNutzdatenTicket();
    }
}

void QovErgebnisAdapter::fuelle(RegelpruefungsEintrag& eintrag, const std::string& regel,
                                const std::string& fehlerId, const vindelrules_39_0::IIdentifier& feld,
                                const std::string& text) const {
    eintrag.nutzdatenticket = ticket;
    eintrag.feldidentifikator = feldnamenEindeutig ? getLetztesSegment(feld) : toPfadText(feld);
    eintrag.mehrfachzeilenindex = indexText(feld.getIndices(), true);
    eintrag.lfdNrVordruck = indexText(feld.getIndices(), false);
    eintrag.untersachbereich = usbText(feld.getUsb());
    // Only declaration data can supply this value; for other data the field of the entry is left
    // as it came.
    if (erklDaten != nullptr) {
        eintrag.privateKennnummer = erklDaten->getPrivateKennnummer(feld);
    }
    eintrag.regelName = regel;
    eintrag.fachlicheFehlerId = fehlerId;
    eintrag.text = text;
}

void QovErgebnisAdapter::hinweis(const std::string& regel, const std::string& fehlerId,
                                 const vindelrules_39_0::IIdentifier& feld, const std::string& text) {
    // The lambda captures the arguments by reference, so it may run only before this method
    // returns. The counter follows the call and stays unchanged if adding the entry throws.
    ergebnis->addHinweisMit(
        [&](RegelpruefungsEintrag& eintrag) { fuelle(eintrag, regel, fehlerId, feld, text); });
    ++hinweise;
}

void QovErgebnisAdapter::fehler(const std::string& regel, const std::string& fehlerId,
                                const vindelrules_39_0::IIdentifier& feld, const std::string& text,
                                int kategorie) {
    // In a test case this finding is dropped before anything is written: it leaves no entry and
    // raises no counter. Otherwise it is treated like other errors.
    if (testfall && fehlerId == TEST_ID_NUMMER) {
        return;
    }
    ergebnis->addFehlerMit(
        [&](RegelpruefungsEintrag& eintrag) { fuelle(eintrag, regel, fehlerId, feld, text); });
    // An error of a further category has its entry by now but raises no counter, so the two counts
    // together can be lower than the number of errors entered.
    if (kategorie == 0) {
        ++fehler0;
    } else if (kategorie == vindelrules_39_0::KATEGORIE_WERT_FEHLER) {
        ++fehler1;
    }
}

// The category and the three identifier sets are not used; an entry has the same content whichever
// form of the callback delivers it.
void QovErgebnisAdapter::addHinweis(const std::string& regel, const std::string& fehlerId,
                                    const vindelrules_39_0::IIdentifier& feld, const std::string& text, int,
                                    const vindelrules_39_0::IdentifierMenge&,
                                    const vindelrules_39_0::IdentifierMenge&,
                                    const vindelrules_39_0::IdentifierMenge&) {
    hinweis(regel, fehlerId, feld, text);
}

void QovErgebnisAdapter::addFehler(const std::string& regel, const std::string& fehlerId,
                                   const vindelrules_39_0::IIdentifier& feld, const std::string& text,
                                   int kategorie, const vindelrules_39_0::IdentifierMenge&,
                                   const vindelrules_39_0::IdentifierMenge&,
                                   const vindelrules_39_0::IdentifierMenge&) {
    fehler(regel, fehlerId, feld, text, kategorie);
}

// This form brings two texts: the first is ignored and the second goes into the entry.
void QovErgebnisAdapter::addHinweis(const std::string& regel, const std::string& fehlerId,
                                    const vindelrules_39_0::IIdentifier& feld, const std::string&,
                                    const std::string& text, int) {
    hinweis(regel, fehlerId, feld, text);
}

void QovErgebnisAdapter::addFehler(const std::string& regel, const std::string& fehlerId,
                                   const vindelrules_39_0::IIdentifier& feld, const std::string&,
                                   const std::string& text, int kategorie) {
    fehler(regel, fehlerId, feld, text, kategorie);
}

// For a category without a counter the answer is 0 even if such errors were entered. Hints are
// counted separately and are not part of these numbers.
int QovErgebnisAdapter::getAnzahl(int kategorie) const {
    if (kategorie == 0) {
        return fehler0;
    }
    return kategorie == vindelrules_39_0::KATEGORIE_WERT_FEHLER ? fehler1 : 0;
}

} // namespace tarq::qov2
