/*
 * Parses JSON text into a tree and lets a callback walk it through small readers, each standing
 * for one value. All readers of a parse share one `Document`, where the first failure is kept and
 * later ones are dropped. A failed read does not stop the walk, so the callback can read on
 * without checks and `Parse` reports the error at the end. Child readers point to their parent to
 * build the path in a message, so a parent must outlive its children.
 */
#include "engine/base/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace ironhold {
namespace {

using Json = nlohmann::ordered_json;

/// Copying and printing a value recurse, so hostile nesting must not reach them.
constexpr int maxDepth = 64;

// Stands in for absent members and elements, so that indexing always has a value to refer to and
// the failure comes from the read that follows.
const Json null;

} // namespace

struct JsonReader::Document {
    UnknownKeys unknownKeys;
    std::optional<std::string> error;
};

Status JsonReader::Parse(std::string_view text, UnknownKeys unknownKeys,
                         const std::function<void(const JsonReader&)>& read) {
    bool tooDeep = false;
    // Returning false only makes the parser discard a value, which is no error to it, so the flag
    // remembers why. Once set it stays set, and everything after it is discarded too.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > maxDepth); };
    Json root;
    try {
        root = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& exception) {
        // The library starts its messages with a bracketed identifier, which is cut off here.
        const std::string_view what = exception.what();
        return Failure{std::string{what.substr(what.find("] ") + 2)}};
    }
    if (tooDeep)
        return Failure{"nested too deeply"};

    Document document{unknownKeys};
    read(JsonReader{document, root, nullptr, {}, 0});
    if (document.error)
        return Failure{*document.error};
    return {};
}

JsonReader::JsonReader(Document& document, const Json& value, const JsonReader* parent, std::string_view key,
                       std::size_t index)
    : document(document), value(value), parent(parent), key(key), index(index) {}

bool JsonReader::IsNull() const {
    return value.is_null();
}

bool JsonReader::IsNumber() const {
    return value.is_number();
}

bool JsonReader::IsString() const {
    return value.is_string();
}

bool JsonReader::IsArray() const {
    return value.is_array();
}

bool JsonReader::IsObject() const {
    return value.is_object();
}

// A member that holds null counts as present; a value that is not an object has no members.
bool JsonReader::Has(std::string_view name) const {
    return value.contains(name);
}

// The views point into the parsed tree and must not outlive it. Keys come in the order of the
// text.
std::vector<std::string_view> JsonReader::Keys() const {
    std::vector<std::string_view> keys;
    if (Expect(IsObject(), "an object"))
        for (const auto& member : value.get_ref<const Json::object_t&>())
            keys.emplace_back(member.first);
    return keys;
}

std::size_t JsonReader::Size() const {
    return Expect(IsArray(), "an array") ? value.size() : 0;
}

JsonReader JsonReader::operator[](std::string_view name) const {
    // `find` on something other than an object gives `end()`, so this yields a null reader and
    // does not throw.
    const auto member = value.find(name);
    return {document, member == value.end() ? null : *member, this, name, 0};
}

JsonReader JsonReader::operator[](std::size_t position) const {
    return {document, IsArray() && position < value.size() ? value[position] : null, this, {}, position};
}

std::string JsonReader::Text() const {
    return value.dump();
}

void JsonReader::Fail(std::string_view message) const {
    // Later failures are often consequences of the first, so they must not replace it. The root
    // has no path, so its message stands alone.
    if (!document.error)
        document.error = parent ? fmt::format("{}: {}", Path(), message) : std::string{message};
}

bool JsonReader::HasFailed() const {
    return document.error.has_value();
}

void JsonReader::Read(bool& result) const {
    if (Expect(value.is_boolean(), "true or false"))
        result = value.get<bool>();
}

void JsonReader::Read(int& result) const {
    const auto wide = As<std::int64_t>();
    // 3000000000 is a valid wide number but is refused here. The integer test keeps `result`
    // untouched for a value such as 1.5.
    if (Expect(std::in_range<int>(wide), "a number that fits in 32 bits") && value.is_number_integer())
        result = static_cast<int>(wide);
}

