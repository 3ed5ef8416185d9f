/*
 * Turns values into bytes one after another and reads them back in the same order. Neither side
 * throws at a bad value: it sets a flag, which the caller tests once at the end. A failed reader
 * also drops the bytes it has left, so later reads get nothing more from the message.
 */
#include "engine/net/Wire.h"

#include <bit>
#include <cmath>

namespace ironhold {
namespace {

constexpr int compactBits = 7;
constexpr std::uint32_t compactContinues = 1 << compactBits;
constexpr std::int32_t absentArray = -1;
constexpr float unitLengthTolerance = 0.01f;

} // namespace

// Sends the low seven bits first, with the high bit set on every byte but the last: 300 becomes
// 172, then 2.
void WireWriter::WriteCompact(std::uint32_t value) {
    for (; value >= compactContinues; value >>= compactBits)
        bytes.push_back(static_cast<std::uint8_t>(value | compactContinues));
    bytes.push_back(static_cast<std::uint8_t>(value));
}

void WireWriter::Clear() {
    bytes.clear();
    failed = false;
}

void WireWriter::PutInteger(std::uint64_t value, std::size_t width) {
    for (; width > 0; --width, value >>= 8)
        bytes.push_back(static_cast<std::uint8_t>(value));
}

void WireWriter::Put(float value) {
    if (!std::isfinite(value))
        Fail();
    Put(std::bit_cast<std::uint32_t>(value));
}

void WireWriter::Put(const std::string& text) {
    if (text.size() > maxWireTextLength)
        return Fail();
    // The largest header is 32768, which still fits 16 bits.
    Put(static_cast<std::uint16_t>(text.empty() ? 0 : text.size() + 1));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

std::uint32_t WireReader::ReadCompact() {
    std::uint32_t value = 0;
    // The shifts are 0, 7, 14, 21 and 28, so a fifth byte that announces another is refused.
    for (int shift = 0; shift < 32; shift += compactBits) {
        const std::uint32_t byte = Read<std::uint8_t>();
        value |= (byte & (compactContinues - 1)) << shift;
        if (byte < compactContinues)
            return value;
    }
    Fail();
    return 0;
}

ByteView WireReader::ReadBytes(std::size_t count) {
    if (count > rest.size()) {
        Fail();
        return {};
    }
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

void WireReader::Fail() {
    failed = true;
    rest = {};
}

bool WireReader::Finish() {
    if (!rest.empty())
        Fail();
    return !failed;
}

std::uint64_t WireReader::TakeInteger(std::size_t width) {
    std::uint64_t value = 0;
    int shift = 0;
    // With too few bytes left the view is empty and the result is 0.
    for (const std::uint64_t byte : ReadBytes(width)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::size_t WireReader::TakeCount() {
    const auto count = Read<std::int32_t>();
    if (count == absentArray)
        return 0;
    // A count above the number of bytes left is refused before the vector grows.
    if (count < 0 || static_cast<std::size_t>(count) > rest.size())
        Fail();
    return failed ? 0 : static_cast<std::size_t>(count);
}

void WireReader::Take(float& value) {
    value = std::bit_cast<float>(Read<std::uint32_t>());
    if (!std::isfinite(value)) {
        value = 0;
        Fail();
    }
}

void WireReader::Take(Quat& value) {
    Read(value.x, value.y, value.z, value.w);
    if (std::abs(glm::length(value) - 1) > unitLengthTolerance) {
        value = {};
        Fail();
    }
}

void WireReader::Take(std::string& text) {
    const std::size_t header = Read<std::uint16_t>();
    if (header > maxWireTextLength + 1)
        Fail();
    // Header 6 stands for five bytes. After a refusal nothing is left to take, so the text comes
    // out empty.
    const ByteView view = ReadBytes(header == 0 ? 0 : header - 1);
    text.assign(view.begin(), view.end());
}

} // namespace ironhold
