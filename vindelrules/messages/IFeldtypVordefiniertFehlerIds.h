/*
 * Gives every finding of the field type verifiers a fixed number, which the text lookups take as
 * fehlerId and compare by value together with the error key. The hundreds of a number name the
 * block and the rest counts up from 1 inside it. DefaultFehlerLookup inherits the class, so the
 * constants can be used unqualified in the lookups.
 */
#pragma once

namespace vindelrules_39_0 {

// Finding codes of the verifiers of the predefined field types. Each type has a
// block of its own; 0 means the value is valid.
class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // PilkFehlerLookup skips its own table for this value and leaves it to the default lookup,
    // which gives the empty text.
    static constexpr int KEIN_FEHLER = 0;

    static constexpr int BIC_FORMAT_UNGUELTIG = 101;
    static constexpr int BIC_LAND_UNGUELTIG = 102;

    static constexpr int BUFA_FORMAT_UNGUELTIG = 201;
    static constexpr int BUFA_UNBEKANNT = 202;

    static constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;

    static constexpr int DATUM_UNGUELTIG = 401;

    static constexpr int EMAIL_UNGUELTIG = 501;

    // Example of the numbering: 603 is the third code of block 6.
    static constexpr int IBAN_FORMAT_UNGUELTIG = 601;
    static constexpr int IBAN_LAND_UNGUELTIG = 602;
    static constexpr int IBAN_LAENDERFORMAT_UNGUELTIG = 603;
    static constexpr int IBAN_PRUEFZIFFER_FALSCH = 604;

    static constexpr int IDNR_KEINE_ZIFFERNFOLGE = 701;
    static constexpr int IDNR_ZIFFERNVERTEILUNG_UNGUELTIG = 702;
    static constexpr int IDNR_LAENGE_UNGUELTIG = 703;
    static constexpr int IDNR_PRUEFZIFFER_FALSCH = 704;
    static constexpr int IDNR_TESTNUMMER = 705;

    static constexpr int LAENDERKUERZEL_UNGUELTIG = 801;

    static constexpr int USTIDNR_FORMAT_UNGUELTIG = 901;
    static constexpr int USTIDNR_LAENGE_DE_UNGUELTIG = 902;
    static constexpr int USTIDNR_ZU_KURZ = 903;
    static constexpr int USTIDNR_ZU_LANG = 904;
    static constexpr int USTIDNR_UNGUELTIG = 905;

    static constexpr int STEUERNUMMER_FORMAT_UNGUELTIG = 1001;
    static constexpr int STEUERNUMMER_FINANZAMT_UNBEKANNT = 1002;
    static constexpr int STEUERNUMMER_BEZIRK_UNGUELTIG = 1003;
    static constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int STEUERNUMMER_PRUEFZIFFER_FALSCH = 1005;

    // Block 16 stands between blocks 10 and 11, so the order of declaration is not numeric; look
    // through the whole list before taking a number for a new block.
    static constexpr int EWAZ_FORMAT_UNGUELTIG = 1601;
    static constexpr int EWAZ_FINANZAMT_UNGUELTIG = 1602;
    static constexpr int EWAZ_PRUEFZIFFER_FALSCH = 1603;

    static constexpr int DEUTSCHE_USTIDNR_LAENGE_UNGUELTIG = 1101;
    static constexpr int DEUTSCHE_USTIDNR_FORMAT_UNGUELTIG = 1102;
    static constexpr int DEUTSCHE_USTIDNR_UNGUELTIG = 1103;

    static constexpr int VERFAHRENSKENNUNG_LAENGE_UNGUELTIG = 1201;
    static constexpr int VERFAHRENSKENNUNG_FORMAT_UNGUELTIG = 1202;
    static constexpr int VERFAHRENSKENNUNG_PRUEFZIFFER_FALSCH = 1203;

    static constexpr int REGISTRIERUNGSNUMMER_LAENGE_UNGUELTIG = 1301;
    static constexpr int REGISTRIERUNGSNUMMER_FORMAT_UNGUELTIG = 1302;
    static constexpr int REGISTRIERUNGSNUMMER_LAND_UNGUELTIG = 1303;
    static constexpr int REGISTRIERUNGSNUMMER_PRUEFZIFFER_FALSCH = 1304;

    static constexpr int FAMKA_FORMAT_UNGUELTIG = 1401;
    static constexpr int FAMKA_PRUEFZIFFER_FALSCH = 1402;

    // The same two kinds of finding as in block 14, but with their own numbers, so that the code
    // alone tells which of the two types it came from.
    static constexpr int FAMKA_NUMERISCH_FORMAT_UNGUELTIG = 1501;
    static constexpr int FAMKA_NUMERISCH_PRUEFZIFFER_FALSCH = 1502;
};

} // namespace vindelrules_39_0
