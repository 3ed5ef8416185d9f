#pragma once

#include "engine/base/Math.h"

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ironhold {

class JsonReader;
class Object;

/// The value of each of a skeleton's channels. Clips are blended as these, and only then solved into bones, so that a
/// hand or a foot stays where it was put whatever the other layers do to the body.
using Pose = std::array<Vec3, 32>;
/// Some of a pose's channels.
using ChannelMask = std::bitset<std::tuple_size_v<Pose>>;

/// A rig from content/animation/rigs. No bone is turned at rest, so a skin is modelled in the character's space.
struct Skeleton {
    static constexpr std::size_t maxBones = 64;
    static constexpr int none = -1;

    /// One animated vector: a position or direction, or Euler angles.
    struct Channel {
        std::string name;
        bool isTurn = false;
        /// The channel on the other side of the body; itself in the middle.
        int twin = none;
    };

    /// The share of a channel that moves or turns a bone.
    struct Drive {
        int channel;
        float share;
    };

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        int parent = none;
        /// At rest, in the character's space.
        Vec3 position;
        std::vector<Drive> drives;
        /// The limb whose three bones include this one.
        int limb = none;
    };

    /// Two bones and an end, which reach for a target. Its channels are all along the character's axes.
    struct Limb {
        int upper, lower, end;
        /// The bone from whose position the target is measured.
        int anchor;
        int targetChannel, turnChannel, bendChannel;
        /// The point of the end bone that is put on the target.
        Vec3 tip;
        /// The end bone's rotation while its turn channel is zero.
        Quat neutral;
        /// Where the middle joint points at rest.
        Vec3 bend;
        /// For a leg: the moment of a gait's cycle at which it is under the body.
        std::optional<float> stepPhase;
    };

    static std::shared_ptr<const Skeleton> Get(std::string_view name);

    /// These return `none` for an unknown name.
    int FindBone(std::string_view name) const;
    int FindChannel(std::string_view name) const;

    /// Makes `root` the first bone, and an object for each other bone below it. `Animator::Rebind` brings them to life.
    void BuildBones(Object& root) const;

    void ReadJson(const JsonReader& json);

    /// Depth first. A skinned vertex names its bone by its index here.
    std::vector<Bone> bones;
    std::vector<Channel> channels;
    std::vector<Limb> limbs;
    Pose restPose{};
};

} // namespace ironhold
