/*
 * Loads a rig and describes it as bones, channels and limbs. `ReadJson` adds the bones first, then
 * the controls that drive them, then the limbs, each of which claims three bones and adds three
 * channels. Last it pairs each channel with its mirror image. The steps refer to one another by
 * index, so their order matters, and parents stand before their children throughout.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Names.h"
#include "engine/base/Content.h"
#include "engine/scene/Object.h"

namespace ironhold {
namespace {

// `position` is in the character's space and not relative to the parent.
struct BoneRecord {
    std::string name;
    std::string parent;
    Vec3 position;
    FIELDS(name, parent, position)
};

// The maps go from a bone's name to the share of the control's value that it takes.
struct ControlRecord {
    std::string name;
    std::map<std::string, float> moves;
    std::map<std::string, float> turns;
    FIELDS(name, moves, turns)
};

struct LimbRecord {
    std::string name;
    std::string end;
    std::string anchor;
    Vec3 tip;
    Vec3 neutral;
    Vec3 bend = Axis::forward;
    std::optional<float> stepPhase;
    FIELDS(name, end, anchor, tip, neutral, bend, stepPhase)
};

struct RigRecord {
    std::vector<BoneRecord> bones;
    std::vector<ControlRecord> controls;
    std::vector<LimbRecord> limbs;
    FIELDS(bones, controls, limbs)
};

/// "handR.turn" for "handL.turn".
std::string OtherSide(std::string name) {
    // Without a letter before the dot there is no side to swap, and the index below would fall
    // outside the name.
    if (name.empty() || name.front() == '.')
        return name;
    // The side is the letter before the first dot, or the last letter when there is no dot.
    // "spine" has neither L nor R there and comes back unchanged.
    char& side = name[std::min(name.find('.'), name.size()) - 1];
    side = side == 'L' ? 'R' : side == 'R' ? 'L' : side;
    return name;
}

int AddChannel(Skeleton& skeleton, std::string name, bool isTurn, Vec3 rest = {}) {
    // The rest value goes in before the channel is added, while the size is still the new
    // channel's index.
    skeleton.restPose[skeleton.channels.size()] = rest;
    skeleton.channels.push_back({std::move(name), isTurn});
    return static_cast<int>(skeleton.channels.size()) - 1;
}

void AddControl(Skeleton& skeleton, const ControlRecord& record, const JsonReader& json) {
    // Both empty or both filled is an error, as a channel either moves or turns.
    if (record.moves.empty() == record.turns.empty())
        return json.Fail("needs either \"moves\" or \"turns\"");
    const bool isTurn = record.moves.empty();
    const int channel = AddChannel(skeleton, record.name, isTurn);
    for (const auto& [bone, share] : isTurn ? record.turns : record.moves)
        if (const int index = Resolve(skeleton.bones, bone, json); index != Skeleton::none)
            skeleton.bones[index].drives.push_back({channel, share});
}

void AddLimb(Skeleton& skeleton, const LimbRecord& record, const JsonReader& json) {
    const int end = Resolve(skeleton.bones, record.end, json["end"]);
    const int anchor = Resolve(skeleton.bones, record.anchor, json["anchor"]);
    // A name that wasn't found gives -1, which must not be used as an index below.
    if (json.HasFailed())
        return;
    const int lower = skeleton.bones[end].parent;
    // An end too close to the root gives 0 here, which the next check rejects for any anchor.
    const int upper = lower > 0 ? skeleton.bones[lower].parent : 0;
    // Comparing indices also makes sure that the anchor can be solved without this limb.
    if (upper <= anchor)
        return json["end"].Fail("must be three or more bones after its anchor");

    const Quat neutral = FromEuler(record.neutral);
    // The inverse of what `PoseSolver::Reach` does, so that the rest pose puts the end back at its
    // rest position. With the end at a height of 0.1, a tip of -0.1 and the anchor at 1, the
    // target is -1.
    const Vec3 restTarget = skeleton.bones[end].position + record.tip - skeleton.bones[anchor].position;
    // This turn cancels `neutral`, which leaves the end unrotated at rest. The modulo brings the
    // angles into -180 to 180: 350 becomes -10.
    const Vec3 restTurn = glm::mod(ToEuler(glm::conjugate(neutral)) + 180.0f, 360.0f) - 180.0f;
    // The limb isn't in the list yet, so the list's size is the index it will get.
    for (const int bone : {upper, lower, end})
        skeleton.bones[bone].limb = static_cast<int>(skeleton.limbs.size());
    // Braces evaluate from left to right, so the channels are added as target, turn and bend.
    skeleton.limbs.push_back({upper, lower, end, anchor, AddChannel(skeleton, record.name, false, restTarget),
                              AddChannel(skeleton, record.name + ".turn", true, restTurn),
                              AddChannel(skeleton, record.name + ".bend", false, record.bend), record.tip, neutral,
                              record.bend, record.stepPhase});
}

} // namespace

std::shared_ptr<const Skeleton> Skeleton::Get(std::string_view name) {
    // Created on the first call and shared by all later ones.
    static ContentLibrary<Skeleton> library{"animation/rigs"};
    return library.Get(name);
}

int Skeleton::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int Skeleton::FindChannel(std::string_view name) const {
    return IndexOf(channels, name);
}

void Skeleton::BuildBones(Object& root) const {
    root.name = bones.front().name;
    // `root` stands for the first bone, and keeps its own position. Parents come first, so each
    // one's object exists when its children need it.
    std::array<Object*, maxBones> objects{&root};
    for (std::size_t i = 1; i < bones.size(); ++i) {
        objects[i] = &objects[bones[i].parent]->CreateChild(bones[i].name);
        objects[i]->SetLocalPosition(bones[i].position - bones[bones[i].parent].position);
    }
}

void Skeleton::ReadJson(const JsonReader& json) {
    const auto record = json.As<RigRecord>();
    if (record.bones.empty() || record.bones.size() > maxBones)
        return json["bones"].Fail("must hold 1 to " + std::to_string(maxBones) + " bones");
    // Checked before anything is added, because `AddChannel` writes to `restPose` without a check.
    // Ten controls and four limbs need 22 channels.
    if (record.controls.size() + 3 * record.limbs.size() > restPose.size())
        return json["controls"].Fail("and limbs need more channels than a pose has");

    for (std::size_t i = 0; i < record.bones.size(); ++i) {
        const BoneRecord& bone = record.bones[i];
        // Looks among the bones added so far, which forces parents to come first. The first bone
        // is the root, whatever parent it names.
        const int parent = i == 0 ? none : Resolve(bones, bone.parent, json["bones"][i]["parent"]);
        bones.push_back({bone.name, parent, bone.position});
    }
    for (std::size_t i = 0; i < record.controls.size(); ++i)
        AddControl(*this, record.controls[i], json["controls"][i]);
    for (std::size_t i = 0; i < record.limbs.size(); ++i)
        AddLimb(*this, record.limbs[i], json["limbs"][i]);
    // Has to wait for the last channel, since a twin may be defined later. A left channel without
    // a right one fails here.
    for (Channel& channel : channels)
        channel.twin = Resolve(channels, OtherSide(channel.name), json["controls"]);
}

} // namespace ironhold
