/*
 * Photographs animations as strips of poses, one row for each strip, and the tuned guns in the
 * hand and in their holsters. WriteClipSheets lists the pages; WritePage builds a Figure for each
 * strip, lets it settle, flips an animator parameter and takes pictures at even intervals. Figure
 * moves its guns between bones when the animator raises its weapon events, so a gun changes place
 * at the moment the clip says. A ContactSheet has to exist before a Figure does, since the
 * figure's objects belong in the sheet's app. The first page that can't be saved ends the run.
 */
#include "characters/body/CharacterSkins.h"
#include "characters/body/HumanAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Content.h"
#include "engine/model/Model.h"
#include "items/CharacterStaticData.h"
#include "items/inventory/InventoryItem.h"
#include "sheets/ContactSheet.h"
#include "sheets/SheetKinds.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

using namespace HumanAnimations;
using namespace HumanAnimations::Params;

constexpr std::string_view gunFolder = "tuning/guns";
constexpr int posesPerStrip = 10;
// The longest step the animator takes at once. Play cuts longer times into these, so that events
// come close to their moment.
constexpr float frameSeconds = 1.0f / 120;
/// Long enough for any draw or fall to be over.
constexpr float settleSeconds = 2;
constexpr Pixels cell{196, 220};
constexpr Bounds standing{{-0.6f, 0, -0.7f}, {0.6f, 2.1f, 1.1f}};
// Leaves more room behind the feet: it reaches back to z -1.3, where `standing` stops at -0.7.
constexpr Bounds lying{{-0.4f, 0, -1.3f}, {0.4f, 2, 0.9f}};

constexpr Angles fromRight{90, 4};
constexpr Angles fromFrontRight{50, 12};
constexpr Angles fromFrontLeft{-50, 12};
constexpr Angles fromFront{0, 8};
constexpr Angles fromAbove{20, 55};
constexpr Angles fromBehind{160, 15};

/// The poses that the animator goes through once `action` has been flipped.
struct Strip {
    std::string_view name;
    std::optional<AnimatorId> action;
    // Shared out among the ten poses: 0.5 gives a picture every 0.05 s, the first of them 0.05 s
    // after the flip.
    float seconds;
    Angles angles = fromFrontRight;
    Vec2 stick;
    /// Flipped well before.
    std::optional<AnimatorId> setUp;
};

struct Page {
    std::string_view name;
    std::vector<Strip> strips;
    Bounds frame = standing;
};

/// Stand for the flag and the switch trigger of whichever gun the figure holds.
constexpr AnimatorId heldGun{"HeldGun"};
constexpr AnimatorId otherGun{"OtherGun"};

// Who poses, and with which guns. Without a flag the hands stay empty and the guns holstered. The
// names are views, so their strings must outlive this.
struct Arming {
    std::string_view name;
    std::string_view skin;
    std::optional<AnimatorId> flag;
    AnimatorId switchTrigger;
    std::string_view rifle = "AK47";
    std::string_view handgun = "M1911";
};

GunStats ReadGunStats(std::string_view kind) {
    return Content::Read<InventoryGun>(fmt::format("{}/{}.json", gunFolder, kind)).itemStats;
}

/// A character that carries a rifle and a handgun, and moves them as the animator's events say.
class Figure : public Tracked {
public:
    // Begins with every gun holstered and then draws through the animator, so the gun reaches the
    // hand only after some time has been played.
    explicit Figure(const Arming& arming) : arming(arming), inHand(arming.flag) {
        animator.GetSkeleton().BuildBones(object.CreateChild("Root"));
        object.CreateChild("Skin").Add<SkinnedMeshRenderer>(GetSkinMesh(arming.skin));
        animator.Rebind();
        // After a switch the new gun's flag is still off, because only the trigger was flipped;
        // setting it here brings the animator into line.
        animator.OnEvent(Events::WeaponInHand).Subscribe(this, [this] {
            animator.SetBool(*inHand, true);
            PlaceGuns(inHand);
        });
        // Clears the flag of the gun the figure started with. `inHand` would be wrong here, as a
        // switch has already pointed it at the other gun.
        animator.OnEvent(Events::WeaponInHolster).Subscribe(this, [this] {
            animator.SetBool(*this->arming.flag, false);
            PlaceGuns({});
        });
        PlaceGuns({});
        if (inHand)
            Flip(*inHand);
    }
    ~Figure() override { object.DestroyNow(); }

