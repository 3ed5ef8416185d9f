/*
 * Plays the colony's tutorials one step at a time until the saved index reaches `tutorialCount`.
 * For each step, `PlayStep` looks every frame at what the step points to: it taps a control, or
 * leaves a place in the world to `ActInTheOpen`, which walks, aims, shoots or interacts for that
 * one frame. A step that is still current after 60 seconds is reported as a failure.
 */
#include "playtest/Tutorials.h"

#include "characters/player/Player.h"
#include "characters/weapons/Gun.h"
#include "colony/tutorial/TutorialData.h"
#include "colony/tutorial/TutorialHint.h"
#include "colony/tutorial/TutorialManager.h"
#include "colony/tutorial/TutorialStep.h"
#include "core/startup/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "playtest/Hub.h"
#include "playtest/Wayfinder.h"
#include "screens/tables/Table.h"
#include "screens/tables/TableUI.h"

namespace ironhold {
namespace {

constexpr float stepSeconds = 60;
constexpr float firingMetres = 9;
constexpr float aimToleranceDegrees = 2;
constexpr Seconds betweenShots{0.35f};

/// One frame of a step that is played out in the open.
void ActInTheOpen(Bot& bot, Wayfinder& wayfinder, const TutorialStep& step, const Player& player) {
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    const std::string& name = step.GetName();
    // These two steps are told by name and handled before the place is looked up, as they need
    // none.
    if (name == "MoveStep")
        return bot.thumbs.Walk(player.GetObject().Forward());
    // The player's right moves along with the turn, so the turning never settles while the step
    // lasts.
    if (name == "LookStep")
        return bot.thumbs.Face(player.GetObject().Right());

    const Object* place = step.PointedPlace();
    if (!place)
        return;
    const Vec3 toPlace = Flat(place->Position() - player.Position());
    const Human* raider = place->Get<Human>();
    // Close to a raider who is still up, it turns until the game has a target or the aim is within
    // 2 degrees, and only then fires, or reloads if the magazine is empty.
    if (raider && !raider->IsIncapacitated() && glm::length(toPlace) < firingMetres) {
        if (!player.target && Angle(player.GetObject().Forward(), toPlace) > aimToleranceDegrees)
            bot.thumbs.Face(toPlace);
        else
            bot.thumbs.Tap(player.equippedGun->magazine->HasAmmo() ? hud.fireButton->GetObject() : hud.GetReloadObj());
    } else if (player.executionTarget) {
        bot.thumbs.Tap(*hud.interactUI->executeUI);
    } else if (player.nearbyLoot && !raider) {
        bot.thumbs.Tap(*hud.interactUI->lootUI);
    } else if (player.nearbyTable && name.starts_with("Open")) {
        bot.thumbs.Tap(*hud.interactUI->craftUI);
    } else {
        // Nothing to use is in reach yet, so it walks on towards the place, facing the way it
        // goes.
        const Vec3 direction = wayfinder.Direction(player.Position(), place->Position());
        bot.thumbs.Walk(direction);
        bot.thumbs.Face(direction);
    }
}

Script PlayStep(Bot& bot, Ref<TutorialStep> step) {
    const std::string name = step->GetName();
    // The reference is tested first, because the step may be gone by the time a wait ends.
    const auto isCurrent = [&] { return step && TutorialManager::CurrentStep() == step.Get(); };
    co_await bot.LookAt("tutorial " + name);
    // A step that says something new once its control is used is looked at again, as a hint under its new heading.
    std::string heading = step->hint ? step->hint->GetText().heading : "";

    Wayfinder wayfinder{bot.random};
    for (const double end = Time::Now() + stepSeconds; isCurrent();) {
        if (Time::Now() > end)
            bot.Fail(fmt::format("Stalled in the tutorial step \"{}\"", name));
        if (step->hint && step->hint->GetText().heading != heading) {
            heading = step->hint->GetText().heading;
            // Looking takes time, so `continue` makes the loop check that the step is still
            // current before using it again.
            co_await bot.LookAt(fmt::format("hint {} {}", name, heading));
            continue;
        }
        const Object* control = step->PointedControl();
        if (control && World::Find<TableUI>()) {
            co_await bot.TapIfPossible(*control);
        } else if (const Player* player = TakeControls(bot); player && control && !step->PointedPlace()) {
            // Holds off during a weapon change or with a full magazine. Without a gun, the control
            // is still tapped.
            if (!player->equipping && !(player->equippedGun && player->equippedGun->magazine->IsFull()))
                co_await bot.TapIfPossible(*control);
        } else if (player) {
            ActInTheOpen(bot, wayfinder, *step, *player);
            // Only a tap brings the longer wait; walking and turning must be asked for again in
            // the next frame.
            if (bot.thumbs.IsTapping())
                co_await betweenShots;
        }
        co_await NextFrame{};
    }
}

} // namespace

Script PlayTutorials(Bot& bot) {
    co_await bot.WaitFor("the colony", [] { return Bot::InScene(Scenes::colonyScene) && Player::Local(); });
    const auto isDone = [] { return TutorialData::Live().tutorialIndex >= tutorialCount; };
    while (!isDone()) {
        co_await bot.WaitFor("the next tutorial", [&] {
            TakeControls(bot);
            // After the last tutorial no step follows, so being done must end the wait as well.
            return TutorialManager::CurrentStep() || isDone();
        });
        if (!isDone())
            co_await PlayStep(bot, TutorialManager::CurrentStep());
    }
}

} // namespace ironhold
