#pragma once

// The result codes that processing steps return and merge. A step either lets the chain go on
// (the continue codes: success, errors found, only hints found) or stops it with any other code.
namespace tarq::qov2 {

namespace Ergebniscode {
inline constexpr int OK = 0;
inline constexpr int ALLGEMEINER_FEHLER = 610001001;
inline constexpr int FEHLER_GEFUNDEN = 610001002;
inline constexpr int NUR_HINWEISE = 610001003;
inline constexpr int INKONSISTENTER_ZUSTAND = 610001017;
// A test date is configured, but the request is a real case.
inline constexpr int TESTDATUM_IM_ECHTFALL = 610001019;
inline constexpr int INTERNER_FEHLER = 610001032;
inline constexpr int UNGUELTIGER_EMPFAENGER = 610001038;
inline constexpr int SCHLUESSEL_NICHT_AKZEPTIERT = 610001048;
inline constexpr int TESTDATUM_UNLESBAR = 610001861;
inline constexpr int NUTZDATENTICKET_MEHRFACH = 610001865;
inline constexpr int EINGEFUEGT_KENNZEICHEN = 610301106;
inline constexpr int MEHRERE_NUTZDATENBLOECKE = 610301110;
inline constexpr int PDF_NICHT_SCHREIBBAR = 610501004;
} // namespace Ergebniscode

// True for the codes with which a chain goes on.
bool isContinueCode(int code);

// The code of a chain after one more step: a stopping code outranks "errors found", which
// outranks "only hints", which outranks success; a stopping code once merged stays.
int mergeResultCode(int merged, int neu);

} // namespace tarq::qov2
