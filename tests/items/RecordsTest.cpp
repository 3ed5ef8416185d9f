/*
 * Checks item and colonist records both as values and as data. Their bytes from ToWire are held
 * against hand-written ones, so a change of field order or width fails here, and FromWire has to
 * give back equal records. The last tests move the wall clock to age a colonist and take an empty
 * colony through JSON.
 */
#include "colony/ColonyData.h"
#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"
#include "engine/net/Wire.h"
#include "items/records/LootValues.h"
#include "items/records/Messages.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using namespace std::chrono_literals;

struct RecordsTest : testing::Test {
    TestApp app;
};

TEST_F(RecordsTest, AMagazineGivesNoMoreThanItHolds) {
    const SharedMagazine magazine = Magazine::Create(AmmoType::Ammo_45ACP, 3, 10);
    // Of 3 rounds the first call takes 2, the second asks for 5 and gets the 1 left, and the third
    // finds none.
    EXPECT_EQ(magazine->ReleaseAmmo(2), 2);
    EXPECT_EQ(magazine->ReleaseAmmo(5), 1);
    EXPECT_FALSE(magazine->ReleaseAmmo());
    EXPECT_EQ(magazine->ammoCount, 0);
}

TEST_F(RecordsTest, GunsCompareByWhatTheirMagazinesHold) {
    EXPECT_EQ(GunData::GetEmpty(), GunData::GetEmpty());
    EXPECT_NE(GunData::GetEmpty(), GunData{});

    const GunData gun{1, "M1911", Magazine::Create(AmmoType::Ammo_45ACP, 7, 7)};
    // The copy shares its magazine with the gun, so a round released through one is gone from both
    // and they stay equal.
    GunData copy = gun;
    copy.magazine->ReleaseAmmo();
    EXPECT_EQ(copy, gun);
    copy.magazine = Magazine::Create(*gun.magazine);
    EXPECT_NE(copy, gun);
}

TEST_F(RecordsTest, WireFormsMatchHandWrittenBytes) {
    // Parentheses give 31 zero bytes, where braces would give a single byte. The id takes four and
    // the empty name two, so byte 6 is the flag that a magazine follows.
    Bytes emptyGun(31);
    emptyGun[6] = 1;
    EXPECT_EQ(ToWire(GunData::GetEmpty()), emptyGun);
    // The count before a text with letters in it is one more than its length, low byte first: 3
    // letters give 4, 0.
    EXPECT_EQ(ToWire(InitPlayerMessage{"Nun"}), (Bytes{4, 0, 'N', 'u', 'n', 0}));

    const ConsumableData consumables[]{{9, "M", ConsumableType::MedKit, 100}, {}};
    // Built without Create, so that a negative count goes out as it stands: -2 becomes FE FF FF
    // FF.
    const SharedMagazine overfull = std::make_shared<Magazine>(Magazine{-2, AmmoType::Ammo_12Gauge, 6, 8});
    // clang-format off
    const Bytes loot{
        1, 1, 0, 0,   2, 0, 0, 0,                                                      // resources
        2, 0, 0, 0,   1, 0xFE, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 6, 0, 0, 0, 8, 0, 0, 0,   0, // magazines
        9, 0, 0, 0,   2, 0, 'M',   2, 0, 0, 0,   100, 0, 0, 0,                         // consumable
        0, 0, 0, 0,   0, 0,   0, 0, 0, 0};                                             // explosive
    // clang-format on
    EXPECT_EQ(ToWire(LootValues{257, 2, {overfull, nullptr}, consumables}), loot);
    EXPECT_EQ(FromWire<LootValues>(loot)->magazines, (Magazines{overfull, nullptr}));

    Loadout loadout = Loadout::GetEmpty(2);
    loadout.armorData = {5, "A"};
    loadout.explosives = {{7, "G", ExplosiveType::Planted}, {8, "H"}};
    loadout.magazines = {std::make_shared<Magazine>(Magazine{3, AmmoType::Ammo_45ACP, 7, 5})};
    // Three empty guns lead the loadout, and the 2 given to GetEmpty comes out as its last four
    // bytes.
    Bytes carried = emptyGun;
    carried.insert(carried.end(), emptyGun.begin(), emptyGun.end());
    carried.insert(carried.end(), emptyGun.begin(), emptyGun.end());
    // clang-format off
    carried.insert(carried.end(), {
        5, 0, 0, 0,   2, 0, 'A',                                                       // armor
        2, 0, 0, 0,   7, 0, 0, 0, 2, 0, 'G', 1, 0, 0, 0,   8, 0, 0, 0, 2, 0, 'H', 0, 0, 0, 0, // explosives
        0, 0, 0, 0,                                                                    // consumables
        1, 0, 0, 0,   1, 3, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0,               // magazines
        2, 0, 0, 0});                                                                  // special
    // clang-format on
    EXPECT_EQ(ToWire(loadout), carried);
    EXPECT_EQ(FromWire<Loadout>(carried), loadout);
    EXPECT_EQ(ToWire(CreateCharacterMessage{true}), Bytes{1});
}

TEST_F(RecordsTest, ACompanionCrossesTheWireWithItsLoadout) {
    const auto colonist = std::make_shared<ColonistData>("Nun_Female", "Ada");
    colonist->loadout.explosives = {{1, "Grenade"}, {2, "PipeBomb", ExplosiveType::Planted}};
    const auto received = FromWire<InitPlayerMessage>(ToWire(InitPlayerMessage{"Cool_Male", colonist}));
    ASSERT_TRUE(received);
    EXPECT_EQ(*received->companionData, *colonist);
    EXPECT_EQ(received->companionData->loadout, colonist->loadout);
}

TEST_F(RecordsTest, HealthFallsOnceForEachHourAndTheRestCarriesOver) {
    ColonistData colonist{"Nun_Female", "Ada"};
    // The 40 minutes over and ten more make 50, which cost nothing; another 50 make 100, which
    // cost one point and leave 40 minutes. The last visit would take 41 below zero, but health
    // stops at 0.
    const std::pair<std::chrono::seconds, int> visits[]{{29h + 40min, 42}, {10min, 42}, {50min, 41}, {100h, 0}};
    for (const auto& [later, health] : visits) {
        Time::SkipWallClock(later);
        colonist.UpdateHealth();
        EXPECT_EQ(colonist.health, health);
    }
    EXPECT_TRUE(colonist.HasReturnLoot());
}

TEST_F(RecordsTest, NoCompanionIsSavedAsABlankColonistAndReadBackAsNone) {
    const std::string json = ToJson(ColonyData{});
    EXPECT_THAT(json, testing::HasSubstr(R"("companionColonist":{"id":0,"skin":"","name":"","health":0,)"));
    ColonyData loaded;
    ASSERT_TRUE(FromJson(json, loaded));
    // The JSON holds a colonist object even for nobody, so Load has to recognise the blank one and
    // not count it.
    EXPECT_EQ(ColonyData::Load(loaded).ColonistCount(), 0);
}

} // namespace
} // namespace ironhold
