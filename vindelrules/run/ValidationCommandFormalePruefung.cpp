// The formal check of a validation run: every delivered value against the field's limits,
// the allowed characters and its format, before any rule runs.
#include "vindelrules/run/ValidationCommand.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/common/RuntimeUtf8.h"
#include "vindelrules/common/VindelRulesExceptions.h"
#include "vindelrules/identifiers/SchluesselReihenfolge.h"
#include "vindelrules/interfaces/FeldFakten.h"
#include "vindelrules/interfaces/FormatPruefKontext.h"
#include "vindelrules/interfaces/IDaten.h"
#include "vindelrules/interfaces/IDatenIterator.h"
#include "vindelrules/interfaces/IErgebnis.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/messages/FormalerFehlertext.h"
#include "vindelrules/meta/MetaDataValidierungHilfen.h"
#include "vindelrules/run/FeldWerteIteratorWrapper.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vindelrules_39_0 {

namespace {

// A value of this many characters or more is refused before any other test.
constexpr std::size_t MAX_WERT_LAENGE = 100000;

// Room for the values of a usual declaration from the start, so that the store's entries and the
// list of accepted values rarely grow.
constexpr std::size_t UEBLICHE_WERTANZAHL = 256;

struct FehlerZeile {
    FormalerPruefFehler fehler;
    const char* key;
    bool still;
};

constexpr FehlerZeile FEHLER_TABELLE[] = {
#define FORMALE_PRUEFUNG_FEHLER(konstante, nummer, key, still) {FormalerPruefFehler::konstante, #key, still},
#include "vindelrules/run/FormalePruefungFehler.def"
#undef FORMALE_PRUEFUNG_FEHLER
};

const FehlerZeile& zeileVon(FormalerPruefFehler fehler) {
    return *std::find_if(std::begin(FEHLER_TABELLE), std::end(FEHLER_TABELLE),
                         [&](const FehlerZeile& zeile) { return zeile.fehler == fehler; });
}

// A delivered occurrence with the metadata's facts of its name (null when there are none).
struct Geliefert {
    const IIdentifier* feld;
    const FeldFakten* fakten;
};

// The usual case of pruefeIndizes: the count agrees and every index lies in 1 .. its maximum.
inline bool indizesImRahmen(const std::vector<int>& indizes, const std::vector<long>& maxima) {
    if (indizes.size() != maxima.size())
        return false;
    bool imRahmen = true;
    for (std::size_t i = 0; i < indizes.size(); ++i)
        imRahmen &= indizes[i] >= 1 && indizes[i] <= maxima[i];
    return imRahmen;
}

// The usual case of pruefeUsb: the USB is absent where the field has none, else in 1 .. maximum.
inline bool usbImRahmen(int usb, int maximum) {
    if (maximum == ReservierterIndex::KEIN_USB)
        return usb == ReservierterIndex::KEIN_USB;
    return usb != ReservierterIndex::KEIN_USB && usb >= 1 && usb <= maximum;
}

bool istBlank(char c) {
    return c == ' ' || c == '\t';
}

// Exact member, or a member pattern that matches.
bool istAusgewaehlt(const RunDataStore::VorkommenKarte& auswahl, const RtInternalIdentifier& vorkommen) {
    const auto it = auswahl.find(vorkommen.getName());
    if (it == auswahl.end())
        return false;
    if (it->second.count(vorkommen) != 0)
        return true;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const RtInternalIdentifier& muster) { return muster.passtAufMuster(vorkommen); });
}

} // namespace

std::string CheckCommand::fehlerText(FormalerPruefFehler fehler) const {
    return formalerFehlertext(static_cast<int>(fehler), metaDaten->istQuelldatenart());
}

