#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/Recycled.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The byte forms of everything that peers exchange:
//
//     integers, floats        their own width, little-endian; an enumeration is an int32 and a bool one byte
//     std::string             uint16 length + 1, then the bytes; an empty one is the header 0, and 1 reads as empty too
//     std::vector             int32 count, then the elements; -1 reads as empty
//     shared_ptr, optional    a presence byte, then the value if there is one
//     a record with FIELDS    its fields in order
//
// A type supplies a form of its own with the members `void WriteWire(WireWriter&) const` and
// `void ReadWire(WireReader&)`, or with functions of those names that take it as their second parameter.

namespace ironhold {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// In bytes of UTF-8.
constexpr std::size_t maxWireTextLength = 32767;

/// Builds a message. After a value that cannot be written it reads as false, and the message must not be sent.
class WireWriter {
public:
    template <class... Values>
    void Write(const Values&... values) {
        (Put(values), ...);
    }
    /// Seven bits to a byte, for the layer's own identifiers and lengths.
    void WriteCompact(std::uint32_t value);
    void WriteBytes(ByteView view) { bytes.insert(bytes.end(), view.begin(), view.end()); }

    void Fail() { failed = true; }
    explicit operator bool() const { return !failed; }

    ByteView View() const { return bytes; }
    std::size_t Size() const { return bytes.size(); }
    /// Starts again, keeping the memory.
    void Clear();

private:
    void PutInteger(std::uint64_t value, std::size_t width);
    void Put(float value);
    void Put(Vec3 value) { Write(value.x, value.y, value.z); }
    void Put(Quat value) { Write(value.x, value.y, value.z, value.w); }
    void Put(const std::string& text);

    template <class T>
    void Put(const std::vector<T>& elements) {
        Put(static_cast<std::int32_t>(elements.size()));
        for (const T& element : elements)
            Put(element);
    }

    template <class T>
    void Put(const std::shared_ptr<T>& value) {
        Put(value != nullptr);
        if (value)
            Put(*value);
    }

    template <class T>
    void Put(const std::optional<T>& value) {
        Put(value.has_value());
        if (value)
            Put(*value);
    }

    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_integral_v<T>)
            PutInteger(static_cast<std::uint64_t>(value), sizeof(T));
        else if constexpr (std::is_enum_v<T>)
            Put(static_cast<std::int32_t>(value));
        else if constexpr (requires { value.WriteWire(*this); })
            value.WriteWire(*this);
        else if constexpr (Record<T>)
            value.VisitFields([this](std::string_view, const auto& field) { this->Put(field); });
        else
            WriteWire(*this, value);
    }

    Bytes bytes;
    bool failed = false;
};

/// Reads a message that nobody vouches for. It reads as false once the message has proved malformed: cut short, with a
/// length that cannot be, a number that is not finite or an unknown value of a `NamedEnum`. What it gives after that
/// is harmless but means nothing, so read everything and test once.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest(bytes) {}

    template <class T>
    T Read() {
        T value{};
        Take(value);
        return value;
    }
    /// Shared records are replaced by new ones, never written through. Those take recycled memory, since every message
    /// that carries one makes one.
    template <class... Values>
    void Read(Values&... values) {
        (Take(values), ...);
    }
    std::uint32_t ReadCompact();
    /// Empty when fewer than `count` are left.
    ByteView ReadBytes(std::size_t count);

    /// Refuses the message; also for a form that finds a value out of range.
    void Fail();
    explicit operator bool() const { return !failed; }

    std::size_t Remaining() const { return rest.size(); }
    /// Refuses a message with bytes left over. True when all was well.
    bool Finish();

private:
    std::uint64_t TakeInteger(std::size_t width);
    std::size_t TakeCount();
    void Take(float& value);
    void Take(Vec3& value) { Read(value.x, value.y, value.z); }
    void Take(Quat& value);
    void Take(std::string& text);

    template <class T>
    void Take(std::vector<T>& elements) {
        elements.clear();
        for (std::size_t count = TakeCount(); count > 0 && !failed; --count)
            elements.push_back(Read<T>());
    }

    template <class T>
    void Take(std::shared_ptr<T>& value) {
        using Record = std::remove_const_t<T>;
        value = Read<bool>() ? std::allocate_shared<Record>(RecycledAllocator<Record>{}, Read<Record>()) : nullptr;
    }

    template <class T>
    void Take(std::optional<T>& value) {
        value.reset();
        if (Read<bool>())
            Take(value.emplace());
    }

    template <class T>
    void Take(T& value) {
        if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(TakeInteger(sizeof(T)));
        else if constexpr (std::is_enum_v<T>)
            TakeEnum(value);
        else if constexpr (requires { value.ReadWire(*this); })
            value.ReadWire(*this);
        else if constexpr (Record<T>)
            value.VisitFields([this](std::string_view, auto& field) { this->Take(field); });
        else
            ReadWire(*this, value);
    }

    /// Only a `NamedEnum` crosses the wire, so that no peer can slip in a value that the game has no case for.
    template <class T>
    void TakeEnum(T& value) {
        static_assert(NamedEnum<T>, "give the enumeration EnumNames, so that its values can be checked");
        const auto number = Read<std::int32_t>();
        value = static_cast<T>(number);
        if (!IsKnown(value)) {
            value = {};
            Fail();
        }
    }

    ByteView rest;
    bool failed = false;
};

/// Empty when `value` cannot be written.
template <class T>
Bytes ToWire(const T& value) {
    WireWriter writer;
    writer.Write(value);
    return writer ? Bytes{writer.View().begin(), writer.View().end()} : Bytes{};
}

/// Nothing unless `bytes` are exactly one well-formed `T`.
template <class T>
std::optional<T> FromWire(ByteView bytes) {
    WireReader reader{bytes};
    std::optional<T> value{std::in_place, reader.Read<T>()};
    return reader.Finish() ? std::move(value) : std::nullopt;
}

} // namespace ironhold
