#pragma once

#include "engine/animation/Clip.h"

#include <map>

namespace ironhold {

/// The named poses and clips of one skeleton. Each file that is read adds to it, and may use what came before.
class ClipSet {
public:
    explicit ClipSet(const Skeleton& skeleton) : skeleton(skeleton) {}

    void ReadJson(const JsonReader& json);

    std::vector<Clip> clips;

private:
    /// Values for some of the channels.
    using PartialPose = std::map<int, Vec3>;

    struct NamedPose {
        std::string name;
        PartialPose values;
    };

    struct KeyPose {
        float at = 0;
        std::optional<Ease> ease;
        PartialPose values;
    };

    /// A pose's name, a list of poses, or an object of channels and other poses. Later entries win.
    PartialPose ReadPose(const JsonReader& json) const;
    PartialPose Mirrored(const PartialPose& pose) const;
    void AddTo(PartialPose& pose, const PartialPose& offsets) const;
    std::vector<KeyPose> ReadKeys(const JsonReader& json, float end) const;
    void ReadClip(std::string_view name, const JsonReader& json);

    const Skeleton& skeleton;
    std::vector<NamedPose> poses;
};

} // namespace ironhold
