#pragma once

#include "engine/base/JsonReader.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ironhold {

/// The authored files. The game cannot run without them, so a missing or broken one ends the program with one error
/// that names the file and the field. Paths are relative to the content folder and come from code, never from a key.
namespace Content {

/// `content` beside the program or, once installed, `../share/ironhold` from it.
const std::filesystem::path& Root();

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view message);

std::string ReadText(const std::filesystem::path& file);

/// The files with `extension` in and below `folder`, by name: the path from `folder`, less the extension.
std::map<std::string, std::filesystem::path, std::less<>> List(const std::filesystem::path& folder,
                                                               std::string_view extension);

template <class T>
void Read(const std::filesystem::path& file, T& result) {
    if (const Status status = FromJson(ReadText(file), result, UnknownKeys::Refuse); !status)
        Fail(file, status.Error());
}

template <class T>
T Read(const std::filesystem::path& file) {
    T result{};
    Read(file, result);
    return result;
}

} // namespace Content

/// One folder of content by name, each file loaded on first use. What it holds never changes, so a library is kept in
/// a function's static variable and serves every app of the process.
template <class T>
class ContentLibrary {
public:
    using Loader = std::function<T(const std::filesystem::path& file)>;

    explicit ContentLibrary(std::filesystem::path folder, Loader loader = ReadFile,
                            std::string_view extension = ".json")
        : folder(std::move(folder)), files(Content::List(this->folder, extension)), loader(std::move(loader)) {}

    /// Null when there is no such file.
    std::shared_ptr<const T> Find(std::string_view name) {
        if (const auto found = loaded.find(name); found != loaded.end())
            return found->second;
        const auto file = files.find(name);
        if (file == files.end())
            return nullptr;
        auto value = std::make_shared<const T>(loader(file->second));
        return loaded[file->first] = std::move(value);
    }

    /// For a name that the code relies on.
    std::shared_ptr<const T> Get(std::string_view name) {
        auto value = Find(name);
        if (!value)
            Content::Fail(folder, "has nothing named \"" + std::string{name} + "\"");
        return value;
    }

    bool Has(std::string_view name) const { return files.contains(name); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& file : files)
            names.push_back(file.first);
        return names;
    }

private:
    static T ReadFile(const std::filesystem::path& file) { return Content::Read<T>(file); }

    std::filesystem::path folder;
    std::map<std::string, std::filesystem::path, std::less<>> files;
    Loader loader;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> loaded;
};

} // namespace ironhold
