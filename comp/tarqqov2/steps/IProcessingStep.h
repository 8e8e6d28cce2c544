#pragma once

#include <string>
#include <typeinfo>

namespace tarq::plugin2::iface {
class IProcessingRequest;
class ISteuerfall;
} // namespace tarq::plugin2::iface

namespace tarq::qov2 {

class Bearbeitungsergebnis;
class ProcessingContext;
class QOVDaten;
class QOVErklDaten;

// The three kinds of processing step: over the whole request, over one data block, over one
// declaration block. Each returns a result code (see ResultCodes.h). countSteps counts the
// steps of a tree whose run-time type name (typeid(...).name()) is the given one; composites
// count their children, not themselves.

class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                        Bearbeitungsergebnis& ergebnis) = 0;
    virtual int countSteps(const std::string& typName) const {
        return typName == typeid(*this).name() ? 1 : 0;
    }
};

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                        Bearbeitungsergebnis& ergebnis) = 0;
    virtual int countSteps(const std::string& typName) const {
        return typName == typeid(*this).name() ? 1 : 0;
    }
};

class IErklProcessingStep {
public:
    virtual ~IErklProcessingStep() = default;
    virtual int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten,
                        ProcessingContext& context, Bearbeitungsergebnis& ergebnis) = 0;
    virtual int countSteps(const std::string& typName) const {
        return typName == typeid(*this).name() ? 1 : 0;
    }
};

} // namespace tarq::qov2
