#pragma once

#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The current app's stored files, by paths relative to its data folder. In an app without one no file exists, and
/// whatever is written is dropped.
namespace ironhold::DataFolder {

/// Also true when there is no telling, so that a file out of reach is never taken for a missing one.
bool Exists(std::string_view name);
/// 0 for a missing file.
std::uintmax_t Size(std::string_view name);
Result<std::string> Read(std::string_view name);

/// Writes a temporary file, flushes it and renames it: whatever goes wrong, the old content or the new is whole.
Status Replace(std::string_view name, std::string_view data);
Status Append(std::string_view name, std::string_view data);
Status Move(std::string_view from, std::string_view to);
Status Remove(std::string_view name);
/// Removes what writes that were cut short left behind. Only for one that knows that nobody else writes here now.
void RemoveLeftovers();

/// For records that the game can do without: a missing file gives a new one, and a broken file a warning as well.
template <class T>
T LoadRecord(std::string_view name) {
    T record{};
    if (!Exists(name))
        return record;
    const Result<std::string> text = Read(name);
    const Status status = text ? FromJson(*text, record) : Failure{text.Error()};
    if (status)
        return record;
    Log::Warning("Ignoring {}: {}", name, status.Error());
    return {};
}

/// Logs a failure.
template <class T>
bool StoreRecord(std::string_view name, const T& record) {
    const Status status = Replace(name, ToJson(record, JsonStyle::Indented));
    if (!status)
        Log::Error("Could not store {}: {}", name, status.Error());
    return static_cast<bool>(status);
}

} // namespace ironhold::DataFolder
