#pragma once

#include "vindelrules/common/Pattern.h"
#include "vindelrules/formats/FormatDefinitionDaten.h"
#include "vindelrules/formats/ZahlForm.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/values/RationalNumber.h"

#include <boost/any.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vindelrules_39_0 {

// The format of numbers and money amounts (type 0) in three variants, which getWert("Feldtyp")
// names: "Zahl", "GeldBetragMitCent" and "GeldBetragOhneCent". The check runs a fixed order of
// tests and reports the first that fails. Immutable after construction; any number of threads
// may check at once.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    // The minimum and maximum value texts are read as exact decimal numbers.
    explicit FormatDefinitionZahl(const FormatDatenZahl& daten);

    // Checks the context's value with the presentation's decimal separator (the metadata's when
    // the context has no presentation, ',' without either). The first failing test is recorded
    // as a formal finding ("zahlMitPlus", "zahlHatUngueltigeZeichen", "stelligkeitZuLang",
    // sign and zero rules, decimal separator and places, digits before the separator, leading
    // zeros, length, minimum and maximum value) and answers 1; a valid value answers 0. A
    // decimal-places pattern that the record makes invalid throws the runtime_error of Pattern
    // when the check reaches it.
    int pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    // "Feldtyp" (text), "Vorkommastellen" (int; empty without limit), "Nachkommastellen" (int,
    // 0 when not given), "MaxNachkommastellen" (int, "Nachkommastellen" when not given),
    // "MinLaenge", "MaxLaenge" (int), "NullErlaubt", "FuehrendeNullen", "Vorzeichen" (bool).
    const boost::any& getWert(const std::string& schluessel) const override;
    // "0", followed by the separator of the presentation and the zeros of the decimal places
    // when the format has exact decimal places ("0,00").
    std::string nullWert(const IMetaDataValidierung* meta,
                         const Darstellungseinstellungen& einstellungen) const override;
    int getTyp() const override { return FormatTyp::ZAHL; }
    // Exchanges the module's separator and the presentation's when the presentation sets its
    // own; otherwise (and for the empty text, and without presentation) the value unchanged.
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool inAnzeige, const IDefdatenSteuernummer* defdaten) const override;
    // As exact decimal numbers: -1, 0 or 1.
    int vergleiche(const std::string& a, const std::string& b) const override;

    bool istGeldBetrag() const { return !istZahl; }
    bool erlaubtVorzeichen() const { return vorzeichen; }
    // The decimal places as the check uses them (0 when only a maximum is given).
    int getNachkommastellen() const { return nachkommastellen; }
    int getMaxNachkommastellen() const { return maxNachkommastellen; }
    // The zeros of the exact decimal places; empty when the format has none.
    const std::string& getNullen() const { return nullen; }

private:
    // A pattern of the process-wide cache, shared by every format of the same text (every field
    // has a format of its own, the fields share a handful of texts); a text that does not
    // compile is compiled again, and so fails, only when a check needs it. A pattern made from a
    // number shape is answered by the shape once it compiles.
    class Muster {
    public:
        Muster() = default;
        explicit Muster(std::string text);
        explicit Muster(const ZahlForm& form);
        bool passt(std::string_view wert) const;
        // passt(wert) for a value that ZahlForm::zerlege took apart into aufbau.
        bool passt(const ZahlAufbau& aufbau, std::string_view wert) const {
            return kompiliert != nullptr && form ? form->passt(aufbau) : passt(wert);
        }

    private:
        void kompiliere();

        std::string text;
        std::optional<ZahlForm> form;
        const Pattern* kompiliert = nullptr;
    };

    // The patterns of one decimal separator.
    struct TrennerMuster {
        Muster genau;    // exactly N decimal places
        Muster optional; // up to M decimal places
        Muster bereich;  // N to M decimal places
    };

    const TrennerMuster& musterFuer(char trenner) const { return trenner == '.' ? punkt : komma; }
    int melde(int grund, const FormatPruefKontext& kontext, char trenner) const;
    int textNummer(int grund) const;
    std::string ersetzePlatzhalter(std::string text, char trenner) const;

    bool vorzeichen;
    bool nullErlaubt;
    bool fuehrendeNullen;
    int vorkommastellen;
    int nachkommastellen;
    int maxNachkommastellen;
    int minLaengePruefung;
    int maxLaengePruefung;
    bool istZahl;
    std::string minWertText;
    std::string maxWertText;
    std::optional<RationalNumber> minWert;
    std::optional<RationalNumber> maxWert;
    std::string nullen;
    TrennerMuster punkt;
    TrennerMuster komma;
    Muster vorkommaMuster;
    std::map<std::string, boost::any> eigenschaften;
};

} // namespace vindelrules_39_0