void CheckCommand::melde(IErgebnis* ergebnis, const IIdentifier& feld, FormalerPruefFehler fehler,
                         const std::string& text) {
    const FehlerZeile& zeile = zeileVon(fehler);
    if (zeile.still)
        meldeFormalenFehlerStill(ergebnis, feld, zeile.key, text);
    else
        meldeFormalenFehler(ergebnis, feld, zeile.key, text, KATEGORIE_WERT_FEHLER);
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld,
                                       const std::string& schluessel, const std::string& text,
                                       int kategorie) {
    if (!formalMelden)
        return;
    const IDaten* eingabe = daten.getDaten();
    const std::string pfad = eingabe != nullptr ? eingabe->getPfadName(feld) : feld.getName();
    if (logger.isInfoEnabled())
        logger.info("Feld <" + pfad + "> hat formalen Fehler " + schluessel + ": " + text);
    const IdentifierMenge betroffen{&feld};
    const IdentifierMenge leer;
    ergebnis->addFehler(std::string(REGEL_FORMALE_PRUEFUNG), schluessel, feld,
                        replaceAllCopy(text, "<fieldName>", pfad), kategorie, betroffen, leer, leer);
}

void CheckCommand::meldeFormalenFehlerStill(IErgebnis* ergebnis, const IIdentifier& feld,
                                            const std::string& schluessel, const std::string& text) {
    if (!formalMelden)
        return;
    const IDaten* eingabe = daten.getDaten();
    const std::string pfad = eingabe != nullptr ? eingabe->getPfadName(feld) : feld.getName();
    const IdentifierMenge betroffen{&feld};
    const IdentifierMenge leer;
    ergebnis->addFehler(std::string(REGEL_FORMALE_PRUEFUNG), schluessel, feld,
                        replaceAllCopy(text, "<fieldName>", pfad), KATEGORIE_WERT_FEHLER, betroffen, leer,
                        leer);
}