    void Steer(Vec2 stick) {
        animator.SetFloat(Horizontal, stick.x);
        animator.SetFloat(Vertical, stick.y);
        animator.SetFloat(MovementMagnitude, glm::length(stick));
    }

    // Inverts a parameter, so one id both draws and holsters. In the "Draw" strip the gun's flag
    // goes on in the constructor, off as the set-up, and on again for the pictures.
    void Flip(AnimatorId id) {
        // The hammer borrows the rifle's position in the hand. The "Craft" strip holsters the gun
        // first, so that the two don't overlap.
        if (id == Crafting)
            Place(AddItem("CraftingHammer"), rifle.name, {}, nullptr);
        // Has to come before the line that replaces `id`, while it can still be compared with
        // otherGun.
        if (id == otherGun)
            inHand = inHand == RifleEquipped ? HandgunEquipped : RifleEquipped;
        id = id == heldGun ? *arming.flag : id == otherGun ? arming.switchTrigger : id;
        animator.SetBool(id, !animator.GetBool(id));
    }

    void Play(float seconds) {
        // The last step is cut to what remains, so the time played adds up to `seconds` and the
        // captions stay true.
        for (; seconds > 0; seconds -= frameSeconds)
            animator.Advance(std::min(seconds, frameSeconds));
    }

private:
    Object& AddItem(std::string_view name) {
        Object& item = object.CreateChild(name);
        item.Add<MeshRenderer>(Model::Get(fmt::format("items/{}", name)).Merged({"Magazine", "Stock0", "Sight0"}));
        return item;
    }

    /// Where the gun `kind` goes: in `holster`, or without one in the hand.
    void Place(Object& item, std::string_view kind, std::string_view holsterBone,
               GunStats::WeaponPosition GunStats::*holster) {
        const bool drawn = holster == nullptr;
        const GunStats stats = ReadGunStats(kind);
        const GunStats::WeaponPosition& place = drawn ? stats.equippedWeaponPos : stats.*holster;
        // As a child of the bone, the item follows the pose. The parent is set first because the
        // position below is relative to it.
        item.SetParent(object.FindChild(drawn ? CharacterStaticData::defaultValues.rightHandLoc : holsterBone));
        item.SetLocal({place.pos, FromEuler(place.rot)});
    }

    // Puts all three guns in place anew; one that `drawn` doesn't name goes to its holster. The
    // spare shotgun stays on the left shoulder throughout.
    void PlaceGuns(std::optional<AnimatorId> drawn) {
        const auto& bones = CharacterStaticData::defaultValues;
        Place(rifle, rifle.name, bones.spineLoc, drawn == RifleEquipped ? nullptr : &GunStats::rightShoulderWeaponPos);
        Place(spare, spare.name, bones.spineLoc, &GunStats::leftShoulderWeaponPos);
        Place(handgun, handgun.name, bones.rightHipLoc,
              drawn == HandgunEquipped ? nullptr : &GunStats::rightHipWeaponPos);
    }

    // Only a reference, so the Arming must outlive the figure.
    const Arming& arming;
    std::optional<AnimatorId> inHand;
    // The order of these members counts: AddItem creates children of `object`, which therefore has
    // to be initialised before the guns.
    Object& object = Object::Create("Figure");
    Animator& animator = AddAnimator(object);
    Object& rifle = AddItem(arming.rifle);
    Object& spare = AddItem("Shotgun");
    Object& handgun = AddItem(arming.handgun);
};

Status WritePage(const Page& page, const Arming& arming, const std::filesystem::path& folder) {
    ContactSheet sheet{{posesPerStrip, static_cast<int>(page.strips.size()), cell}};
    for (const Strip& strip : page.strips) {
        // A new figure for each strip keeps flags and poses of the last one out of this one, and
        // leaves a single subject in the picture.
        Figure figure{arming};
        figure.Steer(strip.stick);
        figure.Play(settleSeconds);
        if (strip.setUp) {
            figure.Flip(*strip.setUp);
            figure.Play(settleSeconds);
        }
        if (strip.action)
            figure.Flip(*strip.action);
        for (int pose = 1; pose <= posesPerStrip; ++pose) {
            figure.Play(strip.seconds / posesPerStrip);
            const float time = strip.seconds * static_cast<float>(pose) / posesPerStrip;
            sheet.Add(fmt::format("{} {:.2f}", strip.name, time), page.frame, strip.angles);
        }
    }
    return sheet.Save(folder / fmt::format("clips-{}-{}.png", page.name, arming.name));
}

