#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace tarq::hoststub {

// A settings file that cannot be read: the text names the file or line.
class EinstellungsFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads settings of the form "key=value", one a line. Blanks around key and value are dropped,
// empty lines and lines beginning with "#" are skipped, a later line replaces an earlier one
// with the same key. A line without "=" or with an empty key raises EinstellungsFehler with
// its line number.
std::map<std::string, std::string> leseEinstellungsText(const std::string& text);

// The same for a file; EinstellungsFehler when the file cannot be read.
std::map<std::string, std::string> leseEinstellungsDatei(const std::string& pfad);

} // namespace tarq::hoststub
