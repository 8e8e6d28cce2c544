#pragma once

// The host as the NDS writer sees it: settings with the schema version, a progress object that
// records its reports, a logger that keeps its lines, and a request that keeps the NDS text.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hostiface/IProcessingRequest.h"

namespace writerhost {

using Bericht = std::tuple<int, int, int>;

// The schema-version setting; none: the setting is missing.
std::optional<int>& schemaVersion();
// Reports of every progress object the factory made, and the logged lines (level, text).
std::vector<Bericht>& berichte();
std::vector<std::pair<int, std::string>>& zeilen();
// Clears the reports and the lines and removes the setting.
void leere();

class TestRequest : public tarq::plugin2::iface::IProcessingRequest {
public:
    explicit TestRequest(std::string text = std::string()) : xml(std::move(text)) {}
    const std::string& getXml() const override { return xml; }
    tarq::plugin2::iface::ISteuerfall* getSteuerfall() const override { return nullptr; }
    tarq::plugin2::iface::INutzdaten* getNutzdaten() const override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<tarq::plugin2::iface::INutzdaten> liste) override {
        nutzdaten = std::move(liste);
    }
    void setNutzdatenBereich(const tarq::plugin2::iface::NutzdatenBereich&) override {}
    void setNdsXml(const std::string& text) override {
        ++ndsGesetzt;
        ndsXml = text;
    }

    std::string xml;
    std::unique_ptr<tarq::plugin2::iface::INutzdaten> nutzdaten;
    int ndsGesetzt = 0;
    std::string ndsXml;
};

} // namespace writerhost
