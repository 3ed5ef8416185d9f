/*
 * Drops items to see them come to rest, light up and be picked up, and puts armor on a human to
 * check that it sits right and leaves nothing behind. Both tests use a single host range and read
 * the outcome after stepping it. The first walks a list of prefab names, so a new kind is covered
 * by adding its name.
 */
#include "characters/body/HumanAnimations.h"
#include "characters/items/Armor.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Highlight.h"
#include "support/FiringRange.h"

namespace ironhold {
namespace {

TEST(Items, EveryKindFallsToTheGroundLightsUpAndCanBePickedUp) {
    FiringRange range;
    Human& human = range.Host().AddHuman({});
    Vec3 spot{0, 1.5f, 5};
    for (const char* name :
         {"AK47", "M1911", "Shotgun", "Revolver", "M4Carbine", "Vector", "NailGun", "Grenade", "NailBomb", "PipeBomb",
          "LightArmor", "MediumArmor", "HeavyArmor", "Bandage", "FirstAid", "MedKit"}) {
        SCOPED_TRACE(name);
        spot.x += 5;
        const Ref<Object> object = range.Spawn(ItemKeys::Networked(name), spot);
        Item& item = *object->Get<Item>();
        range.StepSeconds(2);
        EXPECT_TRUE(object->Get<RigidBody>()->IsSleeping());
        EXPECT_THAT(Physics::OverlapSphere(Flat(spot), 0.1f, {Partition::Default, LayerMasks::items}),
                    testing::SizeIs(1));
        item.SetHightlight(true);
        EXPECT_TRUE(item.highlight->highlighted);
        EXPECT_EQ(Assets::CreateNow(ItemKeys::Picture(name))->Get<Item>()->GetName(), item.GetName());

        // Distance does not matter to this call: the last of the 16 items lies 80 units from the
        // human.
        EXPECT_TRUE(human.PickupItem(&item));
        range.StepFrames(3);
        EXPECT_FALSE(object);
    }
}

TEST(Items, ArmorFitsWhateverThePoseAndPlaceAndComesOffWhole) {
    FiringRange range;
    Human& human = range.Host().AddHuman({4, 0, 7});
    // Counted before the armor goes on, so that any part left behind after taking it off shows in
    // the last line.
    const std::size_t bare = World::ObjectCount();
    human.SetRotation(AngleAxis(70, Axis::up));
    // The armor arrives while the body is bent for looting, and is measured only after that pose
    // has ended.
    human.SetAnimationTrigger(HumanAnimations::Params::LootStart);
    range.StepSeconds(1);
    human.armorData = ArmorData{1, "HeavyArmor"};
    range.StepFrames(3);
    human.SetAnimationTrigger(HumanAnimations::Params::LootEnd);
    range.StepSeconds(2);

    const Object& vest = human.equippedArmor->GetObject();
    EXPECT_LT(glm::distance(vest.WorldTransform().Apply({0, 1.2f, 0}), Vec3{4, 1.2f, 7}), 0.1f);
    EXPECT_LT(Angle(vest.Forward(), human.GetObject().Forward()), 15);
    const auto sideOf = [&](const Object& bone) {
        // Undo brings the point into the human's own space, where left is negative x in spite of
        // the turn of 70 degrees.
        return human.GetObject().WorldTransform().Undo(bone.Children().back()->Position()).x;
    };
    EXPECT_LT(sideOf(*human.body.leftShoulder), -0.2f);
    EXPECT_GT(sideOf(*human.body.rightShoulder), 0.2f);

    human.armorData = ArmorData{};
    range.StepFrames(2);
    EXPECT_EQ(World::ObjectCount(), bare);
}

} // namespace
} // namespace ironhold
