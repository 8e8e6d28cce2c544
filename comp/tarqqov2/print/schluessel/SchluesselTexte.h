#pragma once

#include <string>

// The German texts of the legal-form (Rechtsform) and religion keys that a declaration stores.

namespace tarq::print2::schluessel {

// The text of every key that no table knows.
extern const std::string SCHLUESSEL_UNBEKANNT_TEXT;
// The religion key whose text is given in a free-text field of its own.
inline const std::string RELIGION_FREITEXT = "10";

// The description of a legal-form key (a whole number text, trimmed); SCHLUESSEL_UNBEKANNT_TEXT
// for anything else.
std::string rechtsformText(const std::string& wert);

// The denomination text of a religion key (compared as a whole text, "1" is not "01") valid in
// the tax year; SCHLUESSEL_UNBEKANNT_TEXT for an unknown key or a year the key had no text. The
// free-text key RELIGION_FREITEXT is unknown here: its text is the value of another field.
std::string religionText(const std::string& schluessel, int jahr);

// The text a free-text religion has when its field is not in the data.
std::string sonstigeReligionText(int jahr);

// The name of the field holding the free text of the religion field (the last segment of its
// path), empty for a field without one.
std::string freiesReligionsfeld(const std::string& feldname);

} // namespace tarq::print2::schluessel
