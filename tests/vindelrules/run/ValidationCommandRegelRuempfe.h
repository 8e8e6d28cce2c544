/*
 * Hand-written rule functions that tests run as rule bodies of a validation. The rule is set on
 * the controller first, because the later reporting calls carry a field and an id but not the rule
 * path. Fields are then read through templates resolved against the current iteration state. A
 * condition result other than 2 leads to meldeFehler at that state, while a std::runtime_error
 * ends the walk and leads to one meldeAuswertungsfehler.
 */
#pragma once

// Rule bodies written by hand exactly as the code generator writes them: name the rule, build
// the bounds and the interval, build the templates and lists, walk the interval, report where
// the condition holds, and turn a runtime error of the walk into one evaluation finding.

#include "vindelrules/identifiers/IntervalIterator.h"
#include "vindelrules/identifiers/IterationInterval.h"
#include "vindelrules/identifiers/RtIdentifierTemplate.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/identifiers/VectorBuilder.h"
#include "vindelrules/run/MainValidatorController.h"
#include "vindelrules/values/QOVRationalNumber.h"

#include <stdexcept>
#include <vector>

namespace vindelrules_39_0 {
namespace testhilfe {

// USt_30070: the remaining tax 3011101 must be given.
inline void regel_USt_30070(RuntimeController& ctx, const std::vector<long>& formIndex) {
    (void)formIndex;
    // The reporting calls are made on MainValidatorController, not on the RuntimeController passed
    // in. A context of another type makes this cast throw std::bad_cast, which is no runtime_error
    // and is raised outside the try block, so it reaches the caller.
    MainValidatorController& mvc = dynamic_cast<MainValidatorController&>(ctx);
    mvc.setzeRegel("/USt2A/Berech_USt/Verbl_USt/USt_30070", 0, 0);
    // Lower and upper bound are equal, so the walk covers the single state -2, 1, 1. The leading
    // -2 is the value that setFirstIndex also gets, and it comes back as the last argument of the
    // identifiers in the findings.
    const std::vector<long> von = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    const std::vector<long> bis = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    IterationInterval intervall(von, bis);
    const RtIdentifierTemplate t3011101 = RtIdentifierTemplateBuilder()
                                              .setName("3011101")
                                              .setKind(1)
                                              .setFirstIndex(-2)
                                              .addIndex(1)
                                              .addIndex(1)
                                              .build();
    const std::vector<RtIdentifierTemplate> liste1 =
        VectorBuilder<RtIdentifierTemplate>(1).add(t3011101).getVector();
    IntervalIterator it(intervall);
    try {
        while (it.hasNext()) {
            const IterationState state = it.next();
            // The result is a code and not a bool: 2 is the one value that yields no finding, so a
            // plain truth test would be wrong here.
            if (ctx.alleLeer(state, liste1) != 2)
                mvc.meldeFehler(
                    "3011101", state, "30070",
                    "Die verbleibende Umsatzsteuer / der verbleibende Überschuss ist in jedem Fall "
                    "auszufüllen (Selbstberechnete USt / Überschuss des Unternehmers).");
        }
    } catch (const std::runtime_error& e) {
        // The loop's state is out of scope here, so the finding is placed at the first state of
        // the interval, whichever state the error arose in. States after the failing one are not
        // evaluated.
        mvc.meldeAuswertungsfehler("3011101", intervall.firstState(), "30070", e);
    }
}

// A row rule of the Anlage FV: in every row where the name 3001401 is given, the tax number
// 3001501 must be given too.
inline void regel_USt_2020_31000_FV(RuntimeController& ctx, const std::vector<long>& formIndex) {
    MainValidatorController& mvc = dynamic_cast<MainValidatorController&>(ctx);
    mvc.setzeRegel("/FV/Unternehmer/USt_2020_31000_FV", 0, 0);
    const std::vector<long> von = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    // The upper row is the smaller of getMaxZeile() and 99, the highest row the test module
    // declares for these fields: 3 rows give 3, 150 rows give 99.
    const long n = ctx.getMaxZeile() >= 99 ? 99 : ctx.getMaxZeile();
    const std::vector<long> bis = VectorBuilder<long>(3).add(-2).add(1).add(n).getVector();
    IterationInterval intervall(von, bis);
    // Unlike the single-state rules, this one uses formIndex. With {1} the rows stay open, so rows
    // 1 and 3 can both be reported in one call. A false result ends the rule without a walk and
    // without a finding.
    if (!intervall.restrictTo(formIndex))
        return;
    // The last index is -1 instead of a fixed row, so the template takes its row from the state
    // and reads row 1, then row 2, and so on. The form index stays 1.
    const RtIdentifierTemplate t3001401 = RtIdentifierTemplateBuilder()
                                              .setName("3001401")
                                              .setKind(1)
                                              .setFirstIndex(-2)
                                              .addIndex(1)
                                              .addIndex(-1)
                                              .build();
    // Built with the same indices as t3001401, so that name and tax number are compared within the
    // same row.
    const RtIdentifierTemplate t3001501 = RtIdentifierTemplateBuilder()
                                              .setName("3001501")
                                              .setKind(1)
                                              .setFirstIndex(-2)
                                              .addIndex(1)
                                              .addIndex(-1)
                                              .build();
    const std::vector<RtIdentifierTemplate> liste1 =
        VectorBuilder<RtIdentifierTemplate>(1).add(t3001401).getVector();
    const std::vector<RtIdentifierTemplate> liste2 =
        VectorBuilder<RtIdentifierTemplate>(1).add(t3001501).getVector();
    IntervalIterator it(intervall);
    try {
        while (it.hasNext()) {
            const IterationState state = it.next();
            // The tax number is looked at only where the name condition holds. With names in rows
            // 1 to 3 and a tax number in row 2, rows 1 and 3 are reported. In the message $#1$
            // becomes the row, but the name placeholder has row 1 written out and reads the same
            // for each row.
            if (ctx.einerBelegt(state, liste1) != 2 && ctx.alleLeer(state, liste2) != 2)
                mvc.meldeFehler("3001501", state, "31000",
                                "Zeile $#1$: zum Unternehmer $3001401@-2@1@1$ fehlt die Steuernummer.");
        }
    } catch (const std::runtime_error& e) {
        mvc.meldeAuswertungsfehler("3001501", intervall.firstState(), "31000", e);
    }
}

// A hint: the amount 3005004 is above 10000.
inline void regel_USt_30105(RuntimeController& ctx, const std::vector<long>& formIndex) {
    (void)formIndex;
    MainValidatorController& mvc = dynamic_cast<MainValidatorController&>(ctx);
    // The 1 makes this rule a hint. The report below still goes through meldeFehler, so the kind
    // set here decides how the finding is delivered.
    mvc.setzeRegel("/USt2A/Allg/USt_30105", 1, 0);
    const std::vector<long> von = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    const std::vector<long> bis = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    IterationInterval intervall(von, bis);
    const RtIdentifierTemplate t3005004 = RtIdentifierTemplateBuilder()
                                              .setName("3005004")
                                              .setKind(1)
                                              .setFirstIndex(-2)
                                              .addIndex(1)
                                              .addIndex(1)
                                              .build();
    IntervalIterator it(intervall);
    try {
        while (it.hasNext()) {
            const IterationState state = it.next();
            // An amount of 20000 is above the limit and gives a finding. The .Wert placeholder in
            // the message is replaced by the value of the field, not by its path.
            if (ctx.vergleiche(0, ctx.getZahlWert(state, t3005004), QOVRationalNumber("10000")) != 2)
                mvc.meldeFehler("3005004", state, "30105",
                                "Der Betrag $3005004@-2@1@1.Wert$ ist ungewöhnlich hoch.");
        }
    } catch (const std::runtime_error& e) {
        mvc.meldeAuswertungsfehler("3005004", intervall.firstState(), "30105", e);
    }
}

// A body whose comparison carries an operator code the runtime does not know (a fault of the
// code generator): every call ends in an evaluation error. kind: 0 Fehler, 1 Hinweis.
inline void regel_Fehlerhaft(RuntimeController& ctx, int kind) {
    MainValidatorController& mvc = dynamic_cast<MainValidatorController&>(ctx);
    // The kind is passed through so that one body can show the evaluation error both as an error
    // and as a hint.
    mvc.setzeRegel("/USt2A/Allg/USt_39999", kind, 0);
    const std::vector<long> von = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    const std::vector<long> bis = VectorBuilder<long>(3).add(-2).add(1).add(1).getVector();
    IterationInterval intervall(von, bis);
    const RtIdentifierTemplate t3005004 = RtIdentifierTemplateBuilder()
                                              .setName("3005004")
                                              .setKind(1)
                                              .setFirstIndex(-2)
                                              .addIndex(1)
                                              .addIndex(1)
                                              .build();
    IntervalIterator it(intervall);
    try {
        while (it.hasNext()) {
            const IterationState state = it.next();
            // Operator code 99 makes the comparison throw, even when no value for 3005004 was
            // delivered, so control goes to the catch block and the text "nie" is not reported.
            if (ctx.vergleiche(99, ctx.getZahlWert(state, t3005004), QOVRationalNumber("0")) != 2)
                mvc.meldeFehler("3005004", state, "39999", "nie");
        }
    } catch (const std::runtime_error& e) {
        mvc.meldeAuswertungsfehler("3005004", intervall.firstState(), "39999", e);
    }
}

} // namespace testhilfe
} // namespace vindelrules_39_0