void CheckCommand::formalePruefung(const RunDataStore::VorkommenMenge* relevant, IErgebnis* ergebnis) {
    if (logger.isDebugEnabled())
        logger.debug("Starte die formale Pruefung");
    ValidationLogger::Startzeit start;
    logger.getStartzeit(start);
    spurJeWert = logger.isTraceEnabled();

    std::optional<RunDataStore::VorkommenKarte> auswahl;
    if (relevant != nullptr && !relevant->empty()) {
        RunDataStore::VorkommenMenge mitGruppen = *relevant;
        if (!metaDaten->sindFeldnamenEindeutig()) {
            for (const RtInternalIdentifier& vorkommen : *relevant) {
                std::optional<RtInternalIdentifier> gruppe = vorkommen;
                while ((gruppe = gruppe->elternIdentifier(metaDaten->getPfadName(gruppe->getName()))))
                    if (!mitGruppen.insert(*gruppe).second)
                        break;
            }
        }
        auswahl.emplace();
        for (const RtInternalIdentifier& vorkommen : mitGruppen)
            (*auswahl)[vorkommen.getName()].insert(vorkommen);
    }

    Ergebnisse ergebnisse;
    ergebnisse.eintraege.reserve(UEBLICHE_WERTANZAHL);
    daten.reserviereWerte(UEBLICHE_WERTANZAHL);
    const auto pruefeGeliefert = [&](const IIdentifier& feld, const FeldFakten* fakten) {
        const std::string& name = feld.getName();
        if (fakten != nullptr)
            pruefeFeld(feld, *fakten, fakten, auswahl, ergebnisse, ergebnis);
        else if (metaDaten->istFeld(name))
            pruefeFeld(feld, pruefFaktenAusSchluesseln(name, *metaDaten), nullptr, auswahl, ergebnisse,
                       ergebnis);
        else if (metaDaten->istContainer(name) && !metaDaten->sindFeldnamenEindeutig())
            pruefeContainer(feld, ergebnisse, ergebnis);
        else
            daten.merkeUnbekanntesFeld(feld);
    };
    const IDaten* eingabe = daten.getDaten();
    const std::unique_ptr<IDatenIterator> iterator(eingabe != nullptr ? eingabe->createIterator() : nullptr);
    if (iterator != nullptr) {
        FeldWerteIteratorWrapper felder(logger.getLogger(), iterator.get());
        if (spurJeWert || felder.verfolgt()) {
            // Every step is traced: the steps stay interleaved with the checks they lead to.
            for (; felder.hatNaechstes(); felder.weiterschalten()) {
                const IIdentifier& feld = *felder.aktuellesElement();
                pruefeGeliefert(feld, metaDaten->getFeldFakten(feld.getName()));
            }
        } else {
            // The occurrences (owned by the data) and the facts of their names first, in a walk of
            // nothing else: the steps of the walk and the lookups of consecutive values, each a few
            // loads from memory that depend on one another, then overlap instead of each waiting
            // for the check of the value before.
            // A walk that fails part-way leaves after the values before the failure are checked,
            // as it would have one value at a time.
            std::vector<Geliefert> geliefert;
            geliefert.reserve(UEBLICHE_WERTANZAHL);
            std::exception_ptr abbruch;
            try {
                for (; felder.hatNaechstes(); felder.weiterschalten()) {
                    const IIdentifier* feld = felder.aktuellesElement();
                    geliefert.push_back(Geliefert{feld, metaDaten->getFeldFakten(feld->getName())});
                }
            } catch (...) {
                abbruch = std::current_exception();
            }
            for (const Geliefert& wert : geliefert)
                pruefeGeliefert(*wert.feld, wert.fakten);
            if (abbruch)
                std::rethrow_exception(abbruch);
        }
    }

    // Key order, the first value of an occurrence kept: the order of arrival is sorted stably
    // once, by position, so the entries themselves do not move.
    std::vector<Eintrag>& eintraege = ergebnisse.eintraege;
    const std::vector<std::size_t> reihenfolge =
        schluesselReihenfolge(eintraege.size(), [&](std::size_t i) -> const RtInternalIdentifier& {
            return daten.angelegtesVorkommen(eintraege[i].nummer);
        });
    // Stored only now, so that the USB renumbering knows every USB index value first. In key
    // order; the entries stay where they were laid down.
    if (!metaDaten->sindFeldnamenEindeutig()) {
        ErgebnisKarte karte;
        for (std::size_t i : reihenfolge)
            karte.emplace_hint(karte.end(), &daten.angelegtesVorkommen(eintraege[i].nummer), eintraege[i]);
        eintraege.clear();
        ergaenzeGruppen(karte, auswahl);
        // Storing renumbers the occurrences the map is ordered by: the order is taken first.
        for (const auto& [vorkommen, eintrag] : karte)
            eintraege.push_back(eintrag);
        karte.clear();
        for (const Eintrag& eintrag : eintraege)
            daten.speichereAngelegtenWert(eintrag.nummer, eintrag.fakten);
    } else {
        for (std::size_t i : reihenfolge)
            daten.speichereAngelegtenWert(eintraege[i].nummer, eintraege[i].fakten);
    }
    eintraege.clear();
    daten.ergaenzeIndexFelder();
    daten.uebernehmeFormalFalsche();

    for (const auto& [name, erster] : daten.getUnbekannteFelder()) {
        const RtExternalIdentifier unbekannt(name, std::vector<int>(erster.getIndices().size(), 0),
                                             erster.getUsb() == ReservierterIndex::KEIN_USB
                                                 ? ReservierterIndex::KEIN_USB
                                                 : ReservierterIndex::NICHT_ANGEGEBEN);
        melde(ergebnis, unbekannt, FormalerPruefFehler::FELD_UNBEKANNT,
              fehlerText(FormalerPruefFehler::FELD_UNBEKANNT));
    }
    if (logger.isTraceEnabled())
        logger.protokolliereDauer("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::pruefeFeld(const IIdentifier& feld, const FeldFakten& fakten,
                              const FeldFakten* gespeichert,
                              const std::optional<RunDataStore::VorkommenKarte>& auswahl,
                              Ergebnisse& ergebnisse, IErgebnis* ergebnis) {
    // The usual case of both checks without their calls; a value outside goes to them for its
    // finding.
    if (!indizesImRahmen(feld.getIndices(), *fakten.maxIndices) &&
        !pruefeIndizes(feld, *fakten.maxIndices, ergebnis))
        return;
    if (usbImRahmen(feld.getUsb(), fakten.maxUsb))
        maxUsbGesehen = std::max(maxUsbGesehen, fakten.maxUsb);
    else if (!pruefeUsb(feld, fakten.maxUsb, ergebnis))
        return;
    if (spurJeWert)
        logger.trace("Field == " + daten.getDaten()->getPfadName(feld));

    if (auswahl &&
        !istAusgewaehlt(*auswahl, RtInternalIdentifier(fakten.uniqueName, feld.getIndices(), feld.getUsb())))
        return;
    const IFormatDefinition* format = fakten.format;
    if (fakten.ohneWertpruefung) {
        trageEin(ergebnisse, feld, "X", "X", fakten, gespeichert);
        return;
    }
    // The value lives in the context of its format check, so that the check reads it without a
    // copy; it moves on into the entry from there.
    FormatPruefKontext kontext{.wert = daten.getDaten()->getWert(feld)};
    std::string& wert = kontext.wert;
    if (wert.size() >= MAX_WERT_LAENGE && lengthInChars(wert) >= MAX_WERT_LAENGE) {
        melde(ergebnis, feld, FormalerPruefFehler::WERT_ZU_LANG,
              fehlerText(FormalerPruefFehler::WERT_ZU_LANG));
        daten.merkeFormalFalsch(feld);
        return;
    }
    if (wert.find('\r') != std::string::npos)
        wert = replaceAllCopy(wert, "\r\n", "\n");
    const int antwort = pruefeWert(kontext, feld, format, fakten.enumeration, ergebnis);
    if (antwort == 1) {
        daten.merkeFormalFalsch(feld);
        return;
    }
    if (antwort == 2)
        ++nichtStoppendeFehler;
    // A known field without a format keeps its value unchanged.
    std::string intern = format == nullptr ? wert : interneDarstellung(*format, wert, feld);
    trageEin(ergebnisse, feld, std::move(wert), std::move(intern), fakten, gespeichert);
}

std::string CheckCommand::interneDarstellung(const IFormatDefinition& format, const std::string& wert,
                                             const IIdentifier& feld) {
    try {
        return format.konvertiere(wert, &darstellung, false, defdatenSteuernummer);
    } catch (const ValidatorException&) {
        throw;
    } catch (const std::exception& e) {
        // A value the format accepted but cannot convert: a fault of the module, named with the
        // field and the value instead of leaving as an unexpected exception.
        wirfValidatorException("Der Wert '" + wert + "' des Feldes <" + daten.getDaten()->getPfadName(feld) +
                                   "> kann nicht in die interne Darstellung umgewandelt werden: " + e.what(),
                               *metaDaten);
    }
}

void CheckCommand::trageEin(Ergebnisse& ergebnisse, const IIdentifier& feld, std::string&& anzeige,
                            std::string&& intern, const FeldFakten& fakten, const FeldFakten* gespeichert) {
    // A later value of an occurrence is dropped when the entries are sorted; only a field in a
    // USB must know at once whether its value is the first.
    if (fakten.maxUsb != ReservierterIndex::KEIN_USB &&
        !ergebnisse.frueheVorkommen.emplace(fakten.uniqueName, feld.getIndices(), feld.getUsb()).second)
        return;
    const RunDataStore::WertNummer nummer = daten.legeWertAn(
        fakten.uniqueName, feld.getIndices(), feld.getUsb(), std::move(anzeige), std::move(intern));
    ergebnisse.eintraege.push_back(Eintrag{nummer, gespeichert});
    if (fakten.maxUsb != ReservierterIndex::KEIN_USB)
        daten.merkeUsbIndexWert(daten.angelegtesVorkommen(nummer), daten.angelegterInternerWert(nummer));
}

void CheckCommand::pruefeContainer(const IIdentifier& feld, Ergebnisse& ergebnisse, IErgebnis* ergebnis) {
    const std::string& name = feld.getName();
    if (!pruefeIndizes(feld, metaDaten->getContainerMaxIndices(name), ergebnis))
        return;
    const std::string wert = daten.getDaten()->getWert(feld);
    if (wert.empty())
        return;
    RtInternalIdentifier vorkommen(name, feld.getIndices(), feld.getUsb());
    ergebnisse.frueheVorkommen.insert(vorkommen);
    ergebnisse.eintraege.push_back(
        Eintrag{daten.legeWertAn(std::move(vorkommen), std::string(wert), std::string(wert)), nullptr});
}

bool CheckCommand::pruefeIndizes(const IIdentifier& feld, const std::vector<long>& maxima,
                                 IErgebnis* ergebnis) {
    const std::vector<int>& indizes = feld.getIndices();
    // The usual case in one walk; otherwise the walks below find the first finding.
    if (indizesImRahmen(indizes, maxima))
        return true;
    const std::string& name = feld.getName();
    if (indizes.size() != maxima.size()) {
        std::string text = fehlerText(FormalerPruefFehler::FALSCHE_ANZAHL_INDICES);
        text = replaceAllCopy(text, "<fieldPathName>", name);
        text = replaceAllCopy(text, "<numberOfIndicesSpecified>", std::to_string(indizes.size()));
        text = replaceAllCopy(text, "<numberOfIndicesExpected>", std::to_string(maxima.size()));
        melde(ergebnis, feld, FormalerPruefFehler::FALSCHE_ANZAHL_INDICES, text);
        return false;
    }
    if (indizes.empty())
        return true;
    const std::size_t letzte = indizes.size() - 1;
    const auto gruppenText = [&](FormalerPruefFehler fehler, std::size_t i) {
        std::string text = fehlerText(fehler);
        text = replaceAllCopy(text, "<groupName>", pfadSchnitt(name, static_cast<int>(i)));
        text = replaceAllCopy(text, "<groupIndexSpecified>", std::to_string(indizes[i]));
        return replaceAllCopy(text, "<maxGroupIndex>", std::to_string(maxima[i]));
    };
    if (indizes[0] < 1) {
        melde(ergebnis, feld, FormalerPruefFehler::ZU_KLEINE_LFD_NUMMER,
              fehlerText(FormalerPruefFehler::ZU_KLEINE_LFD_NUMMER));
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] >= 1)
            continue;
        if (i == letzte)
            melde(ergebnis, feld, FormalerPruefFehler::ZU_KLEINE_ZEILE,
                  fehlerText(FormalerPruefFehler::ZU_KLEINE_ZEILE));
        else
            melde(ergebnis, feld, FormalerPruefFehler::ZU_KLEINE_KONTEXTNUMMER,
                  gruppenText(FormalerPruefFehler::ZU_KLEINE_KONTEXTNUMMER, i));
        return false;
    }
    if (indizes[0] > maxima[0]) {
        melde(ergebnis, feld, FormalerPruefFehler::ZU_GROSSE_LFD_NUMMER,
              fehlerText(FormalerPruefFehler::ZU_GROSSE_LFD_NUMMER));
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] <= maxima[i])
            continue;
        if (i == letzte)
            melde(ergebnis, feld, FormalerPruefFehler::ZU_GROSSE_ZEILE,
                  fehlerText(FormalerPruefFehler::ZU_GROSSE_ZEILE));
        else
            melde(ergebnis, feld, FormalerPruefFehler::ZU_GROSSE_KONTEXTNUMMER,
                  gruppenText(FormalerPruefFehler::ZU_GROSSE_KONTEXTNUMMER, i));
        return false;
    }
    return true;
}

