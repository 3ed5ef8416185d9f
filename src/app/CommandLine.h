#pragma once

#include "engine/base/Result.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace ironhold {

/// Reads the flags and, unless they are wrong or ask only for help or the version, calls `run`, which returns a
/// `Status`. Returns the program's exit code.
template <class Run>
int RunProgram(CLI::App& flags, int argc, char** argv, Run run) {
    constexpr int usageError = 2;
    flags.set_version_flag("--version", "Ironhold " IRONHOLD_VERSION);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return flags.exit(error) == 0 ? EXIT_SUCCESS : usageError;
    }
    const Status status = run();
    if (!status)
        fmt::print(stderr, "{}\n", status.Error());
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace ironhold
