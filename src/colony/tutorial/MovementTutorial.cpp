/*
 * Runs a short lesson: an opening title, walking, turning and a closing title. Each step records a
 * starting state or begins an animation in Init, and CheckConditionMet then tells whether it is
 * done. The walking and turning steps compare the player with that starting state, while the title
 * steps wait for a flag set by a callback.
 */
#include "characters/player/Player.h"
#include "colony/tutorial/TutorialBase.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "hud/PlayerUIManager.h"
#include "items/progression/XPManager.h"

namespace ironhold {
namespace {

class MovementTutorial final : public TutorialBase {
public:
    bool CanStartTutorial() const override { return XPManager::GetLevel() == 0; }
};

class StartStep final : public TutorialStep {
public:
    void Init() override {
        ShowTitle({this, [this] { stepComplete = true; }});
    }
    bool CheckConditionMet() override { return stepComplete; }

private:
    bool stepComplete = false;
};

class MoveStep final : public TutorialStep {
public:
    void Init() override { playerStartPosition = Player::Local()->Position(); }
    bool CheckConditionMet() override {
        // This is the straight line from the start, not the path walked: 3 m out and 2 m back
        // leaves 1, which is not enough.
        return glm::distance(Player::Local()->Position(), playerStartPosition) > metres;
    }

private:
    static constexpr float metres = 2;

    Vec3 playerStartPosition;
};

class LookStep final : public TutorialStep {
public:
    void Init() override { playerStartForward = Forward(); }
    bool CheckConditionMet() override {
        // For unit vectors the dot product is the cosine of the angle between them, which shrinks
        // as the angle grows. The limit is about 0.707, so a turn of 30 degrees (0.866) fails and
        // one of 60 (0.5) passes, to either side.
        return glm::dot(Forward(), playerStartForward) < std::cos(glm::radians(degrees));
    }

private:
    static constexpr float degrees = 45;

    static Vec3 Forward() { return Player::Local()->GetObject().Forward(); }

    Vec3 playerStartForward;
};

class MovementFinishedStep final : public TutorialStep {
public:
    void Init() override {
        PlayerUIManager::FadeText(*titleText, 1, seconds, Ease::OutQuad, {}, delay);
        Tween::Scale(titleText->GetObject(), Vec3{titleScale}, seconds)
            .With(Ease::OutQuad)
            .After(delay)
            .OnComplete({this, &MovementFinishedStep::FadeOut});
    }
    bool CheckConditionMet() override { return finished; }

private:
    static constexpr float delay = 0.2f;
    static constexpr float seconds = 1;
    static constexpr float holdSeconds = 1.6f;
    static constexpr float titleScale = 1.2f;

    // Called once the title has grown, at about 1.2 s. With the hold of 1.6 s and the fade of 1 s,
    // the step lasts about 3.8 s.
    void FadeOut() {
        PlayerUIManager::FadeText(*titleText, 0, seconds, Ease::OutQuad, {this, [this] { finished = true; }},
                                  holdSeconds);
    }

    bool finished = false;
};

} // namespace

TutorialBase& BuildMovementTutorial(Object& object) {
    auto& tutorial = object.Add<MovementTutorial>();
    tutorial.AddStep<StartStep>("StartStep", {"Howdy, boss", "I'm Brannock. Let me show you the ropes."},
                                "Basic Training");
    tutorial.AddStep<MoveStep>(
        "MoveStep", {"Stretch your legs", "Drag on the left half of the screen to walk.", "Use {Movement} to walk."});
    tutorial.AddStep<LookStep>(
        "LookStep", {"Look around", "Drag on the right half of the screen to turn.", "Use {Rotation} to turn."});
    tutorial.AddStep<MovementFinishedStep>("MovementFinishedStep", {}, "Nice Moves!");
    return tutorial;
}

} // namespace ironhold
