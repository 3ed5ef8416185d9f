#pragma once

#include "colony/Hub.h"
#include "colony/tutorial/TutorialManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "screens/tables/TableUI.h"

#include <functional>

namespace ironhold {

/// Does what the tutorials ask, by touch alone, knowing only a step's name and what it points at.
class Pupil {
public:
    explicit Pupil(TestApp& app) : app(app) {}

    /// Runs as each step becomes current.
    std::function<void(TutorialStep&)> onStep;
    /// Asked each frame before the pupil acts on the current step. True when it has acted in the pupil's place.
    std::function<bool(TutorialStep&)> actFirst;

    static std::string StepName() {
        const TutorialStep* step = TutorialManager::CurrentStep();
        return step ? step->GetName() : "";
    }

    /// False when that step has not come in time. No name stands for the end of the tutorials.
    [[nodiscard]] bool PlayUntil(std::string_view stepName = {}) {
        for (const double end = Time::Now() + patienceSeconds; Time::Now() < end; app.StepFrames()) {
            if (TutorialStep* step = TutorialManager::CurrentStep(); step && seen != step) {
                seen = step;
                if (onStep)
                    onStep(*step);
            }
            if (stepName.empty() ? !TutorialManager::Registered() : StepName() == stepName)
                return true;
            if (seen && seen == TutorialManager::CurrentStep() && !(actFirst && actFirst(*seen)))
                Act(*seen);
        }
        return false;
    }

    /// Degrees to the right.
    void Turn(float degrees) {
        const Vec2 from = ScreenPoint({0.7f, 0.55f});
        Swipe(app, from, from + Vec2{std::clamp(degrees, -30.0f, 30.0f) * pixelsPerDegree, 0}, 4);
    }

    void WalkToward(Vec3 goal) {
        const std::vector<Vec3> path = NavMesh::FindPath(Player::Local()->Position(), goal, 2);
        const auto next = std::ranges::find_if(path, [](Vec3 corner) { return glm::length(ToLocal(corner)) > 0.5f; });
        const Vec3 way = Normalized(ToLocal(next == path.end() ? goal : *next));
        Walk({way.x, way.z});
    }

    /// As a player does who can see it, without a path around what is in the way.
    void WalkStraightAt(Vec3 goal) {
        const Vec3 way = Normalized(ToLocal(goal));
        Walk({way.x, way.z});
    }

private:
    static constexpr double patienceSeconds = 240;
    static constexpr float pixelsPerDegree = 3;

    static Vec2 ScreenPoint(Vec2 fraction) { return fraction * Vec2{Display::Size()}; }

    static Object& FireButton() { return PlayerUIManager::Instance()->fireButton->GetObject(); }

    void Act(const TutorialStep& step) {
        const std::string& name = step.GetName();
        const Object* control = step.PointedControl();
        // The gun is drawn and loaded without haste, and fired only once it is aimed.
        if (control && control != &FireButton() && TryTap(app, *control))
            app.StepSeconds(World::Find<TableUI>() ? 0 : 1.5f);
        else if (name == "MoveStep")
            Walk({-1, 0});
        else if (name == "LookStep")
            Turn(30);
        else if (name == "AimAtRaider" || name == "FireAtRaider")
            Shoot(step);
        else if (step.PointedPlace())
            WalkToward(step.PointedPlace()->Position());
    }

    void Shoot(const TutorialStep& step) {
        if (!step.PointedPlace())
            return;
        const Vec3 raider = step.PointedPlace()->Position();
        const Vec3 way = ToLocal(raider);
        const float degrees = glm::degrees(std::atan2(way.x, way.z));
        if (std::abs(degrees) > 3 && !Player::Local()->target)
            Turn(degrees);
        else if (glm::length(way) > 6)
            WalkToward(raider);
        else if (TryTap(app, FireButton()))
            app.StepSeconds(0.4f);
    }

    static Vec3 ToLocal(Vec3 point) {
        return Player::Local()->GetObject().ToLocalDirection(point - Player::Local()->Position());
    }

    void Walk(Vec2 direction) {
        const Vec2 from = ScreenPoint({0.2f, 0.4f});
        const Vec2 to = from + direction * 90.0f;
        Input::Inject(TouchEvent{0, PointerPhase::Down, from});
        Input::Inject(TouchEvent{0, PointerPhase::Move, to});
        app.StepFrames(8);
        Input::Inject(TouchEvent{0, PointerPhase::Up, to});
    }

    TestApp& app;
    Ref<TutorialStep> seen;
};

} // namespace ironhold
