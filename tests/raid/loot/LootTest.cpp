/*
 * Has a human loot crates and backpacks, and checks what is taken, what the object shows and when
 * it vanishes. Place fills the object, StartLooting begins, and stepping time hands over one kind
 * after another. The first test watches from a host and a client, so MakeCurrent must name the
 * side whose world the next calls are about.
 */
#include "raid/loot/Loot.h"

#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Highlight.h"
#include "engine/ui/WorldText.h"
#include "raid/loot/LootNetwork.h"
#include "raid/loot/LootText.h"
#include "support/BlindDevice.h"
#include "support/FiringRange.h"

namespace ironhold {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

const ConsumableData bandage{1, "Bandage", ConsumableType::Bandage, 20};

Loot& Place(FiringRange& range, const std::string& prefabName, const LootValues& values) {
    Loot& loot = *range.Spawn(ItemKeys::Networked(prefabName), {0, 0, 1.2f}).Get<Loot>();
    loot.SetLootValues(values);
    return loot;
}

TEST(Loot, IsTakenOneKindAtATimeAndThenStandsOpenForEveryone) {
    WatchedRange game;
    game.client.MakeCurrent();
    const BlindDevice clientDevice;
    game.host.MakeCurrent();
    const BlindDevice device;
    Human& looter = game.host.AddHuman({});
    LootValues values{120, 35, {Magazine::Create(AmmoType::Ammo_45ACP, 8, 8)}};
    values.consumable = bandage;
    values.explosive = {2, "Grenade"};
    Loot& crate = Place(game.host, "CrateLarge", values);
    // After both calls the crate holds 120 and not 240, but two magazines.
    crate.SetLootValues(
        {120, 35, {Magazine::Create(AmmoType::Ammo_Nails, 8, 8)}, {&bandage, 1}, {&values.explosive, 1}});
    EXPECT_EQ(game.CopyOf(crate).lootNetwork->magazines.size(), 2u);

    game.host.MakeCurrent();
    looter.StartLooting(crate, {});
    std::vector<std::string> texts;
    // Five kinds, one to a step. The text is read before time moves, thus at 0, 1.7, 3.4, 5.1 and
    // 6.8 seconds.
    for (int step = 0; step < 5; ++step) {
        texts.push_back(crate.lootText->lootText->text);
        EXPECT_TRUE(crate.lootText->lootTextParticles->CurrentMaterial().mainTexture);
        game.network.StepSeconds(1.7f);
        game.host.MakeCurrent();
    }
    EXPECT_THAT(texts, testing::ElementsAre(AllOf(HasSubstr("WeaponResources"), EndsWith("+120")),
                                            AllOf(HasSubstr("ColonyResources"), EndsWith("+35")), "+2 45 ACP Mags",
                                            "+ Bandage", "+ Grenade"));
    EXPECT_EQ(looter.weaponResources, 120);
    EXPECT_EQ(looter.colonyResources, 35);
    EXPECT_EQ(looter.GetAllMagazines().size(), 2u);
    EXPECT_TRUE(looter.HasConsumable() && looter.HasExplosive());

    game.network.StepSeconds(12);
    game.host.MakeCurrent();
    EXPECT_FALSE(crate.lootText->lootTextParticles->CurrentMaterial().mainTexture);
    EXPECT_EQ(crate.GetObject().Layer(), LayerMasks::defaultLayer);
    const Vec3 position = crate.GetObject().Position();
    // The client's copy must show the crate as open and refuse the highlight, though the looting
    // ran on the host.
    Loot& copy = game.CopyOf(crate);
    EXPECT_EQ(copy.GetObject().Position(), position);
    EXPECT_NEAR(ToEuler(copy.lid->LocalRotation()).y, copy.lidRot.y, 0.1f);
    copy.SetHightlight(true);
    EXPECT_FALSE(copy.highlight->highlighted);
}

TEST(Loot, ABackpackKeepsWhatDoesNotFitAndGoesTenSecondsAfterItIsEmptied) {
    FiringRange range;
    Human& looter = range.Host().AddHuman({});
    // Fills every slot, so that the bandage in the backpack has nowhere to go.
    for (int slot = 0; slot < Human::maxConsumableCount; ++slot)
        looter.consumables.Add(bandage);
    // A Ref can be tested after the object is destroyed, where a plain reference would dangle.
    const Ref<Loot> backpack = Place(range, "Backpack", {0, 0, {}, {&bandage, 1}});

    EXPECT_FALSE(backpack->HasLoot(looter));
    looter.StartLooting(*backpack, {});
    range.StepSeconds(12);
    ASSERT_TRUE(backpack);
    EXPECT_EQ(backpack->GetObject().Layer(), LayerMasks::lootLayer);

    looter.consumables.RemoveAt(0);
    looter.StartLooting(*backpack, {});
    // Taking the bandage needs some time before the ten seconds begin, so the backpack is still
    // there after 11 and gone after 12.
    range.StepSeconds(11);
    EXPECT_TRUE(backpack);
    range.StepSeconds(1);
    EXPECT_FALSE(backpack);
}

TEST(Loot, ABackpackGoesEvenWhenLootingIsCutShortAsTheLastThingIsTaken) {
    FiringRange range;
    Human& looter = range.Host().AddHuman({});
    const Ref<Loot> backpack = Place(range, "Backpack", {10, 0});
    looter.StartLooting(*backpack, {});
    // No time passes between start and cancel, yet the 10 counts as taken: the backpack is off the
    // loot layer a second later and gone after 11.
    looter.CancelLooting();
    range.StepSeconds(1);
    EXPECT_EQ(backpack->GetObject().Layer(), LayerMasks::defaultLayer);
    range.StepSeconds(10);
    EXPECT_FALSE(backpack);
}

} // namespace
} // namespace ironhold
