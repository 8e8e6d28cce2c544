#pragma once

namespace tarq::qov2 {

// Result codes of reading a declaration.
inline constexpr int READ_OK = 0;
// The text is not readable as a declaration.
inline constexpr int READ_FEHLER = 610301006;
// A second Nutzdaten element inside the Nutzdatenblock.
inline constexpr int ZU_VIELE_NUTZDATEN = 610301109;
// A second Nutzdatenblock.
inline constexpr int ZU_VIELE_NUTZDATENBLOECKE = 610301110;

} // namespace tarq::qov2
