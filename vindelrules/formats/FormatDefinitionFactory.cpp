/*
 * Turns a field's type code and its generated record into the matching format object. Compile-time
 * checks tie each type code to the position of its record type in the variant, so that at run time
 * the variant's index can be compared directly with the code. Once the two agree, std::get in the
 * switch finds the alternative it asks for. The caller owns the result.
 */
#include "vindelrules/formats/FormatDefinitionFactory.h"

#include "vindelrules/formats/FormatDefinitionDatum.h"
#include "vindelrules/formats/FormatDefinitionDatumBereich.h"
#include "vindelrules/formats/FormatDefinitionJa.h"
#include "vindelrules/formats/FormatDefinitionJaNein.h"
#include "vindelrules/formats/FormatDefinitionString.h"
#include "vindelrules/formats/FormatDefinitionVordefiniert.h"
#include "vindelrules/formats/FormatDefinitionZahl.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace vindelrules_39_0 {

namespace {

// The alternatives of FormatDefinitionDaten stand in the order of the type codes.
template <int typ, typename Daten>
constexpr bool datenFuer =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(typ), FormatDefinitionDaten>, Daten>;
// Codes start at 0, so the variant must have one alternative more than the highest code; adding a
// record type without a code, or the reverse, stops the build.
static_assert(std::variant_size_v<FormatDefinitionDaten> == FormatTyp::NICHT_ABGESCHLOSSENE_ENUMERATION + 1);
// The count alone would not notice two swapped alternatives, hence the check of each position:
// code 2, for instance, must select FormatDatenDatum.
static_assert(datenFuer<FormatTyp::ZAHL, FormatDatenZahl> &&
              datenFuer<FormatTyp::STRING, FormatDatenString> &&
              datenFuer<FormatTyp::DATUM, FormatDatenDatum> &&
              datenFuer<FormatTyp::DATUM_BEREICH, FormatDatenDatumBereich> &&
              datenFuer<FormatTyp::JA, FormatDatenJa> && datenFuer<FormatTyp::JA_NEIN, FormatDatenJaNein> &&
              datenFuer<FormatTyp::VORDEFINIERT, FormatDatenVordefiniert> &&
              datenFuer<FormatTyp::ENUMERATION, FormatDatenEnumeration> &&
              datenFuer<FormatTyp::NICHT_ABGESCHLOSSENE_ENUMERATION, FormatDatenOffeneEnumeration>);

} // namespace

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(int typ, const FormatDefinitionDaten* daten) {
    // Comes before the look at the data, so an unknown code with null data gives null instead of
    // an exception. Callers have to test the result.
    if (typ < FormatTyp::ZAHL || typ > FormatTyp::NICHT_ABGESCHLOSSENE_ENUMERATION)
        return nullptr;
    if (daten == nullptr)
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Formattyp " + std::to_string(typ) +
                                    " ohne Formatdaten");
    if (static_cast<int>(daten->index()) != typ)
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Formatdaten vom Typ " +
                                    std::to_string(daten->index()) + " fuer Formattyp " +
                                    std::to_string(typ));
    switch (typ) {
    case FormatTyp::STRING:
        return std::make_unique<FormatDefinitionString>(std::get<FormatDatenString>(*daten));
    case FormatTyp::DATUM:
        return std::make_unique<FormatDefinitionDatum>(std::get<FormatDatenDatum>(*daten));
    case FormatTyp::DATUM_BEREICH:
        return std::make_unique<FormatDefinitionDatumBereich>(std::get<FormatDatenDatumBereich>(*daten));
    // The record type selects the constructor of FormatDefinitionString, and with it whether
    // values are later checked and ordered by the list.
    case FormatTyp::ENUMERATION:
        return std::make_unique<FormatDefinitionString>(std::get<FormatDatenEnumeration>(*daten));
    case FormatTyp::NICHT_ABGESCHLOSSENE_ENUMERATION:
        return std::make_unique<FormatDefinitionString>(std::get<FormatDatenOffeneEnumeration>(*daten));
    case FormatTyp::ZAHL:
        return std::make_unique<FormatDefinitionZahl>(std::get<FormatDatenZahl>(*daten));
    case FormatTyp::JA:
        return std::make_unique<FormatDefinitionJa>(std::get<FormatDatenJa>(*daten));
    case FormatTyp::JA_NEIN:
        return std::make_unique<FormatDefinitionJaNein>(std::get<FormatDatenJaNein>(*daten));
    // Only VORDEFINIERT arrives here, as the range check and the cases above cover the other
    // codes. A newly added code needs its own case, or std::get would throw for its record.
    default:
        return std::make_unique<FormatDefinitionVordefiniert>(std::get<FormatDatenVordefiniert>(*daten));
    }
}

} // namespace vindelrules_39_0