bool CheckCommand::pruefeUsb(const IIdentifier& feld, int maximum, IErgebnis* ergebnis) {
    maxUsbGesehen = std::max(maxUsbGesehen, maximum);
    const int usb = feld.getUsb();
    std::optional<FormalerPruefFehler> fehler;
    if (maximum == ReservierterIndex::KEIN_USB) {
        if (usb != ReservierterIndex::KEIN_USB)
            fehler = FormalerPruefFehler::USB_ANGEGEBEN_BEI_MAX_USB_NULL;
    } else if (usb == ReservierterIndex::KEIN_USB) {
        fehler = FormalerPruefFehler::KEIN_USB_ANGEGEBEN;
    } else if (usb < 1) {
        fehler = FormalerPruefFehler::ZU_KLEINER_USB;
    } else if (usb > maximum) {
        fehler = FormalerPruefFehler::ZU_GROSSER_USB;
    }
    if (!fehler)
        return true;
    melde(ergebnis, feld, *fehler, fehlerText(*fehler));
    return false;
}

int CheckCommand::pruefeWert(FormatPruefKontext& kontext, const IIdentifier& feld,
                             const IFormatDefinition* format, bool enumeration, IErgebnis* ergebnis) {
    const std::string& wert = kontext.wert;
    const auto refus = [&](FormalerPruefFehler fehler) {
        melde(ergebnis, feld, fehler, fehlerText(fehler));
        return 1;
    };
    if (wert.empty())
        return refus(FormalerPruefFehler::FELD_LEER);
    const bool ohneZeichenTest = enumeration && darstellung.konvertiereEnumerationen();
    if (!ohneZeichenTest && !zeichenPruefer.pruefeZeichen(wert))
        return refus(FormalerPruefFehler::ZEICHEN_NICHT_IM_ZEICHENSATZ);
    if (istBlank(wert.front()))
        return refus(FormalerPruefFehler::FUEHRENDES_BLANK);
    if (istBlank(wert.back()))
        return refus(FormalerPruefFehler::NACHFOLGENDES_BLANK);
    if (format == nullptr)
        return 0;
    kontext.identifier = &feld;
    kontext.ergebnis = ergebnis;
    kontext.keineMeldung = !formalMelden;
    kontext.darstellung = &darstellung;
    kontext.defdaten = defdatenSteuernummer;
    kontext.logger = &logger;
    kontext.daten = daten.getDaten();
    kontext.alternativeTexte = metaDaten->istQuelldatenart();
    return format->pruefe(kontext, metaDaten);
}

void CheckCommand::ergaenzeGruppen(ErgebnisKarte& ergebnisse,
                                   const std::optional<RunDataStore::VorkommenKarte>& auswahl) {
    std::vector<RtInternalIdentifier> ausgangspunkte;
    for (const auto& eintrag : ergebnisse)
        if (!auswahl || istAusgewaehlt(*auswahl, *eintrag.first))
            ausgangspunkte.push_back(*eintrag.first);
    for (const RtInternalIdentifier& vorkommen : ausgangspunkte) {
        std::optional<RtInternalIdentifier> gruppe = vorkommen;
        while ((gruppe = gruppe->elternIdentifier(metaDaten->getPfadName(gruppe->getName())))) {
            if (ergebnisse.find(*gruppe) != ergebnisse.end())
                break;
            const RunDataStore::WertNummer nummer =
                daten.legeWertAn(RtInternalIdentifier(*gruppe), std::string("X"), std::string("X"));
            ergebnisse.emplace(&daten.angelegtesVorkommen(nummer), Eintrag{nummer, nullptr});
        }
    }
}

} // namespace vindelrules_39_0
