#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostiface/IHostLogger.h"

// Keeps every line the code under test logs, with its level.
class TestLogger : public tarq::plugin2::iface::IHostLogger {
public:
    void log(int level, const std::string& text) override { zeilen.emplace_back(level, text); }
    std::vector<std::pair<int, std::string>> zeilen;
};
