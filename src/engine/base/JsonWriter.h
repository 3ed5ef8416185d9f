#pragma once

#include "engine/base/Fields.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ironhold {

enum class JsonStyle { Compact, Indented };

/// One value of a JSON text being written. Finish a member or an element before starting the next.
///
/// A type is writable when it is listed here, has `FIELDS`, or has `void WriteJson(const JsonWriter&) const`.
class JsonWriter {
public:
    /// The text of whatever `write` makes of the root.
    static std::string Print(JsonStyle style, const std::function<void(const JsonWriter&)>& write);

    /// A member of this value, which becomes an object.
    JsonWriter operator[](std::string_view key) const;
    /// A new last element of this value, which becomes an array.
    JsonWriter Append() const;

    void Write(bool source) const;
    void Write(int source) const;
    void Write(std::int64_t source) const;
    void Write(double source) const;
    void Write(std::string_view source) const;
    void Write(const std::string& source) const { Write(std::string_view{source}); }
    void Write(const char* source) const { Write(std::string_view{source}); }

    template <class T>
    void Write(const std::vector<T>& source) const {
        MakeArray();
        for (const T& element : source)
            Append().Write(element);
    }

    template <class T, class Less>
    void Write(const std::map<std::string, T, Less>& source) const {
        MakeObject();
        for (const auto& [key, element] : source)
            (*this)[key].Write(element);
    }

    template <class T>
    void Write(const std::optional<T>& source) const {
        if (source)
            Write(*source);
    }

    /// A shared record that is absent is written as a new one would be.
    template <class T>
    void Write(const std::shared_ptr<T>& source) const {
        if (source)
            Write(*source);
        else
            Write(T{});
    }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T source) const {
        Write(static_cast<int>(source));
    }

    template <class T>
        requires std::is_class_v<T>
    void Write(const T& source) const {
        if constexpr (requires { source.WriteJson(*this); })
            source.WriteJson(*this);
        else
            source.VisitFields([this](std::string_view name, const auto& field) { (*this)[name].Write(field); });
    }

    void MakeArray() const;
    void MakeObject() const;

private:
    explicit JsonWriter(nlohmann::ordered_json& value) : value(value) {}

    nlohmann::ordered_json& value;
};

template <class T>
std::string ToJson(const T& source, JsonStyle style = JsonStyle::Compact) {
    return JsonWriter::Print(style, [&](const JsonWriter& root) { root.Write(source); });
}

} // namespace ironhold
