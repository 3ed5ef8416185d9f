/*
 * Writes the kinds of contact sheet named on the command line, or all of them if none is named,
 * into a folder that it creates if need be. The first failure is printed and ends the program with
 * 1.
 */
#include "sheets/SheetKinds.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

int main(int argc, char** argv) {
    using namespace ironhold;

    std::vector<std::string> allKinds;
    for (const SheetKind& kind : sheetKinds)
        allKinds.emplace_back(kind.name);

    std::string folder;
    std::vector<std::string> wanted;
    CLI::App options{"Writes contact sheets of Ironhold's content, to judge it by."};
    options.add_option("folder", folder, "Where the pictures go")->required();
    options.add_option("kinds", wanted, "Only these kinds of sheet")->check(CLI::IsMember(allKinds));
    // Returns from main by itself after a bad argument or a call for help.
    CLI11_PARSE(options, argc, argv);

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        fmt::print(stderr, "{}: {}\n", folder, error.message());
        return 1;
    }

    // Goes by the table, so the order of the arguments doesn't matter and a kind named twice is
    // written once.
    for (const SheetKind& kind : sheetKinds) {
        if (!wanted.empty() && std::ranges::count(wanted, kind.name) == 0)
            continue;
        if (const Status status = kind.write(folder); !status) {
            fmt::print(stderr, "{}: {}\n", kind.name, status.Error());
            return 1;
        }
    }
    return 0;
}
