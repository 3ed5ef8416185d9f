/*
 * Reads JSON into structs that list their fields, writes them back, and checks the message for
 * each kind of bad input. Unknown keys are ignored unless a caller asks for them to be refused.
 * The last test covers content files, where a failed read ends the program instead of returning a
 * status.
 */
#include "engine/base/Content.h"
#include "engine/base/Ease.h"
#include "engine/base/JsonWriter.h"
#include "support/TestApp.h"

#include <fstream>

namespace ironhold {
namespace {

struct Step {
    // Not zero, so that a default that was kept can be told from a value that was cleared.
    int count = 7;
    Ease ease = Ease::Linear;
    FIELDS(count, ease)
};

struct Plan {
    std::string title = "old";
    std::vector<Step> steps;
    FIELDS(title, steps)
};

TEST(JsonTest, OverwritesOnlyWhatIsNamedAndWritesInFieldOrder) {
    Plan plan;
    // The title is not named and stays "old", and the first step keeps its count of 7. An
    // enumeration may be given by name or by number but is written as a number, so "InQuad" comes
    // out as 1.
    ASSERT_TRUE(FromJson(R"({"steps": [{"ease": "InQuad"}, {"count": 2, "ease": 2}], "later": 1})", plan));
    EXPECT_EQ(ToJson(plan), R"({"title":"old","steps":[{"count":7,"ease":1},{"count":2,"ease":2}]})");
}

TEST(JsonTest, AFailureNamesItsField) {
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. The 100,000 nested
    // brackets must end in an error and not in an exhausted stack.
    const std::pair<std::string, std::string> cases[]{
        {R"({"steps": [{}, {"count": 1.5}]})", "steps[1].count: expected a whole number"},
        {R"({"steps": [{"count": 4294967296}]})", "steps[0].count: expected a number that fits"},
        {R"({"steps": [{"ease": "Wobble"}]})", "steps[0].ease: expected one of Linear"},
        {R"({"steps": [{"ease": 57}]})", "steps[0].ease: expected one of Linear"},
        {R"({"steps": [{"ease": -1}]})", "steps[0].ease: expected one of Linear"},
        {R"({"steps": [{"ease": 1.5}]})", "steps[0].ease: expected one of Linear"},
        {R"({"titel": ""})", "titel: no such field"},
        {"[]", "expected an object"},
        {"{\n\"title\": ", "line 2"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Plan plan;
        const Status status = FromJson(text, plan, UnknownKeys::Refuse);
        ASSERT_FALSE(status) << message;
        EXPECT_THAT(status.Error(), testing::HasSubstr(message));
    }
}

TEST(JsonTest, AnEnumerationTellsAValueThatItLacksFromAMistake) {
    const auto unknown = [](std::string_view text) {
        bool isUnknown = false;
        // The callback only asks about the value and does not read it, so the parse must succeed
        // even for a value that the enumeration lacks.
        const Status status = JsonReader::Parse(text, UnknownKeys::Refuse,
                                                [&](const JsonReader& root) { isUnknown = root.IsUnknown<Ease>(); });
        EXPECT_TRUE(status) << text;
        return isUnknown;
    };
    // These have the form of an enumeration value, a whole number or a name, but match none. Even
    // a number too large for 32 bits counts as unknown here.
    for (const std::string_view text : {"57", "-1", "\"Wobble\"", "4294967296"})
        EXPECT_TRUE(unknown(text)) << text;
    // The first two are known values; the others are not of a form that an enumeration can take,
    // which is a mistake and not an unknown value.
    for (const std::string_view text : {"0", "\"InQuad\"", "1.5", "null", "[]"})
        EXPECT_FALSE(unknown(text)) << text;
}

TEST(ContentDeathTest, ABrokenFileEndsTheProgramNamingFileAndField) {
    const TemporaryDirectory folder;
    std::ofstream{folder.path / "Plan.json"} << R"({"title": 3})";
    // The read runs in a child process, so its exit code and error output can be checked while the
    // test program lives on.
    EXPECT_EXIT(Content::Read<Plan>(folder.path / "Plan.json"), testing::ExitedWithCode(1),
                "Plan.json: title: expected");
}

} // namespace
} // namespace ironhold
