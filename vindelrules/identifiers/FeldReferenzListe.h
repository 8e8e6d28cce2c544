#pragma once

#include "vindelrules/identifiers/RtExternalIdentifier.h"
#include "vindelrules/identifiers/RtInternalIdentifier.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vindelrules_39_0 {

class IIdentifier;
class IMetaDatenartVZApp;

// Field values of a field mapping, by occurrence.
using FeldWerte = std::map<RtInternalIdentifier, std::string>;

// Field occurrences named in generated texts: "path[i,j,...]" items separated by
// ";" (a ";" at the very end adds no item). Nothing is trimmed; an index piece
// that is no decimal int throws boost::bad_lexical_cast, an item without "["
// throws invalid_argument. Every identifier has the USB -2.
std::vector<std::unique_ptr<RtExternalIdentifier>> leseFeldReferenzListe(const std::string& text);
std::unique_ptr<RtExternalIdentifier> leseFeldReferenz(const std::string& item);
void leseFeldReferenzListeIntern(const std::string& text, std::vector<RtInternalIdentifier>& ziel);

// runtime_error "Anzahl der Indizes fuer Feld <name> muss <n> sein." unless the
// identifier has 2 indices (unique field names) or one per "/" of its name.
void pruefeIndexAnzahl(const RtInternalIdentifier& identifier, bool feldnamenEindeutig);
// The field must exist ("Feld <name> unbekannt."), have the right index count,
// and accept the value (its "Validierung" check; that error passes on).
void pruefeFeldwert(const RtInternalIdentifier& identifier, const IMetaDatenartVZApp& meta,
                    const std::string& wert);
// Every value non-blank and valid, in map order; the first failure throws.
void pruefeFeldwerte(const FeldWerte& werte, const IMetaDatenartVZApp& meta);

// Appends per identifier a new external identifier with the index at the
// position replaced by the value (out_of_range for a position beyond the
// indices); the caller owns them.
void setzeIndex(const std::vector<RtInternalIdentifier>& identifier, std::size_t position, int wert,
                std::vector<IIdentifier*>& ziel);

} // namespace vindelrules_39_0
