#pragma once

#include "comp/tarqqov2/ergebnis/ResultCodes.h"
#include "comp/tarqqov2/steps/IProcessingStep.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarq::qov2 {

// Writes the begin and end lines of a named composite.
void logBeginn(const std::string& name);
void logEnde(const std::string& name);

// Runs its children in the order of addition, merging their codes, and stops at the first
// merged code that is not a continue code. It owns the children.
template <class I> class Composite : public I {
public:
    void addStep(std::unique_ptr<I> step) { children.push_back(std::move(step)); }

    int countSteps(const std::string& typName) const override {
        int anzahl = 0;
        for (const auto& child : children) {
            anzahl += child->countSteps(typName);
        }
        return anzahl;
    }

protected:
    // The begin and end lines are written when the name is given, the end line also after a stop.
    template <class... Args> int runChildren(const std::string* name, Args&&... args);

    std::vector<std::unique_ptr<I>> children;
};

template <class I>
template <class... Args>
int Composite<I>::runChildren(const std::string* name, Args&&... args) {
    if (name != nullptr) {
        logBeginn(*name);
    }
    int code = Ergebniscode::OK;
    for (const auto& child : children) {
        code = mergeResultCode(code, child->process(args...));
        if (!isContinueCode(code)) {
            break;
        }
    }
    if (name != nullptr) {
        logEnde(*name);
    }
    return code;
}

class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// Without a name it writes no begin and end lines.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    NutzdatenProcessingSteps() = default;
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

class ErklProcessingSteps : public Composite<IErklProcessingStep> {
public:
    explicit ErklProcessingSteps(std::string name) : name_(std::move(name)) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVErklDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// Runs a declaration step on a data block that is a declaration block; any other block is an
// inconsistent state.
class ErklProcessingStepAdapter : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}
    int process(plugin2::iface::ISteuerfall* steuerfall, QOVDaten* daten, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    int countSteps(const std::string& typName) const override;

private:
    std::unique_ptr<IErklProcessingStep> step_;
};

// Runs a block step for every block of the request, in list order, and reports the progress to
// the host (phase 30).
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}
    int process(plugin2::iface::IProcessingRequest* request, ProcessingContext& context,
                Bearbeitungsergebnis& ergebnis) override;
    int countSteps(const std::string& typName) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

} // namespace tarq::qov2