void JsonReader::Read(std::int64_t& result) const {
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 would turn
    // negative if it were converted unchecked.
    const bool fits = !value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (Expect(value.is_number_integer() && fits, "a whole number"))
        result = value.get<std::int64_t>();
}

void JsonReader::Read(float& result) const {
    // The comparison is made as a double: 1e39 is a valid one but lies beyond the range of a
    // float.
    if (Expect(IsNumber() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max(), "a number"))
        result = value.get<float>();
}

void JsonReader::Read(double& result) const {
    if (Expect(IsNumber(), "a number"))
        result = value.get<double>();
}

void JsonReader::Read(std::string& result) const {
    if (Expect(IsString(), "a text"))
        result = value.get<std::string>();
}

void JsonReader::Read(Vec2& result) const {
    // The components are filled as one run of floats starting at `x`, so they must stay adjacent
    // and in this order.
    ReadFloats({&result.x, 2});
}

void JsonReader::Read(Vec3& result) const {
    ReadFloats({&result.x, 3});
}

void JsonReader::Read(Vec4& result) const {
    ReadFloats({&result.x, 4});
}

void JsonReader::Read(Color& result) const {
    if (IsArray()) {
        const auto channels = As<Vec4>();
        result = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string text = IsString() ? As<std::string>() : "";
    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The parse must end exactly at the end of the text, which refuses "#ff88zz". Eight digits at
    // most always fit in 32 bits.
    const bool valid =
        (text.size() == 7 || hasAlpha) && text[0] == '#' && std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    // "#ff880080" gives the colour 0xff8800 and the alpha 0x80 / 255, about 0.5.
    if (Expect(valid, "a colour such as \"#ff8800\""))
        result = hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

bool JsonReader::Expect(bool condition, std::string_view what) const {
    if (!condition)
        Fail(fmt::format("expected {}", what));
    return condition;
}

bool JsonReader::ExpectSize(std::size_t size) const {
    return (IsArray() && value.size() == size) || Expect(false, fmt::format("an array of {}", size));
}

void JsonReader::ReadFloats(std::span<float> result) const {
    // A wrong size writes nothing. Each element has its own reader, so an error names its index,
    // and the elements around a bad one are still stored.
    if (ExpectSize(result.size()))
        for (std::size_t i = 0; i < result.size(); ++i)
            (*this)[i].Read(result[i]);
}

// Accepts a name or its position and records no failure. Among "None", "LongGun" and "Handgun",
// both "Handgun" and 2 give 2, while "handgun", 3 and -1 give nothing.
std::optional<std::size_t> JsonReader::FindAmong(std::span<const char* const> names) const {
    if (IsString()) {
        const auto found = std::find(names.begin(), names.end(), value.get_ref<const std::string&>());
        if (found != names.end())
            return static_cast<std::size_t>(found - names.begin());
    } else if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); number < names.size())
            return static_cast<std::size_t>(number);
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<std::int64_t>(); number >= 0 && std::cmp_less(number, names.size()))
            return static_cast<std::size_t>(number);
    }
    return std::nullopt;
}

std::optional<std::size_t> JsonReader::IndexAmong(std::span<const char* const> names) const {
    const std::optional<std::size_t> index = FindAmong(names);
    // `names` must not be empty, or the upper bound in the message would wrap around.
    if (!index)
        Fail(fmt::format("expected one of {}, or a number from 0 to {}", fmt::join(names, ", "), names.size() - 1));
    return index;
}

// Tells a value that merely is not in the list from one of the wrong kind: 1.5 or an object gives
// false, as a known name does.
bool JsonReader::IsUnknownAmong(std::span<const char* const> names) const {
    return (IsString() || value.is_number_integer()) && !FindAmong(names);
}

void JsonReader::FailUnknownKey() const {
    if (document.unknownKeys == UnknownKeys::Refuse)
        Fail("no such field");
}

// Builds the path from the root down, such as `guns[2].name`. The root adds nothing, so the first
// name gets no dot.
std::string JsonReader::Path() const {
    if (!parent)
        return {};
    const std::string path = parent->Path();
    if (key.empty())
        return fmt::format("{}[{}]", path, index);
    return path.empty() ? std::string{key} : fmt::format("{}.{}", path, key);
}

} // namespace ironhold
