#pragma once

#include "engine/net/NetworkIdentity.h"

namespace ironhold {

/// Values that change all the time. The peer that drives the object, which is its owner or else the server, samples
/// them as whole numbers and sends each sample that differs from the last unreliably, and the one at which they come to
/// rest reliably. Every other peer plays the samples back a little late, so that it has two to blend between.
///
/// A stream may be removed from any copy of an object without upsetting the others.
class NetworkStream : public Component {
public:
    static constexpr float sampleSeconds = 0.08f;

    void OnLateFrame() override;

protected:
    using Values = std::vector<std::int32_t>;

    explicit NetworkStream(MessageKind kind) : kind(kind) {}

    static std::int32_t Quantize(float value, float stepsPerUnit);

    /// Appends the present values: as many on every peer. Zeros cost next to nothing.
    virtual void Capture(Values& values) const = 0;
    /// Shows the state `t` of the way from one sample to the next.
    virtual void Apply(const Values& from, const Values& to, float t) = 0;
    virtual void ApplyTrigger(std::uint32_t /*trigger*/) {}

    /// Has the other copies catch up with the present values and then apply `trigger`.
    void SendTrigger(std::uint32_t trigger);

private:
    friend class NetworkIdentity;
    friend class NetworkManager;

    struct Sample {
        std::int64_t number = 0;
        Values values;
    };

    bool IsDriving() const;
    bool HasAudience() const;
    /// Called for every stream at once, so that the samples share a packet.
    void SendIfDue();
    /// False when the present values are those of the newest sample.
    bool TakeSample();
    /// For a client that has just been given its copy.
    void Introduce(Connection& connection, WireWriter& body);
    ByteView WriteNewest(WireWriter& body) const;
    void Send(MessageKind messageKind, ByteView body, Channel channel);
    void ForwardTrigger(std::uint32_t trigger);
    void Receive(Message& message, Channel channel);
    void ReceiveSample(WireReader& body, Channel channel);
    Sample& AddSample(std::int64_t number);
    const Sample& Newest() const { return samples[sampleCount - 1]; }
    void Show();

    MessageKind kind;
    Ref<NetworkIdentity> identity;
    std::array<Sample, 8> samples; // Oldest first.
    std::size_t sampleCount = 0;
    Values scratch;
    double playhead = 0; // In sample numbers.
    bool atRest = true;
    /// The newest sample was taken here to be sent, so there is nothing to play back. A server asks every stream on
    /// every frame, and those of its raiders are all its own.
    bool ownSamples = false;
};

} // namespace ironhold
