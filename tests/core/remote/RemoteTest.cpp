#include "core/remote/RemoteScriptableObject.h"
#include "engine/storage/DataFolder.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

struct Tuning {
    int damage = 10;
    int cost = 20;
    FIELDS(damage, cost)

    void Validate(const JsonReader& json) const {
        if (cost < 0)
            json["cost"].Fail("is negative");
    }
};

TEST(RemoteAsset, TakesItsParameterWholeOrNotAtAll) {
    const struct {
        std::string_view values;
        int damage;
        bool final;
        std::string_view warning;
    } cases[] = {
        {R"({"Gun": {"damage": 7}})", 7, true},
        {R"({"Gun": "{\"damage\": 8}"})", 8, true},
        {R"({"Gun": ""})", 10, true},
        {R"({"Other": {"damage": 7}})", 10, false, "not found: Gun"},
        {R"({"Gun": {"damage": 7, "cost": "free"}})", 10, false, "refused: Gun"},
        {R"({"Gun": {"damage": 7, "cost": -1}})", 10, false, "refused: Gun"},
        {"{}", 10, false},
        {R"([1, 2)", 10, false, "Could not fetch"},
    };
    for (const auto& [values, damage, final, warning] : cases) {
        SCOPED_TRACE(values);
        const TemporaryDirectory folder;
        TestApp app{folder.path / "needs escaping #1"};
        ASSERT_TRUE(DataFolder::Replace("remote-config.json", values));
        const Remote<Tuning> asset{"Gun", {}};
        EXPECT_EQ(asset.damage, 10);
        app.StepFrames(5);
        EXPECT_EQ(asset.damage, damage);
        EXPECT_EQ(asset.cost, 20);
        EXPECT_EQ(asset.HasFinalValues(), final);
        EXPECT_TRUE(warning.empty() || Log::Count(warning) == 1);
        EXPECT_EQ(Log::Count("not found"), warning.starts_with("not found") ? 1 : 0);
    }
}

} // namespace
} // namespace ironhold
