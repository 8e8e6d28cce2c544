/*
 * Checks the return-transmission items of a declaration block in two steps. The first takes the
 * items through a fixed row of rules; a broken rule adds a record and a log line through Regeln,
 * and the rules after it still run. The second looks at the key alone and picks one of two host
 * checks by its length in bytes. It writes no record: a refusal is logged and returned as a code
 * that stops the chain.
 */
#include "ust/steps/RueckuebermittlungChecks.h"

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "comp/tarqqov2/ergebnis/Bearbeitungsergebnis.h"
#include "comp/tarqqov2/ergebnis/HostObjekte.h"
#include "comp/tarqqov2/ergebnis/ProcessingContext.h"
#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/logging/HostLogger.h"
#include "hostiface/IHersteller.h"
#include "hostiface/ISchluesselPruefer.h"
#include "hostiface/ISteuerfall.h"
#include "hostiface/Regelcodes.h"
#include "ust/steps/StepHilfen.h"
#include "util/Base64.h"
#include "util/Convert.h"
#include "util/Utf8.h"

#include <exception>
#include <memory>
#include <string>

namespace tarq::qov2 {

namespace {

// These three limits count characters, not bytes, since the rules compare them with
// util::utf8Length: ten umlauts in the channel item are 20 bytes and still fit.
constexpr std::size_t MAX_LAENGE_ART = 10;
constexpr std::size_t MAX_LAENGE_SCHLUESSEL = 2997;
constexpr std::size_t MAX_LAENGE_ADRESSE = 290;
// A key of at most this many bytes is a manufacturer id, a longer one a public key.
constexpr std::size_t MAX_LAENGE_HERSTELLER_ID = 5;
// The manufacturer whose software may use the channel "PK".
constexpr int HERSTELLER_PK = 200;
// The manufacturer property that allows a manufacturer id as key.
constexpr int EIGENSCHAFT_SCHLUESSEL = 4;

constexpr const char* KEIN_GUELTIGER_SCHLUESSEL =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// Collects the outcome of one process call. It holds references to the call's block, context and
// result, so it must not outlive that call.
class Regeln {
public:
    Regeln(const QOVErklDaten& daten, ProcessingContext& context, Bearbeitungsergebnis& ergebnis)
        : daten_(daten), context_(context), ergebnis_(ergebnis) {}

