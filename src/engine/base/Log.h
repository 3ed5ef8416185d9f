#pragma once

#include "engine/base/App.h"

#include <fmt/core.h>

#include <deque>
#include <string>
#include <string_view>

namespace ironhold {

/// The current app's log. It goes to the console, and the latest lines stay readable.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    struct Line {
        Level level;
        std::string text;
    };

    /// Detail that is kept but not printed.
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    static const std::deque<Line>& Lines() { return Get().lines; }
    /// How many of the kept lines contain `text`.
    static int Count(std::string_view text);
    /// Raised for each line as it is written.
    static Event<const Line&>& OnLine() { return Get().onLine; }

private:
    static Log& Get() { return App::Static<Log>(); }
    static void Write(Level level, fmt::string_view format, fmt::format_args args);

    std::deque<Line> lines;
    Event<const Line&> onLine;
};

} // namespace ironhold
