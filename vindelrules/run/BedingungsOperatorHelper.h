#pragma once

#include "vindelrules/values/QOVRationalNumber.h"

namespace vindelrules_39_0 {

class IFormatDefinition;

// The strategies of the aggregates summe, minWert and maxWert, and the format
// tests they share with the other operators.
class BedingungsOperatorHelper {
public:
    // How an aggregate combines its values and which way an empty operand may
    // move the true result. Held by value on the stack of the aggregate.
    class Combiner {
    public:
        // erster: no value was combined yet.
        virtual QOVRationalNumber kombiniere(const QOVRationalNumber& acc, const QOVRationalNumber& x,
                                             bool erster) const = 0;
        virtual bool leerMachtGroesser() const = 0;
        // format may be null.
        virtual bool leerMachtKleiner(const IFormatDefinition* format) const = 0;

    protected:
        Combiner() = default;
        Combiner(const Combiner&) = default;
        Combiner& operator=(const Combiner&) = default;
        ~Combiner() = default;
    };

    class SummeCombiner final : public Combiner {
    public:
        QOVRationalNumber kombiniere(const QOVRationalNumber& acc, const QOVRationalNumber& x,
                                     bool erster) const override;
        bool leerMachtGroesser() const override { return true; }
        // An empty amount lowers the sum only when its number format admits a sign.
        bool leerMachtKleiner(const IFormatDefinition* format) const override;
    };

    class MinWertCombiner final : public Combiner {
    public:
        QOVRationalNumber kombiniere(const QOVRationalNumber& acc, const QOVRationalNumber& x,
                                     bool erster) const override;
        bool leerMachtGroesser() const override { return false; }
        bool leerMachtKleiner(const IFormatDefinition*) const override { return true; }
    };

    class MaxWertCombiner final : public Combiner {
    public:
        QOVRationalNumber kombiniere(const QOVRationalNumber& acc, const QOVRationalNumber& x,
                                     bool erster) const override;
        bool leerMachtGroesser() const override { return true; }
        bool leerMachtKleiner(const IFormatDefinition*) const override { return false; }
    };

    // The format exists and is a number format.
    static bool istZahlFormat(const IFormatDefinition* format);
    // A number format whose values may carry a minus sign; any other format (or
    // none) admits negative values.
    static bool negativMoeglich(const IFormatDefinition* format);
};

} // namespace vindelrules_39_0