    // Nothing sets the code back to OK, so one broken rule decides the outcome however many later
    // rules hold.
    void verletzt(int regelcode, const std::string& zeile) {
        addFehlerByCode(ergebnis_, daten_, regelcode, context_);
        logZeile(4, zeile);
        code_ = Ergebniscode::FEHLER_GEFUNDEN;
    }
    int code() const { return code_; }

private:
    const QOVErklDaten& daten_;
    ProcessingContext& context_;
    Bearbeitungsergebnis& ergebnis_;
    int code_ = Ergebniscode::OK;
};

int pruefeOeffentlichenSchluessel(const std::string& schluessel, ProcessingContext& context) {
    std::unique_ptr<plugin2::iface::ISchluesselPruefer> pruefer =
        erzeugeHostObjekt<plugin2::iface::FACTORY_SCHLUESSELPRUEFER>(context.getHostContext());
    // A host without the key checker leaves the key unjudged and the chain goes on.
    // pruefeHerstellerId does the opposite and refuses when its host object is absent.
    if (!pruefer) {
        logZeile(
            3, "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des TARQ-Kerns "
               "nicht geprueft werden");
        return Ergebniscode::OK;
    }
    // The decoding and the host's answer share one try, so a std::exception from either ends in
    // the refusal and does not leave the step.
    try {
        const int antwort = pruefer->pruefe(util::base64Decode(schluessel));
        if (antwort == Ergebniscode::OK) {
            return Ergebniscode::OK;
        }
        logZeile(4, KEIN_GUELTIGER_SCHLUESSEL);
        // A refusal must stop the chain; an answer that would let it go on becomes the refusal.
        return isContinueCode(antwort) ? Ergebniscode::SCHLUESSEL_NICHT_AKZEPTIERT : antwort;
    } catch (const std::exception& e) {
        logZeile(4, std::string(
                        "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen "
                        "Base64-Kodierung vor: ") +
                        e.what());
        return Ergebniscode::SCHLUESSEL_NICHT_AKZEPTIERT;
    }
}

// Accepts the id only if both the manufacturer named in the key item and the one of the tax case
// have EIGENSCHAFT_SCHLUESSEL. One host object answers for both, so each hatEigenschaft call needs
// its own setHerstellerId before it.
int pruefeHerstellerId(const std::string& schluessel, plugin2::iface::ISteuerfall& steuerfall,
                       ProcessingContext& context) {
    std::unique_ptr<plugin2::iface::IHersteller> hersteller =
        erzeugeHostObjekt<plugin2::iface::FACTORY_HERSTELLER>(context.getHostContext());
    if (hersteller) {
        hersteller->setHerstellerId(schluessel);
        if (hersteller->hatEigenschaft(EIGENSCHAFT_SCHLUESSEL)) {
            hersteller->setHerstellerId(steuerfall.getHerstellerId());
            if (hersteller->hatEigenschaft(EIGENSCHAFT_SCHLUESSEL)) {
                return Ergebniscode::OK;
            }
        }
    } else {
        logZeile(2, "Das Interface 'IHersteller' wird vom vorliegenden TARQ-Kern nicht angeboten");
    }
    logZeile(4, KEIN_GUELTIGER_SCHLUESSEL);
    return Ergebniscode::SCHLUESSEL_NICHT_AKZEPTIERT;
}

std::string inAnfuehrung(const char* wort) {
    return std::string("\"") + wort + "\"";
}

} // namespace

int CheckRueckuebermittlung::process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                                     ProcessingContext& context, Bearbeitungsergebnis& ergebnis) {
    Regeln regeln(*daten, context, ergebnis);

    // A text over the limit stays untrimmed and is still judged below. With more than 10
    // characters it is neither empty nor "INTERNET" nor "PK", so the channel rule fails too and
    // the block gets two records.
    std::string art = daten->getArtRueckuebermittlung();
    if (util::utf8Length(art) <= MAX_LAENGE_ART) {
        art = getrimmt(art);
    } else {
        regeln.verletzt(Regelcode::ART_ZU_LANG, "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen");
    }
    const std::string version = getrimmt(daten->getVersionsnummerDatensatz());
    const std::string bescheid = getrimmt(daten->getBescheid());
    if (version == "2" && bescheid.empty()) {
        regeln.verletzt(Regelcode::BESCHEID_LEER,
                        "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer");
    }
    // An empty attribute in version "2" breaks this rule as well as the one before, which gives
    // two records. Other versions skip both.
    if (version == "2" && bescheid != "ja" && bescheid != "nein") {
        regeln.verletzt(Regelcode::BESCHEID_UNGUELTIG,
                        "Das Attribut bescheid des Elements <Rueckuebermittlung> weder " +
                            inAnfuehrung("ja") + " noch " + inAnfuehrung("nein"));
    }
    const int herstellerId = util::toInt(steuerfall->getHerstellerId(), -1);
    // Three combinations pass: "ja" with "INTERNET", anything but "ja" with an empty channel, and
    // "PK" for manufacturer 200 whatever bescheid says. So "nein" with "INTERNET" fails, and so
    // does "ja" with an empty channel.
    const bool kanalPasst = (bescheid == "ja" && art == "INTERNET") || (bescheid != "ja" && art.empty()) ||
                            (herstellerId == HERSTELLER_PK && art == "PK");
    if (!kanalPasst) {
        regeln.verletzt(Regelcode::KANAL, "Falls eine Bescheidabholung gewünscht ist, darf das Element "
                                          "<ArtRueckuebermittlung> nur den Wert " +
                                              inAnfuehrung("INTERNET") +
                                              " enthalten, andernfalls muss es leer sein");
    }
    std::string schluessel = daten->getSchluesselRueckuebermittlung();
    if (util::utf8Length(schluessel) <= MAX_LAENGE_SCHLUESSEL) {
        schluessel = getrimmt(schluessel);
    } else {
        regeln.verletzt(Regelcode::SCHLUESSEL_ZU_LANG,
                        "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen");
    }
    // An empty key with "ja" is an error only for send-NoSig. A bescheid that is neither "ja" nor
    // "nein" is left out of both key rules.
    if (bescheid == "ja") {
        if (std::string(steuerfall->getVorgang()) == "send-NoSig" && schluessel.empty()) {
            regeln.verletzt(
                Regelcode::SCHLUESSEL_FEHLT,
                "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist");
        }
    } else if (bescheid == "nein" && !schluessel.empty()) {
        regeln.verletzt(
            Regelcode::SCHLUESSEL_OHNE_BESCHEID,
            "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des "
            "Elements <Rueckuebermittlung> den Wert " +
                inAnfuehrung("nein") + " hat");
    }
    // The address is taken as delivered, not trimmed: a single blank counts as content and breaks
    // the "nein" rule below.
    const std::string& adresse = daten->getAdresseRueckuebermittlung();
    if (util::utf8Length(adresse) > MAX_LAENGE_ADRESSE) {
        regeln.verletzt(Regelcode::ADRESSE_ZU_LANG,
                        "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen");
    }
    if (bescheid == "nein" && !adresse.empty()) {
        regeln.verletzt(
            Regelcode::ADRESSE_OHNE_BESCHEID,
            "Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des "
            "Elements <Rueckuebermittlung> den Wert " +
                inAnfuehrung("nein") + " hat");
    }
    return regeln.code();
}

int CheckSchluesselRueckuebermittlung::process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                                               ProcessingContext& context, Bearbeitungsergebnis&) {
    if (daten->getBescheid() == "nein") {
        return Ergebniscode::OK;
    }
    const std::string schluessel = getrimmt(daten->getSchluesselRueckuebermittlung());
    // Whether a key has to be there is decided by CheckRueckuebermittlung, so an empty one is no
    // error here.
    if (schluessel.empty()) {
        return Ergebniscode::OK;
    }
    // Counted in bytes after trimming: "12345" is taken as a manufacturer id, "123456" as a public
    // key.
    if (schluessel.size() > MAX_LAENGE_HERSTELLER_ID) {
        return pruefeOeffentlichenSchluessel(schluessel, context);
    }
    return pruefeHerstellerId(schluessel, *steuerfall, context);
}

} // namespace tarq::qov2
