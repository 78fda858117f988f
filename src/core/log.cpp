/*
 * Sends each log line to standard error, or to the innermost live capture when there is one.
 * Captures form a stack linked through their outer pointers, so they must be destroyed in the
 * reverse order of their creation.
 */
#include "core/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Vantor::Log {
namespace {

// Null while no capture is alive.
Capture* innermostCapture = nullptr;

} // namespace

void Write(Level level, std::string_view line) {
    if (innermostCapture) {
        innermostCapture->lines.push_back({level, std::string(line)});
        return;
    }
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string text = fmt::format("{}{}\n", label, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Capture::Capture() : _outer(std::exchange(innermostCapture, this)) {}

Capture::~Capture() {
    innermostCapture = _outer;
}

int Capture::Count(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [part](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

} // namespace Vantor::Log
