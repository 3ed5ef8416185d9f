/*
 * Puts each tuned gun into the hand of an animated character and watches its muzzle while the body
 * moves, shoots, is hit, throws and bandages. The hand carries the gun and the gun carries the
 * muzzle, so the measured direction combines the pose, the gun's equippedWeaponPos and the model's
 * own Muzzle point. Another test holds the rig to the list of bones in the character data.
 */
#include "characters/body/HumanAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Content.h"
#include "engine/model/Model.h"
#include "engine/scene/Object.h"
#include "items/CharacterStaticData.h"
#include "items/inventory/InventoryItem.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using namespace HumanAnimations::Params;

TEST(GunPlacementTest, EveryDrawnMuzzlePointsAheadAtChestHeightWhateverElseTheBodyDoes) {
    TestApp app;
    for (const auto& [name, file] : Content::List("tuning/guns", ".json")) {
        const auto stats = ItemTuning::Stats<GunStats>(name);
        Object& character = Object::Create(name);
        Animator& animator = HumanAnimations::AddAnimator(character);
        animator.GetSkeleton().BuildBones(character.CreateChild("Root"));
        animator.OptimizeHierarchy(CharacterStaticData::defaultValues.GetAll());

        Object& gun = character.FindChild(CharacterStaticData::defaultValues.rightHandLoc)->CreateChild("Gun");
        gun.SetLocal({stats->equippedWeaponPos.pos, FromEuler(stats->equippedWeaponPos.rot)});
        Object& muzzle = gun.CreateChild("Muzzle");
        muzzle.SetLocal(Model::Get("items/" + name).FindPoint("Muzzle")->placement);
        animator.SetBool(stats->gunType == GunType::Handgun ? HandgunEquipped : RifleEquipped, true);
        // A shot cuts short the rest of a draw, and a reload.
        for (const float wait : {0.27f, 0.4f}) {
            // The first shot comes 0.27 seconds into the draw, the second 0.4 seconds after the
            // reload that ends the first round.
            app.StepSeconds(wait);
            animator.SetTrigger(Shoot);
            app.StepFrames();
            EXPECT_LT(Angle(muzzle.Forward(), character.Forward()), 2) << name;
            animator.SetTrigger(Reloading);
        }
        app.StepSeconds(1.2f);

        // The extremes over all sticks, actions and frames are kept and judged once, so a bad pose
        // gives one failure per limit and not hundreds.
        float worstAngle = 0;
        Bounds travel;
        for (const Vec2& stick : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{-0.7f, -0.7f}, Vec2{-0.3f, 0.3f}}) {
            animator.SetFloat(Horizontal, stick.x);
            animator.SetFloat(Vertical, stick.y);
            animator.SetFloat(MovementMagnitude, glm::length(stick));
            for (const AnimatorId action : {Shoot, IsHitBullet, GrenadeThrow, Bandage}) {
                for (int frame = 0; frame < 40; ++frame) {
                    // The action is raised for one frame and lowered at the next. Shoot is raised
                    // again every fourth frame, which makes ten times in 40 frames.
                    animator.SetBool(action, frame == 0 || (action == Shoot && frame % 4 == 0));
                    app.StepFrames();
                    worstAngle = std::max(worstAngle, Angle(muzzle.Forward(), character.Forward()));
                    travel.Include(muzzle.Position());
                }
            }
        }
        EXPECT_LT(worstAngle, 2) << name;
        EXPECT_GT(travel.min.y, 1.05f) << name;
        EXPECT_LT(travel.max.y, 1.55f) << name;
        // The farther of the two sides counts: a travel from -0.3 to 0.1 gives 0.3, which fails.
        EXPECT_LT(std::max(travel.max.x, -travel.min.x), 0.25f) << name;
        character.DestroyNow();
    }
}

TEST(GunPlacementTest, TheRigHasExactlyTheCharacterBones) {
    std::vector<std::string_view> names;
    for (const Skeleton::Bone& bone : Skeleton::Get(HumanAnimations::assetName)->bones)
        names.push_back(bone.name);
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(CharacterStaticData::CharacterBones));
}

} // namespace
} // namespace ironhold
