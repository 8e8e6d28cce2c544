#pragma once

#include <string>
#include <vector>

namespace tarq::hoststub {

// A check-digit procedure of tax numbers: its name and the factor and summand lists the rules
// runtime computes it with (twelve entries, one per digit of the stored form before the check
// digit; a 0 leaves the digit out).
struct Pruefziffernverfahren {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

// One tax-office number prefix of a Land with the display layout of its tax numbers.
struct LandEintrag {
    int praefix;
    const char* kuerzel;
    const char* name;
    const char* vorspann;
    int stellenFinanzamt;
    const char* trenner1;
    int stellenBezirk;
    const char* trenner2;
    int stellenUnterscheidungsnummer;
    const char* trenner3;
    const Pruefziffernverfahren* verfahren;
};

// The entry of a two-digit prefix, or null when no Land has it.
const LandEintrag* landFuerPraefix(int praefix);

// Whether the text is the code of one of the sixteen Länder ("BY", "NW", ...).
bool istLandKuerzel(const std::string& kuerzel);

// Every four-digit tax office number whose prefix belongs to a Land counts as a known office.
bool istFinanzamtBekannt(int finanzamt);

} // namespace tarq::hoststub
