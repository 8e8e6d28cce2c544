#pragma once

namespace tarq::qov2 {

// The result codes of the operations the host calls.
inline constexpr int ERGEBNIS_OK = 0;
inline constexpr int ERGEBNIS_ALLGEMEINER_FEHLER = 610001001;
inline constexpr int ERGEBNIS_FEHLER_GEFUNDEN = 610001002;
inline constexpr int ERGEBNIS_NUR_HINWEISE = 610001003;
inline constexpr int ERGEBNIS_INTERNER_FEHLER = 610001032;

} // namespace tarq::qov2
