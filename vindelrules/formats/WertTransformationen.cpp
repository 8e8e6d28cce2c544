#include "vindelrules/formats/WertTransformationen.h"

#include "vindelrules/formats/WertTransformationDatum.h"
#include "vindelrules/formats/WertTransformationDatumBereich.h"
#include "vindelrules/formats/WertTransformationEnumeration.h"
#include "vindelrules/formats/WertTransformationJa.h"
#include "vindelrules/formats/WertTransformationJaNein.h"
#include "vindelrules/formats/WertTransformationString.h"
#include "vindelrules/formats/WertTransformationVordefiniert.h"
#include "vindelrules/formats/WertTransformationZahl.h"

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// One instance per class; a function-local static, so that it also exists for a caller that
// runs before this file's load-time initialisation.
template <class Transformation> const Transformation& instanz() {
    static const Transformation transformation;
    return transformation;
}

// Creates the instances at loading, in the order of their classes.
[[maybe_unused]] const bool angelegt =
    (instanz<WertTransformationString>(), instanz<WertTransformationZahl>(),
     instanz<WertTransformationDatum>(), instanz<WertTransformationDatumBereich>(),
     instanz<WertTransformationJa>(), instanz<WertTransformationJaNein>(),
     instanz<WertTransformationEnumeration>(), instanz<WertTransformationVordefiniert>(), true);

} // namespace

const WertTransformation* wertTransformationFuer(const std::string& feldtyp) {
#define FELDTYP_TRANSFORMATION(typ, klasse)                                                                  \
    if (feldtyp == typ)                                                                                      \
        return &instanz<klasse>();
#include "vindelrules/formats/WertTransformationen.def"
#undef FELDTYP_TRANSFORMATION
    throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
}

} // namespace vindelrules_39_0
