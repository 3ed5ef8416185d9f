/*
 * Builds one JSON tree in memory, which `Print` owns and turns into text once `write` returns;
 * each writer refers to a node inside it, and adding a sibling may move earlier nodes and leave
 * their writers dangling.
 */
#include "engine/base/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace ironhold {

using Json = nlohmann::ordered_json;

std::string JsonWriter::Print(JsonStyle style, const std::function<void(const JsonWriter&)>& write) {
    Json root;
    write(JsonWriter{root});
    const int indent = style == JsonStyle::Indented ? 4 : -1;
    // Bytes that are not valid UTF-8 come out as U+FFFD instead of making `dump` throw.
    return root.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

JsonWriter JsonWriter::operator[](std::string_view key) const {
    return JsonWriter{value[std::string{key}]};
}

JsonWriter JsonWriter::Append() const {
    return JsonWriter{value.emplace_back()};
}

void JsonWriter::Write(bool source) const {
    value = source;
}

void JsonWriter::Write(int source) const {
    value = source;
}

void JsonWriter::Write(std::int64_t source) const {
    value = source;
}

void JsonWriter::Write(double source) const {
    value = source;
}

void JsonWriter::Write(std::string_view source) const {
    value = source;
}

void JsonWriter::MakeArray() const {
    value = Json::array();
}

void JsonWriter::MakeObject() const {
    value = Json::object();
}

} // namespace ironhold
