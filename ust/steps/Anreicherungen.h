#pragma once

#include "comp/tarqqov2/daten/QOVDaten.h"
#include "comp/tarqqov2/daten/QOVIdentifier.h"
#include "comp/tarqqov2/steps/IProcessingStep.h"
#include "ust/ordnungsbegriff/IOrdnungsbegriff.h"

#include <memory>
#include <string>

namespace vindelrules_39_0 {
class IMetaDatenartVZApp;
}

// The enrichments of a block and of the tax case: recipient office, Telenummer, order key,
// the fields of the companion form, the recipient of the transfer. None writes a record.
namespace tarq::qov2 {

// Stores a header text of the block, trimmed, under a field; an empty text stores nothing.
class AnreichernContent : public INutzdatenProcessingStep {
public:
    using Getter = const std::string& (QOVDaten::*)() const;
    AnreichernContent(Getter getter, QOVIdentifier ziel) : getter_(getter), ziel_(std::move(ziel)) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    Getter getter_;
    QOVIdentifier ziel_;
};

// A new Telenummer of three characters that contains none of the host's excluded texts.
class AnreichernTeleNummer : public IErklProcessingStep {
public:
    explicit AnreichernTeleNummer(bool writeField) : writeField_(writeField) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    bool writeField_;
};

// The order key of a new filing (ordNrArt "O"), which takes the place of the tax number.
class AnreichernOrdnungsbegriff : public IErklProcessingStep {
public:
    AnreichernOrdnungsbegriff(std::unique_ptr<IOrdnungsbegriff> ordnungsbegriff, bool writeField)
        : ordnungsbegriff_(std::move(ordnungsbegriff)), writeField_(writeField) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    std::unique_ptr<IOrdnungsbegriff> ordnungsbegriff_;
    bool writeField_;
};

// The Telenummer and the return-transmission data in the fields of the form ESt1A.
class AnreichernESt1A : public IErklProcessingStep {
public:
    explicit AnreichernESt1A(const vindelrules_39_0::IMetaDatenartVZApp* meta) : meta_(meta) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    const vindelrules_39_0::IMetaDatenartVZApp* meta_;
};

// Hands a fixed text to a setter of the tax case.
class AnreichernControlData : public IProcessingStep {
public:
    using Setter = void (plugin2::iface::ISteuerfall::*)(const std::string&);
    AnreichernControlData(Setter setter, std::string text) : setter_(setter), text_(std::move(text)) {}
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;

private:
    Setter setter_;
    std::string text_;
};

// Tells the tax case the recipient of the transfer, from the first block's Empfaenger.
class AnreichernEmpfaenger : public IProcessingStep {
public:
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
};

} // namespace tarq::qov2
