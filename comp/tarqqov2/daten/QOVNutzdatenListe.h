#pragma once

#include <memory>
#include <vector>

#include "comp/tarqqov2/daten/QOVErklDaten.h"
#include "hostiface/IHostLogger.h"
#include "hostiface/INutzdaten.h"

namespace tarq::qov2 {

// The blocks of one request. Reading creates it and hands it to the host request; processing,
// printing and NDS writing take it back from there. It owns its blocks.
class QOVNutzdatenListe : public tarq::plugin2::iface::INutzdaten {
public:
    ~QOVNutzdatenListe() override = default;

    // Appends the block and takes it over; when the append fails, the block is destroyed.
    void add(std::unique_ptr<QOVErklDaten> block);
    std::size_t size() const { return bloecke_.size(); }
    // Throws std::out_of_range for an index at or beyond size().
    QOVErklDaten& at(std::size_t index) { return *bloecke_.at(index); }
    const QOVErklDaten& at(std::size_t index) const { return *bloecke_.at(index); }
    // Logs the list and each block to the host logger.
    void dump() const override;
    // The same to the given logger; without a logger nothing.
    void dump(tarq::plugin2::iface::IHostLogger* logger) const;

private:
    std::vector<std::unique_ptr<QOVErklDaten>> bloecke_;
};

} // namespace tarq::qov2
