#pragma once

// The published example tax number of every Land, for the tests of the tax-number checks.

namespace steuernummer_test {

struct Beispiel {
    const char* land;
    // The Land's display form with its prefix.
    const char* anzeige;
    // The 13-digit stored form.
    const char* gespeichert;
};

inline constexpr Beispiel beispiele[] = {
    {"BW", "93815/08152@28", "2893081508152"},   {"BY", "181/815/08155@91", "9181081508155"},
    {"BE", "21/815/08150@11", "1121081508150"},  {"BB", "048/815/08155@30", "3048081508155"},
    {"HB", "75 815 08152@24", "2475081508152"},  {"HH", "02/815/08156@22", "2202081508156"},
    {"HE", "013 815 08153@26", "2613081508153"}, {"MV", "079/815/08151@40", "4079081508151"},
    {"NI", "24/815/08151@23", "2324081508151"},  {"NW", "133/8150/8159@51", "5133081508159"},
    {"RP", "22/815/0815/4@27", "2722081508154"}, {"SL", "010/815/08182@10", "1010081508182"},
    {"SN", "201/123/12340@32", "3201012312340"}, {"ST", "101/815/08154@31", "3101081508154"},
    {"SH", "29 815 08158@21", "2129081508158"},  {"TH", "151/815/08156@41", "4151081508156"},
};

} // namespace steuernummer_test
