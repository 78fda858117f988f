#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Log {

enum class Level { Info, Warning, Error };

/// Writes one line to standard error, or to the innermost `Capture`.
void Write(Level level, std::string_view line);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the log instead of printing it, for as long as it lives.
class Capture {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }

    std::vector<Line> lines;

private:
    Capture* _outer;
};

} // namespace Vantor::Log
