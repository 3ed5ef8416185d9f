#include "engine/animation/Gait.h"

#include "engine/base/JsonReader.h"

namespace ironhold {
namespace {

/// How much of the ground's speed a foot keeps as it leaves and meets it, which makes it trail and then reach.
constexpr float followThrough = 0.55f;
/// The toes come up by this part of the roll before a foot lands.
constexpr float toeLift = 0.3f;

struct GaitRecord {
    float speed = 0;
    float heading = 0;
    float contact = 0.5f;
    float lift = 0;
    float roll = 0;
    FIELDS(speed, heading, contact, lift, roll)
};

struct Step {
    float advance; // In cycles' worth of travel, from under the body.
    float height;  // In lifts.
    float pitch;   // In rolls.
};

Step Planted(float t, float contact) {
    return {contact * (0.5f - t), 0, 0.6f * glm::smoothstep(0.45f, 1.0f, t)};
}

Step Swinging(float t, float contact) {
    const float trail = followThrough * (1 - contact) * t * (1 - t) * (1 - 2 * t);
    const float kick = Lerp(0.6f, 1.0f, glm::smoothstep(0.0f, 0.2f, t)) * (1 - glm::smoothstep(0.2f, 0.75f, t));
    const float reach = toeLift * std::sin(pi * glm::smoothstep(0.55f, 1.0f, t));
    // The foot is highest early, while it is still behind the body.
    const float height = std::sin(pi * t * (1.35f - 0.35f * t));
    return {contact * (glm::smoothstep(0.0f, 1.0f, t) - 0.5f) - trail, height, kick - reach};
}

} // namespace

void Gait::AddSteps(const Skeleton& skeleton, float phase, float seconds, float weight, ChannelMask wanted,
                    Pose& pose) const {
    for (const Skeleton::Limb& limb : skeleton.limbs) {
        if (!limb.stepPhase || !(wanted[limb.targetChannel] || wanted[limb.turnChannel]))
            continue;
        const float sinceLanding = glm::fract(phase - *limb.stepPhase + contact / 2);
        const Step step = sinceLanding < contact ? Planted(sinceLanding / contact, contact)
                                                 : Swinging((sinceLanding - contact) / (1 - contact), contact);
        if (wanted[limb.targetChannel])
            pose[limb.targetChannel] += (velocity * seconds * step.advance + Axis::up * lift * step.height) * weight;
        if (wanted[limb.turnChannel])
            pose[limb.turnChannel].x += roll * step.pitch * weight;
    }
}

void Gait::ReadJson(const JsonReader& json) {
    // A clip that is like another changes only what it names.
    GaitRecord record;
    if (contact > 0)
        record = {glm::length(velocity), SignedAngle(Axis::forward, velocity, Axis::up), contact, lift, roll};
    json.Read(record);
    if (record.contact <= 0 || record.contact >= 1)
        json["contact"].Fail("must be between 0 and 1");
    *this = {AngleAxis(record.heading, Axis::up) * Axis::forward * record.speed, record.contact, record.lift,
             record.roll};
}

} // namespace ironhold
