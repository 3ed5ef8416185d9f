/*
 * Runs the revive prompt inside a simulated app and checks how it answers. Show hands it two
 * callbacks that append true or false to a shared vector, then the tests step time and tap.
 * Comparing the whole vector catches a wrong answer as well as a second one.
 */
#include "engine/ui/Control.h"
#include "raid/prompts/RevivePromptUI.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RevivePrompt : public testing::Test {
protected:
    void Show() {
        app.StepFrames(2);
        EXPECT_THAT(ScreenTexts(), IsEmpty());
        RevivePromptUI::Instance()->ShowPrompt({&app.owner, [this] { answers.push_back(true); }},
                                               {&app.owner, [this] { answers.push_back(false); }});
    }

    GameApp app;
    RevivePromptUI& prompt = RevivePromptUI::Build(Object::Create("Hud"));
    std::vector<bool> answers;
};

TEST_F(RevivePrompt, RefusesAtOnceWithoutAnAd) {
    Config::Get().ads = Config::AdSupply::None;
    Show();
    // No frame runs between ShowPrompt and this check, so the refusal has to come from within the
    // call.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(ScreenTexts(), IsEmpty());
}

TEST_F(RevivePrompt, RefusesAfterNineSecondsWithoutAnAnswer) {
    Show();
    app.StepSeconds(1.1f);
    EXPECT_THAT(ScreenTexts(), Contains("7s"));
    app.StepSeconds(7.8f);
    EXPECT_THAT(answers, IsEmpty());
    // About 1.1 + 7.8 = 8.9 seconds have passed without an answer; this step makes it 9.2.
    app.StepSeconds(0.3f);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(ScreenTexts(), IsEmpty());
}

TEST_F(RevivePrompt, AnAdThatOutlastsTheCountdownStillRevives) {
    Show();
    app.StepSeconds(8);
    Tap(app, *prompt.reviveButton);
    // 15 seconds in total, well past the nine that would refuse without a tap.
    app.StepSeconds(7);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(app.CountEvents("ad_start"), 1);
    EXPECT_EQ(app.CountEvents("ad_complete"), 1);
}

TEST_F(RevivePrompt, ASkippedAdDoesNot) {
    Show();
    Tap(app, *prompt.reviveButton);
    app.StepFrames(5);
    TapText(app, "Skip");
    // Long enough for a countdown left running to add a second refusal.
    app.StepSeconds(10);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(app.CountEvents("ad_skip"), 1);
}

} // namespace
} // namespace ironhold
