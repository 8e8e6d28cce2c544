/*
 * Folds an aggregate's values one at a time: the caller keeps the accumulator, hands it back with
 * the next value and reports through erster whether nothing was combined yet. The combiners hold
 * no state of their own. The two format tests decide by the dynamic type of the format, so a null
 * pointer is a valid argument.
 */
#include "vindelrules/run/BedingungsOperatorHelper.h"

#include "vindelrules/formats/FormatDefinitionZahl.h"

namespace vindelrules_39_0 {

// erster is ignored here, so the accumulator must start at zero to give the plain sum.
QOVRationalNumber BedingungsOperatorHelper::SummeCombiner::kombiniere(const QOVRationalNumber& acc,
                                                                      const QOVRationalNumber& x,
                                                                      bool) const {
    return acc + x;
}

bool BedingungsOperatorHelper::SummeCombiner::leerMachtKleiner(const IFormatDefinition* format) const {
    return negativMoeglich(format);
}

// The first value replaces whatever the accumulator held: from 0, the values 5 and 7 give 5
// instead of 0.
QOVRationalNumber BedingungsOperatorHelper::MinWertCombiner::kombiniere(const QOVRationalNumber& acc,
                                                                        const QOVRationalNumber& x,
                                                                        bool erster) const {
    return erster ? x : acc.min(x);
}

QOVRationalNumber BedingungsOperatorHelper::MaxWertCombiner::kombiniere(const QOVRationalNumber& acc,
                                                                        const QOVRationalNumber& x,
                                                                        bool erster) const {
    return erster ? x : acc.max(x);
}

bool BedingungsOperatorHelper::istZahlFormat(const IFormatDefinition* format) {
    return dynamic_cast<const FormatDefinitionZahl*>(format) != nullptr;
}

bool BedingungsOperatorHelper::negativMoeglich(const IFormatDefinition* format) {
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->erlaubtVorzeichen();
}

} // namespace vindelrules_39_0
