#pragma once

namespace tarq::qov2 {

// The result codes of the plug-in: what the operations the host calls and the processing steps
// return. The declaration reader's own codes are in comp/tarqqov2/reader/ReaderCodes.h.
namespace Ergebniscode {
inline constexpr int OK = 0;
inline constexpr int ALLGEMEINER_FEHLER = 610001001;
inline constexpr int FEHLER_GEFUNDEN = 610001002;
inline constexpr int NUR_HINWEISE = 610001003;
// No select-list data for the requested field.
inline constexpr int KEINE_AUSWAHLLISTEN = 610001008;
inline constexpr int INKONSISTENTER_ZUSTAND = 610001017;
// A test date is configured, but the request is a real case.
inline constexpr int TESTDATUM_IM_ECHTFALL = 610001019;
inline constexpr int INTERNER_FEHLER = 610001032;
inline constexpr int UNGUELTIGER_EMPFAENGER = 610001038;
inline constexpr int SCHLUESSEL_NICHT_AKZEPTIERT = 610001048;
inline constexpr int TESTDATUM_UNLESBAR = 610001861;
inline constexpr int NUTZDATENTICKET_MEHRFACH = 610001865;
// Error while writing the NDS form.
inline constexpr int NDS_SCHREIBFEHLER = 610301001;
inline constexpr int EINGEFUEGT_KENNZEICHEN = 610301106;
inline constexpr int MEHRERE_NUTZDATENBLOECKE = 610301110;
inline constexpr int PDF_NICHT_SCHREIBBAR = 610501004;
} // namespace Ergebniscode

} // namespace tarq::qov2
