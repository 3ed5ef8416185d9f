/*
 * Samples an object's changing values on the peer that drives it and plays them back on the
 * others. SendIfDue takes a sample and sends it while there is something new; Receive files what
 * arrives, and OnLateFrame moves a playhead through the samples and has Show blend the two around
 * it. One window of samples serves both sides: the driver compares with its newest, the others
 * play it back. A server that is not driving also relays what it receives.
 */
#include "engine/net/NetworkStream.h"

#include "engine/base/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"

#include <algorithm>
#include <cmath>

// On the wire a sample is the low byte of its number and then its values in groups of eight: a byte that marks those
// which are not zero, and those. Numbers count samples, not time, so a stream that has rested carries on where it was.

namespace ironhold {
namespace {

constexpr std::size_t groupSize = 8;
// Quantize clamps to this and ReadValues refuses what exceeds it, which keeps the doubling in
// FoldSign far from overflow.
constexpr std::int32_t maxValue = 1'000'000;

// In samples. Playback runs a little fast or slow to keep its distance from the newest, and jumps when far behind.
constexpr double wantedLag = 2;
constexpr double maxLag = 6;
// A lag of 2 plays at speed 1, a lag of 4 at 1.3 and a lag of 0 at 0.7.
constexpr double speedPerLag = 0.15;

/// Puts the sign in the lowest bit, so that small negative values are short too.
std::uint32_t FoldSign(std::int32_t value) {
    // 3 becomes 6 and -3 becomes 5.
    return static_cast<std::uint32_t>(value < 0 ? -2 * value - 1 : 2 * value);
}

std::int32_t UnfoldSign(std::uint32_t folded) {
    const auto half = static_cast<std::int32_t>(folded / 2);
    return folded % 2 == 0 ? half : -half - 1;
}

void WriteValues(WireWriter& body, std::span<const std::int32_t> values) {
    for (std::size_t first = 0; first < values.size(); first += groupSize) {
        const auto group = values.subspan(first, std::min(groupSize, values.size() - first));
        // Of the values 0, 0, 7, 0, 0, -1 the third and sixth are marked, 4 + 32 = 36, and then 14
        // and 1 follow.
        unsigned marks = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            marks |= group[i] != 0 ? 1u << i : 0;
        body.Write(static_cast<std::uint8_t>(marks));
        for (const std::int32_t value : group)
            if (value != 0)
                body.WriteCompact(FoldSign(value));
    }
}

void ReadValues(WireReader& body, std::span<std::int32_t> values) {
    unsigned marks = 0;
    for (std::size_t i = 0; i < values.size(); ++i, marks >>= 1) {
        if (i % groupSize == 0)
            marks = body.Read<std::uint8_t>();
        values[i] = marks & 1 ? UnfoldSign(body.ReadCompact()) : 0;
        if (values[i] < -maxValue || values[i] > maxValue)
            body.Fail();
    }
}

} // namespace

std::int32_t NetworkStream::Quantize(float value, float stepsPerUnit) {
    constexpr auto limit = static_cast<float>(maxValue);
    // NaN would pass through the clamp, so it is replaced first; infinities end at the limit.
    return std::isnan(value) ? 0 : RoundToInt(std::clamp(value * stepsPerUnit, -limit, limit));
}

bool NetworkStream::IsDriving() const {
    return identity->IsOwned() || (identity->IsServer() && !identity->owner);
}

bool NetworkStream::HasAudience() const {
    return identity->IsSpawned() && (!identity->IsServer() || !identity->observers.empty());
}

NetworkStream::Sample& NetworkStream::AddSample(std::int64_t number) {
    // When full, the oldest moves to the end and is overwritten: 0 to 7 become 1 to 8. Its
    // `values` still hold the old contents, which the caller must replace.
    if (sampleCount == samples.size())
        std::rotate(samples.begin(), samples.begin() + 1, samples.end());
    else
        ++sampleCount;
    Sample& sample = samples[sampleCount - 1];
    sample.number = number;
    return sample;
}

// Sending

bool NetworkStream::TakeSample() {
    scratch.clear();
    Capture(scratch);
    if (sampleCount > 0 && scratch == Newest().values)
        return false;
    AddSample(sampleCount > 0 ? Newest().number + 1 : 0).values.swap(scratch);
    ownSamples = true;
    return true;
}

void NetworkStream::SendIfDue() {
    if (!IsDriving() || !HasAudience())
        return;
    const bool moving = TakeSample();
    // Values of 5, 6, 6, 6 give two unreliable sends, one reliable repeat of the 6 in case the
    // first was lost, and then silence.
    if (moving || !atRest)
        Send(kind, WriteNewest(BeginBody()), moving ? Channel::Unreliable : Channel::Reliable);
    atRest = !moving;
}

void NetworkStream::SendTrigger(std::uint32_t trigger) {
    if (!identity || !IsDriving() || !HasAudience())
        return;
    TakeSample();
    Send(kind, WriteNewest(BeginBody()), Channel::Reliable);
    ForwardTrigger(trigger);
}

void NetworkStream::ForwardTrigger(std::uint32_t trigger) {
    WireWriter& body = BeginBody();
    WriteId(body, identity->Id());
    body.WriteCompact(trigger);
    Send(MessageKind::Trigger, body.View(), Channel::Reliable);
}

void NetworkStream::Introduce(Connection& connection, WireWriter& body) {
    if (IsDriving())
        atRest = false;
    else if (sampleCount > 0)
        connection.outbox.Add(kind, WriteNewest(body));
}

ByteView NetworkStream::WriteNewest(WireWriter& body) const {
    body.Clear();
    WriteId(body, identity->Id());
    body.Write(static_cast<std::uint8_t>(Newest().number));
    WriteValues(body, Newest().values);
    return body.View();
}

void NetworkStream::Send(MessageKind messageKind, ByteView body, Channel channel) {
    if (!identity->IsServer())
        return NetworkClient::Post(messageKind, body, channel);
    // `body` may view the writer shared through BeginBody, so nothing called before Broadcast may
    // begin another.
    if (channel == Channel::Reliable)
        NetworkServer::Get().PublishChanges();
    identity->Broadcast(messageKind, body, channel, identity->OwnerConnection());
}

// Receiving. The server passes on at once what an owner sends, so that the others do not wait for its playback too.

void NetworkStream::Receive(Message& message, Channel channel) {
    if (IsDriving())
        return;
    if (message.kind != MessageKind::Trigger)
        return ReceiveSample(message.body, channel);

    const std::uint32_t trigger = message.body.ReadCompact();
    if (!message.body.Finish())
        return;
    // Playback lags, so it jumps to the newest sample, which SendTrigger sent just ahead, before
    // the trigger is applied.
    if (sampleCount > 0) {
        playhead = static_cast<double>(Newest().number);
        Show();
    }
    ApplyTrigger(trigger);
    if (identity->IsServer())
        ForwardTrigger(trigger);
}

void NetworkStream::ReceiveSample(WireReader& body, Channel channel) {
    const auto lowByte = body.Read<std::uint8_t>();
    // The present values say how many there are.
    scratch.clear();
    Capture(scratch);
    ReadValues(body, scratch);
    if (!body.Finish())
        return;

    // The difference from the newest number, read as a signed byte, restores the full number:
    // after 254, a 1 gives -253, which is 3 in eight bits, so the sample becomes 257.
    if (sampleCount == 0) {
        AddSample(lowByte).values.swap(scratch);
        playhead = lowByte;
    } else if (const auto ahead = static_cast<std::int8_t>(lowByte - Newest().number); ahead > 0) {
        AddSample(Newest().number + ahead).values.swap(scratch);
    } else if (channel == Channel::Unreliable) {
        return;
    }
    // A reliable sample that is not ahead adds nothing, but the server still passes on the newest,
    // so the others learn where the motion ended.
    ownSamples = false;
    if (identity->IsServer())
        Send(kind, WriteNewest(BeginBody()), channel);
}

void NetworkStream::OnLateFrame() {
    if (sampleCount == 0 || ownSamples || !identity || IsDriving())
        return;
    const auto newest = static_cast<double>(Newest().number);
    if (newest - playhead > maxLag)
        playhead = newest - wantedLag;
    const double speed = 1 + (newest - playhead - wantedLag) * speedPerLag;
    playhead = std::min(playhead + speed * Time::Delta() / sampleSeconds, newest);
    Show();
}

void NetworkStream::Show() {
    std::size_t next = 0;
    // Ends because both callers keep `playhead` at or below the newest number.
    while (static_cast<double>(samples[next].number) < playhead)
        ++next;
    const Sample& to = samples[next];
    if (next == 0)
        return Apply(to.values, to.values, 1);
    const Sample& from = samples[next - 1];
    // Numbers strictly increase, so the divisor is never zero. Between samples 4 and 7, a playhead
    // of 5 gives a third.
    const double t = (playhead - static_cast<double>(from.number)) / static_cast<double>(to.number - from.number);
    Apply(from.values, to.values, static_cast<float>(t));
}

} // namespace ironhold
