#pragma once

#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ironhold {

/// What to make of a key that the record has no field for: in authored content it is a typing mistake, in stored or
/// fetched data it may come from another version.
enum class UnknownKeys { Ignore, Refuse };

/// One value of a JSON text being read into C++ values. A key that is missing leaves its field as it was. The first
/// failure is kept, with the path of its field, and reading carries on harmlessly. It lives no longer than its parent.
///
/// A type is readable when it is listed here, has `FIELDS`, or has `void ReadJson(const JsonReader&)`. One that has
/// `void Validate(const JsonReader&)` gets that call afterwards, to `Fail` what the types alone let through.
class JsonReader {
public:
    /// Parses `text`, which may hold comments, and hands its root to `read`.
    static Status Parse(std::string_view text, UnknownKeys unknownKeys,
                        const std::function<void(const JsonReader&)>& read);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool Has(std::string_view key) const;
    /// An object's keys in the order written.
    std::vector<std::string_view> Keys() const;
    /// An array's length.
    std::size_t Size() const;
    /// A missing member or element reads as null.
    JsonReader operator[](std::string_view key) const;
    JsonReader operator[](std::size_t index) const;
    /// This value as compact JSON.
    std::string Text() const;

    /// Reports what is wrong with this value.
    void Fail(std::string_view message) const;
    /// Where this value is, such as "steps[1].count".
    std::string Path() const;
    bool HasFailed() const;

    template <class T>
    T As() const {
        T result{};
        Read(result);
        return result;
    }

    void Read(bool& result) const;
    void Read(int& result) const;
    void Read(std::int64_t& result) const;
    void Read(float& result) const;
    void Read(double& result) const;
    void Read(std::string& result) const;
    /// Vectors are arrays of numbers.
    void Read(Vec2& result) const;
    void Read(Vec3& result) const;
    void Read(Vec4& result) const;
    /// "#rrggbb", "#rrggbbaa", or an array of four numbers.
    void Read(Color& result) const;

    template <class T>
    void Read(std::vector<T>& result) const {
        result.clear();
        result.resize(Size());
        for (std::size_t i = 0; i < result.size(); ++i)
            (*this)[i].Read(result[i]);
    }

    template <class T, std::size_t size>
    void Read(std::array<T, size>& result) const {
        if (ExpectSize(size))
            for (std::size_t i = 0; i < size; ++i)
                (*this)[i].Read(result[i]);
    }

    template <class T, class Less>
    void Read(std::map<std::string, T, Less>& result) const {
        result.clear();
        for (const std::string_view key : Keys())
            (*this)[key].Read(result[std::string{key}]);
    }

    template <class T>
    void Read(std::optional<T>& result) const {
        if (IsNull())
            result.reset();
        else
            Read(result ? *result : result.emplace());
    }

    /// Reads into the object that is there, so that whoever shares it sees the change.
    template <class T>
    void Read(std::shared_ptr<T>& result) const {
        if (IsNull())
            result.reset();
        else
            Read(result ? *result : *(result = std::make_shared<T>()));
    }

    /// A name or a number, either of which must be one of the enumeration's values. Only a `NamedEnum` can be read, so
    /// that every file and every field is checked here alike.
    template <class T>
        requires std::is_enum_v<T>
    void Read(T& result) const {
        static_assert(NamedEnum<T>, "give the enumeration EnumNames, so that its values can be checked");
        if (const std::optional<std::size_t> index = IndexAmong(EnumNames(result)))
            result = static_cast<T>(*index);
    }

    /// Whether this is a name or a number that no value of `T` has, which `Read` refuses. A record that can do without
    /// such a value, as a save can do without an item of a kind that this version lacks, asks before it reads.
    template <NamedEnum T>
    bool IsUnknown() const {
        return IsUnknownAmong(EnumNames(T{}));
    }

    template <class T>
        requires std::is_class_v<T>
    void Read(T& result) const {
        if constexpr (requires { result.ReadJson(*this); })
            result.ReadJson(*this);
        else
            ReadFields(result);
        if constexpr (requires { result.Validate(*this); })
            if (!HasFailed())
                result.Validate(*this);
    }

    /// Reads an object into the `FIELDS` of `record`, whatever `ReadJson` it has.
    template <Record T>
    void ReadFields(T& record) const {
        for (const std::string_view key : Keys()) {
            bool known = false;
            record.VisitFields([&](std::string_view name, auto& field) {
                if (name == key) {
                    known = true;
                    (*this)[key].Read(field);
                }
            });
            if (!known)
                (*this)[key].FailUnknownKey();
        }
    }

private:
    struct Document;

    JsonReader(Document& document, const nlohmann::ordered_json& value, const JsonReader* parent, std::string_view key,
               std::size_t index);

    bool Expect(bool condition, std::string_view what) const;
    bool ExpectSize(std::size_t size) const;
    void ReadFloats(std::span<float> result) const;
    /// By name or number; nothing for anything else.
    std::optional<std::size_t> FindAmong(std::span<const char* const> names) const;
    /// Fails when there is none.
    std::optional<std::size_t> IndexAmong(std::span<const char* const> names) const;
    bool IsUnknownAmong(std::span<const char* const> names) const;
    void FailUnknownKey() const;

    Document& document;
    const nlohmann::ordered_json& value;
    const JsonReader* parent;
    std::string_view key; // In the parent; empty when that is an array.
    std::size_t index;
};

/// Overwrites `result` with what `text` holds. After a failure it may be partly overwritten.
template <class T>
Status FromJson(std::string_view text, T& result, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    return JsonReader::Parse(text, unknownKeys, [&](const JsonReader& root) { root.Read(result); });
}

} // namespace ironhold
