#pragma once

#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IIdentifier;
class IMetaDataValidierung;

// Appends the comma-separated decimal ints of the text. A piece that is no
// integer throws boost::bad_lexical_cast; the pieces before it stay appended.
void parseIntListe(const std::string& text, std::vector<int>& werte);

// Appends the USB, then every index.
void identifierAlsVektor(const RtInternalIdentifier& identifier, std::vector<long>& werte);
// Appends the USB, then every index except the last: the occurrence of the
// enclosing container.
void elternIdentifierAlsVektor(const RtInternalIdentifier& identifier, std::vector<long>& werte);

// The last index; an identifier without indices throws invalid_argument.
int letzterIndex(const RtInternalIdentifier& identifier);

// The name begins with "/".
bool istPfad(const RtInternalIdentifier& identifier);

// The internal occurrence of a delivered identifier: its name mapped to the
// field's unique name, its indices and USB.
RtInternalIdentifier internerIdentifier(const IIdentifier& extern_, const IMetaDataValidierung& meta);

// Number of "/" in the path; pfadEbene is one less.
int pfadTiefe(const std::string& pfad);
int pfadEbene(const std::string& pfad);

} // namespace vindelrules_39_0
