#include "engine/storage/Preferences.h"

#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

namespace ironhold {
namespace {

constexpr std::string_view fileName = "settings.json";

using Values = std::map<std::string, int, std::less<>>;

/// Each value on its own: one that is not a whole number falls back to its default, and the others stay.
Values ReadValues() {
    Values values;
    if (!DataFolder::Exists(fileName))
        return values;
    const Result<std::string> text = DataFolder::Read(fileName);
    std::vector<std::string> refused;
    const Status status =
        text ? JsonReader::Parse(*text, UnknownKeys::Ignore,
                                 [&](const JsonReader& root) {
                                     for (const std::string_view key : root.Keys()) {
                                         int value = 0;
                                         if (const Status read = FromJson(root[key].Text(), value))
                                             values.emplace(key, value);
                                         else
                                             refused.push_back(fmt::format("{}: {}", key, read.Error()));
                                     }
                                 })
             : Failure{text.Error()};
    if (!status)
        Log::Warning("Ignoring {}: {}", fileName, status.Error());
    else if (!refused.empty())
        Log::Warning("Ignoring in {}: {}", fileName, fmt::join(refused, "; "));
    return values;
}

struct StoredValues {
    Values values = ReadValues();
};

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Values& values = App::Static<StoredValues>().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Values& values = App::Static<StoredValues>().values;
    values[std::string{key}] = value;
    DataFolder::StoreRecord(fileName, values);
}

} // namespace ironhold
