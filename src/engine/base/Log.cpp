#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace ironhold {
namespace {

constexpr std::size_t keptLines = 1000;

void Print(const Log::Line& line) {
    static spdlog::logger console = [] {
        spdlog::logger logger{"ironhold", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
        logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
        // SPDLOG_LEVEL=debug prints the detail too, such as the milestones of the start with their times. A value that
        // names no level would read as "off" and hide the errors too, so it leaves the default.
        if (const char* name = std::getenv("SPDLOG_LEVEL")) {
            const spdlog::level::level_enum level = spdlog::level::from_str(name);
            if (level != spdlog::level::off || std::string_view{name} == "off")
                logger.set_level(level);
        }
        return logger;
    }();
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(levels[static_cast<std::size_t>(line.level)], std::string_view{line.text});
}

} // namespace

int Log::Count(std::string_view text) {
    const auto contains = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), contains));
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    Log& log = Get();
    if (log.lines.size() == keptLines)
        log.lines.pop_front();
    const Line& line = log.lines.emplace_back(Line{level, fmt::vformat(format, args)});
    if (App::Current().Options().logToConsole)
        Print(line);
    log.onLine.Raise(line);
}

} // namespace ironhold