/// Every gun in the hand and in its holster.
Status WriteGrips(const std::filesystem::path& file) {
    const auto guns = Content::List(gunFolder, ".json");
    // A column for each gun and a row for each of the four views below; another view needs another
    // row here.
    ContactSheet sheet{{static_cast<int>(guns.size()), 4, cell * 4 / 3}};
    for (const auto& [angles, drawn] :
         {std::pair{fromRight, true}, {fromFrontLeft, true}, {fromAbove, true}, {fromBehind, false}}) {
        for (const auto& [name, tuning] : guns) {
            const bool isHandgun = ReadGunStats(name).gunType == GunType::Handgun;
            Arming arming{name, "Sheriff_Male"};
            (isHandgun ? arming.handgun : arming.rifle) = name;
            // Without a flag nothing is drawn, so the view from behind shows the gun in its
            // holster.
            if (drawn)
                arming.flag = isHandgun ? HandgunEquipped : RifleEquipped;
            Figure figure{arming};
            figure.Play(settleSeconds);
            sheet.Add(name, standing, angles);
        }
    }
    return sheet.Save(file);
}

} // namespace

Status WriteClipSheets(const std::filesystem::path& folder) {
    // Kept by itself because the unarmed figure goes through it as well.
    const Page moving{"moving",
                      {{"Idle", {}, 3.2f},
                       {"Walk", {}, 0.72f, fromRight, {0, 0.4f}},
                       {"Run", {}, 0.58f, fromRight, {0, 1}},
                       {"Run", {}, 0.58f, fromBehind, {0, 1}},
                       {"Run right", {}, 0.58f, fromFront, {1, 0}},
                       {"Run back left", {}, 0.58f, fromFrontLeft, {-0.7f, -0.7f}}}};
    const Page pages[] = {
        moving,
        {"guns",
         {{"Draw", heldGun, 0.5f, fromFrontRight, {}, heldGun},
          {"Holster", heldGun, 0.55f, fromBehind},
          {"Switch", otherGun, 0.7f},
          {"Reload", Reloading, 0.95f, fromFrontLeft},
          {"Shoot", Shoot, 0.22f, fromRight},
          {"Hit", IsHitBullet, 0.36f, fromFront}}},
        {"items",
         {{"Throw", GrenadeThrow, 0.6f, fromFrontLeft},
          {"Pick up", PickupItem, 0.6f, fromFrontLeft},
          {"Bandage", Bandage, 1.2f, fromFrontLeft},
          {"First aid", FirstAid, 1.2f, fromFrontLeft},
          {"Med kit", MedKit, 1.5f, fromFrontLeft},
          {"Loot", LootStart, 1, fromFrontLeft}}},
        {"actions",
         {{"Craft", Crafting, 1, fromRight, {}, heldGun},
          {"Execute", OnExecute, 1.2f, fromRight},
          {"Berserk", Berserk, 1.9f, fromFront},
          {"Stealth", Stealth, 1.9f},
          {"Dead eye", DeadEye, 0.8f},
          {"Knock down", IsHitExplosion, 1.3f}}},
        {"falls",
         {{"Downed", OnDowned, 1},
          {"Blast down", OnDownedExplosion, 1.5f, fromRight},
          {"Executed", OnExecuted, 0.9f, fromFrontRight, {}, OnDowned},
          {"Rise", OnRevived, 0.6f, fromFrontRight, {}, OnDowned},
          {"Death", OnDeath, 1, fromAbove},
          {"Get up", OnRevived, 0.8f, fromRight, {}, OnDeath}},
         lying},
    };
    const Page colonists{
        "colonists",
        {{"Heart failure", ColonistDeath, 2.4f}, {"Faint", ColonistDeath2, 2.4f}, {"Choke", ColonistDeath3, 2.4f}},
        lying};

    // Each page is written once for each of these, as clips-guns-rifle.png and
    // clips-guns-handgun.png.
    const Arming armings[] = {{"rifle", "Soldier_Male", RifleEquipped, RifleToHandgun},
                              {"handgun", "Mechanic_Female", HandgunEquipped, HandgunToRifle}};
    for (const Arming& arming : armings)
        for (const Page& page : pages)
            if (Status status = WritePage(page, arming, folder); !status)
                return status;
    for (const Page* page : {&moving, &colonists})
        if (Status status = WritePage(*page, {"unarmed", "Teen_Male"}, folder); !status)
            return status;
    return WriteGrips(folder / "clips-grips.png");
}

} // namespace ironhold
