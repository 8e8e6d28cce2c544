#pragma once

#include "vindelrules/interfaces/FeldFakten.h"
#include "vindelrules/interfaces/IFormatDefinition.h"
#include "vindelrules/interfaces/IMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <string>

namespace vindelrules_39_0::test {

// The format property as a pointer of the type; null when the format lacks it or holds another.
template <typename T> const T* formatWert(const IFormatDefinition* format, const std::string& schluessel) {
    return format != nullptr ? boost::any_cast<T>(&format->getWert(schluessel)) : nullptr;
}

// The provider's record of facts for a field name holds what its keyed lookups answer.
inline void erwarteFaktenWieDieSchluessel(const IMetaDataValidierung& meta, const std::string& name) {
    SCOPED_TRACE(name);
    const FeldFakten* fakten = meta.getFeldFakten(name);
    ASSERT_NE(fakten, nullptr);
    const std::string unique = meta.getUniqueName(name);
    EXPECT_EQ(fakten->uniqueName, unique);
    EXPECT_EQ(fakten->maxIndices, &meta.getFeldMaxIndices(unique));
    EXPECT_EQ(fakten->maxUsb, meta.getMaxUSB(unique));
    // The formal check asks a name that is no path by itself.
    EXPECT_EQ(fakten->maxUsb, meta.getMaxUSB(name.front() == '/' ? unique : name));
    const IFormatDefinition* format = meta.getFormatDefinition(unique);
    EXPECT_EQ(fakten->format, format);
    const bool* ohnePruefung = formatWert<bool>(format, "NoValueValidation");
    EXPECT_EQ(fakten->ohneWertpruefung, format != nullptr && format->getTyp() == FormatTyp::STRING &&
                                            ohnePruefung != nullptr && *ohnePruefung);
    const std::string* feldtyp = formatWert<std::string>(format, "Feldtyp");
    EXPECT_EQ(fakten->enumeration, feldtyp != nullptr && *feldtyp == "Enumeration");
    EXPECT_EQ(fakten->eindeutig, meta.istFeldEindeutig(unique));
    EXPECT_EQ(fakten->indexFeld, meta.istIndexFeld(unique));
    const std::string& pfad = meta.getPfadName(unique);
    EXPECT_EQ(fakten->pfadName, pfad);
    EXPECT_EQ(fakten->topContainer, pfad.substr(1, pfad.find('/', 1) - 1));
}

} // namespace vindelrules_39_0::test
