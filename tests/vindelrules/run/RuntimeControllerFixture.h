#pragma once

// A small run for the controller's tests: the fakes around a data store filled
// by hand, a mode and the controller.

#include "RuntimeControllerFakes.h"

#include "vindelrules/formats/ValidierungsModus.h"
#include "vindelrules/identifiers/IVorkommenFilter.h"
#include "vindelrules/identifiers/RtIdentifierTemplateBuilder.h"
#include "vindelrules/logging/ValidationLogger.h"
#include "vindelrules/run/RunDataStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace vindelrules_39_0::controllertest {

// One run over form "F" with the fields A, B, C, D, R, Z1, Z2, Z3 (rows 1 to 99;
// formats given by the test). Table tests make one run per case.
class Lauf {
public:
    Lauf() {
        for (const char* name : {"A", "B", "C", "Z1", "Z2", "Z3", "D", "R"})
            meta.felder[name].pfad = std::string("/F/") + name;
        modus.aktuellesDatumFuerTest =
            boost::posix_time::ptime(boost::gregorian::date(2020, 11, 5), boost::posix_time::hours(14));
    }

    // Built on first use, so that a test can adjust the metadata first.
    RunDataStore& store() {
        if (!store_)
            store_ = std::make_unique<RunDataStore>(&meta, &modus, nullptr);
        return *store_;
    }
    TestController& ctx() {
        if (!ctx_)
            ctx_ = std::make_unique<TestController>(nullptr, &store(), &vlogger, &modus, &meta);
        return *ctx_;
    }

    static RtInternalIdentifier occ(const std::string& name, int zeile, int instanz = 1) {
        return RtInternalIdentifier(name, {instanz, zeile}, ReservierterIndex::KEIN_USB);
    }
    void setze(const std::string& name, int zeile, const std::string& wert, int instanz = 1) {
        store().speichereWert(occ(name, zeile, instanz), wert, wert);
    }
    void falsch(const std::string& name, int zeile) { store().markiereFalsch(occ(name, zeile)); }

    // The field in one row (-1: the row of the state).
    static RtIdentifierTemplate feld(const std::string& name, int zeile = 1,
                                     const IVorkommenFilter* filter = nullptr) {
        RtIdentifierTemplateBuilder builder;
        builder.setName(name)
            .setKind(1)
            .setFirstIndex(ReservierterIndex::KEIN_USB)
            .addIndex(1)
            .addIndex(zeile);
        if (filter != nullptr)
            builder.setFilter(filter);
        return builder.build();
    }
    // The field over rows von to bis.
    static RtIdentifierTemplate zeilen(const std::string& name, int von, int bis,
                                       const IVorkommenFilter* filter = nullptr) {
        RtIdentifierTemplateBuilder builder;
        builder.setName(name)
            .setKind(1)
            .setFirstIndex(ReservierterIndex::KEIN_USB)
            .addIndex(1)
            .addIndexRange(von, bis);
        if (filter != nullptr)
            builder.setFilter(filter);
        return builder.build();
    }
    static IterationState zustand(long zeile = 1) {
        return IterationState({ReservierterIndex::KEIN_USB, 1, zeile});
    }

    ControllerMeta meta;
    ValidierungsModus modus;
    ControllerLogger logger;
    ValidationLogger vlogger{&logger};

private:
    std::unique_ptr<RunDataStore> store_;
    std::unique_ptr<TestController> ctx_;
};

class ControllerTest : public ::testing::Test, public Lauf {};

// A filter that lets every occurrence pass; its presence alone makes results uncertain.
class AllesFilter : public IVorkommenFilter {
public:
    bool akzeptiert(const IterationState&) const override { return true; }
};

inline bool flags(const QOVRationalNumber& z, bool na, bool groesser, bool kleiner) {
    return z.istNichtAuswertbar() == na && z.istVielleichtGroesser() == groesser &&
           z.istVielleichtKleiner() == kleiner;
}

} // namespace vindelrules_39_0::controllertest
