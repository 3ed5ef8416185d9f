/*
 * Writes a remote-config.json file and checks what remote values hold before and after it is
 * fetched. A value starts with its defaults and some frames later takes the whole parameter of its
 * name, or none of it. The last test does the same with the stats of a real gun.
 */
#include "core/remote/RemoteScriptableObject.h"
#include "engine/storage/DataFolder.h"
#include "items/inventory/InventoryItem.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

enum class Kind { Plain, Fancy };
constexpr auto EnumNames(Kind) {
    return std::array{"Plain", "Fancy"};
}

struct Tuning {
    int damage = 10;
    int cost = 20;
    Kind kind = Kind::Fancy;
    FIELDS(damage, cost, kind)

    void Validate(const JsonReader& json) const {
        // Failing on the key puts its name into the warning, which the refused case for a negative
        // cost looks for.
        if (cost < 0)
            json["cost"].Fail("is negative");
    }
};

TEST(RemoteAsset, TakesItsParameterWholeOrNotAtAll) {
    constexpr Kind authored = Kind::Fancy;
    // The refused cases give a good damage of 7 beside the bad field, so a 10 afterwards shows
    // that nothing was taken.
    const struct {
        std::string_view values;
        int damage;
        Kind kind;
        bool final;
        std::string_view warning;
    } cases[] = {
        {R"({"Gun": {"damage": 7}})", 7, authored, true},
        {R"({"Gun": "{\"damage\": 8}"})", 8, authored, true},
        {R"({"Gun": ""})", 10, authored, true},
        {R"({"Gun": {"damage": 7, "kind": 0}})", 7, Kind::Plain, true},
        {R"({"Other": {"damage": 7}})", 10, authored, false, "not found: Gun"},
        {R"({"Gun": {"damage": 7, "cost": "free"}})", 10, authored, false, "refused: Gun: cost"},
        {R"({"Gun": {"damage": 7, "cost": -1}})", 10, authored, false, "refused: Gun: cost"},
        {R"({"Gun": {"damage": 7, "kind": 57}})", 10, authored, false, "refused: Gun: kind: expected one of Plain"},
        {"{}", 10, authored, false},
        {R"([1, 2)", 10, authored, false, "Could not fetch"},
    };
    for (const auto& [values, damage, kind, final, warning] : cases) {
        SCOPED_TRACE(values);
        const TemporaryDirectory folder;
        // The space and the # would break the path if it went into a URL unescaped.
        TestApp app{folder.path / "needs escaping #1"};
        ASSERT_TRUE(DataFolder::Replace("remote-config.json", values));
        const Remote<Tuning> asset{"Gun", {}};
        // The defaults stand until frames have been stepped, so a reader can meet them first.
        EXPECT_EQ(asset.damage, 10);
        app.StepFrames(5);
        EXPECT_EQ(asset.damage, damage);
        EXPECT_EQ(asset.cost, 20);
        EXPECT_EQ(asset.kind, kind);
        EXPECT_EQ(asset.HasFinalValues(), final);
        EXPECT_TRUE(warning.empty() || Log::Count(warning) == 1);
        EXPECT_EQ(Log::Count("not found"), warning.starts_with("not found") ? 1 : 0);
    }
}

TEST(RemoteAsset, AGunKeepsItsAmmunitionAgainstOneThatDoesNotExist) {
    const TemporaryDirectory folder;
    TestApp app{folder.path};
    ASSERT_TRUE(DataFolder::Replace("remote-config.json", R"({"M1911": {"itemStats": {"ammoType": 57}}})"));
    const auto stats = ItemTuning::Stats<GunStats>("M1911");
    app.StepFrames(5);
    EXPECT_EQ(stats->ammoType, AmmoType::Ammo_45ACP);
    // 57 names no AmmoType. The warning gives the path to the nested field, and the authored
    // ammunition stays.
    EXPECT_EQ(Log::Count("Remote parameter refused: M1911: itemStats.ammoType: expected one of None, "), 1);
}

} // namespace
} // namespace ironhold
