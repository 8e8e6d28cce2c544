#pragma once

namespace tarq::plugin2::iface {

// Phases of IProgress::report.
inline constexpr int PHASE_READING = 10;
inline constexpr int PHASE_WRITING_NDS = 20;
inline constexpr int PHASE_PROCESSING_BLOCKS = 30;

// The host's progress display (factory 4); the caller owns it.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void report(int phase, int done, int total) = 0;
};

} // namespace tarq::plugin2::iface
