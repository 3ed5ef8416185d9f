#include "engine/storage/Preferences.h"

#include "engine/storage/DataFolder.h"

namespace ironhold {
namespace {

constexpr std::string_view fileName = "settings.json";

using Values = std::map<std::string, int, std::less<>>;

struct StoredValues {
    Values values = DataFolder::LoadRecord<Values>(fileName);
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
