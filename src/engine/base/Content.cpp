/*
 * Locates the content folder, lists and reads its files, and ends the process when one cannot be
 * used. Callers' paths are joined to `Root()`, which is worked out once and kept. `List` returns
 * paths in the form that `ReadText` takes.
 */
#include "engine/base/Content.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ironhold {

namespace fs = std::filesystem;

const fs::path& Content::Root() {
    static const fs::path root = [] {
        std::error_code error;
        const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
        const fs::path beside = programs / "content";
        // For a program in `/opt/game/bin` this tries `/opt/game/bin/content`, then settles on
        // `/opt/game/share/ironhold` without checking that it exists.
        return fs::is_directory(beside, error) ? beside : programs.parent_path() / "share" / "ironhold";
    }();
    return root;
}

void Content::Fail(const fs::path& file, std::string_view message) {
    fmt::print(stderr, "Broken content: {}: {}\n", (Root() / file).string(), message);
    // The app may be anywhere in its frame, so no destructor is safe to run.
    std::fflush(nullptr);
    // `_Exit` does not promise to flush open streams, hence the flush before it.
    std::_Exit(EXIT_FAILURE);
}

std::string Content::ReadText(const fs::path& file) {
    const std::ifstream stream{Root() / file, std::ios::binary};
    if (!stream)
        Fail(file, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::map<std::string, fs::path, std::less<>> Content::List(const fs::path& folder, std::string_view extension) {
    const fs::path top = Root() / folder;
    std::map<std::string, fs::path, std::less<>> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{top, error}) {
        if (entry.path().extension() != extension)
            continue;
        const fs::path file = entry.path().lexically_relative(top);
        // With folder `guns`, the file `guns/long/rifle.json` gets the key `long/rifle`, while its
        // path keeps the folder and extension.
        files.emplace(fs::path{file}.replace_extension().generic_string(), folder / file);
    }
    if (error)
        Fail(folder, error.message());
    return files;
}

} // namespace ironhold
