/*
 * Plays the current app through touches, with scripts that are coroutines. `Start` sets the
 * script, and `Act` advances it by one step, or advances the interruption that answers a dialog
 * while the script stays where it was. Scripts find controls through UiSystem and press them with
 * the bot's one finger; the thumbs are updated after them. A log error or a stalled wait ends in
 * `Fail`, after which `Act` does nothing more.
 */
#include "playtest/Bot.h"

#include "characters/player/Player.h"
#include "core/menus/LoadingScreenUI.h"
#include "engine/scene/World.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "hud/PlayerUIManager.h"
#include "services/Dialogs.h"

#include <ranges>

namespace ironhold {
namespace {

constexpr Seconds glanceTime{0.7f};
constexpr Seconds pressTime{0.07f};
constexpr Seconds betweenTaps{0.25f};
constexpr float swipeSeconds = 0.25f;
constexpr Seconds swipeRest{0.3f};
/// A swipe starts this share of the window from its middle, and ends as far on the other side.
constexpr float swipeShare = 0.3f;

/// The store logs this as an error, although it is the player's own choice.
constexpr std::string_view cancelledPurchase = "has failed with reason: UserCancelled";

const Object* FindTappableText(std::string_view label) {
    // Goes through the texts from the last, since the frontmost come last. A text that matches but
    // has no tap point is passed over.
    const std::vector<Text*> texts = UiSystem::VisibleTexts();
    for (const Text* text : texts | std::views::reverse)
        if (text->PlainText() == label && UiSystem::FindTapPoint(text->GetObject()))
            return &text->GetObject();
    return nullptr;
}

} // namespace

Bot::Bot(std::uint64_t seed) : random(seed) {
    Log::OnLine().Subscribe(this, [this](const Log::Line& line) {
        if (line.level == Log::Level::Error && !line.text.ends_with(cancelledPurchase))
            Fail("Error in the log: " + line.text);
    });
}

// Running a script

void Bot::Start(Script newScript) {
    // The script that is replaced may have been waiting in the middle of a press, and will not get
    // to its own `Lift`.
    thumbs.LiftBoth();
    finger.Lift();
    script.emplace(std::move(newScript));
}

void Bot::Act() {
    if (!IsPlaying())
        return;
    // Waits until the finger is up, because script and interruption share it: a press in between
    // would break off the tap or swipe under way.
    if (answersDialogs && !interruption && !finger.IsDown() && DialogQueue::Modal().Front())
        interruption.emplace(AnswerDialog());
    // `current` refers to whichever of the two runs, so the reset empties that one. When an
    // interruption ends, the script goes on from its last wait at the next call.
    if (std::optional<Script>& current = interruption ? interruption : script; current->Advance())
        current.reset();
    thumbs.Update();
}

Status Bot::Outcome() const {
    return failure ? Status{Failure{*failure}} : Status{};
}

void Bot::Fail(std::string_view why) {
    if (failure)
        return;
    failure = fmt::format("{} (in \"{}\" at {:.1f} s", why, World::ActiveScene().name, Time::Now());
    if (const Player* player = Player::Local())
        *failure += fmt::format(", with the player at {:.1f}, {:.1f}", player->Position().x, player->Position().z);
    *failure += ")";
}

Script Bot::AnswerDialog() {
    const Dialog& dialog = *DialogQueue::Modal().Front();
    const bool isAd = dialog.seconds > 0;
    // Copied before the first wait, since the dialog may be gone when the script resumes.
    const std::string goAhead = dialog.buttons.back();
    co_await LookAt(dialog.label);
    if (isAd)
        co_await Seconds{DialogQueue::Modal().SecondsLeft() + pressTime.value};
    else
        co_await TapText(goAhead);
}

// For scripts

Player* Bot::FreePlayer() {
    Player* player = Player::Local();
    const PlayerUIManager* hud = PlayerUIManager::Registered();
    return player && !player->IsBusy() && hud && !hud->loadingScreen->GetObject().IsActiveInHierarchy() ? player
                                                                                                        : nullptr;
}

bool Bot::InScene(std::string_view name) {
    return World::ActiveScene().name == name;
}

Script Bot::LookAt(std::string moment) {
    co_await glanceTime;
    Note(moment);
}

Script Bot::WaitFor(std::string what, std::function<bool()> condition, float seconds) {
    // The condition is tested before any wait, so if it holds already no frame passes. After
    // `Fail` the wait below is the last, as `Act` no longer resumes the script.
    for (const double end = Time::Now() + seconds; !condition();) {
        if (Time::Now() > end)
            Fail("Stalled waiting for " + what);
        co_await NextFrame{};
    }
}

Script Bot::Tap(std::string what, std::function<const Object*()> find) {
    for (const double end = Time::Now() + patienceSeconds;;) {
        // Looked up anew at each try, since the control may come and go. With 0.25 s between
        // tries, 30 s allow some 120 of them, fewer if it has to swipe.
        const Object* target = find();
        if (const std::optional<Vec2> pixel = target ? UiSystem::FindTapPoint(*target) : std::nullopt) {
            co_await TapAt(*pixel);
            co_return;
        }
        if (Time::Now() > end)
            Fail(fmt::format("Stalled trying to tap \"{}\"", what));
        if (target && target->IsActiveInHierarchy())
            co_await ScrollToward(target);
        co_await betweenTaps;
    }
}

Script Bot::Tap(Ref<Component> control) {
    return Tap(control->GetObject().name, [control] { return control ? &control->GetObject() : nullptr; });
}

Script Bot::TapText(std::string label) {
    return Tap(label, [label] { return FindTappableText(label); });
}

Script Bot::TapIfPossible(Ref<const Object> control) {
    if (const std::optional<Vec2> pixel = UiSystem::FindTapPoint(*control))
        co_await TapAt(*pixel);
    else if (control->IsActiveInHierarchy())
        co_await ScrollToward(control);
}

Script Bot::TapAt(Vec2 pixel) {
    finger.Press(pixel);
    co_await pressTime;
    finger.Lift();
    co_await betweenTaps;
}

Script Bot::Swipe(Vec2 from, Vec2 to) {
    finger.Press(from);
    for (const double start = Time::Now(); Time::Now() - start < swipeSeconds;) {
        co_await NextFrame{};
        // Goes by the clock, not by frames: 0.125 s in, the finger is halfway. A long frame is
        // clamped to the end, so the last move lands on `to`.
        finger.MoveTo(Lerp(from, to, Clamp01(static_cast<float>(Time::Now() - start) / swipeSeconds)));
    }
    co_await swipeRest;
    finger.Lift();
}

Script Bot::ScrollToward(Ref<const Object> target) {
    const Vec2 place = target->GetInChildren<Element>()->ScreenRect().Center();
    for (const Object* above = target->Parent(); above; above = above->Parent()) {
        const ScrollView* list = above->Get<ScrollView>();
        if (!list || !list->CanScroll())
            continue;
        const Rect window = above->Get<Element>()->ScreenRect();
        const Vec2 axis = list->horizontal ? Vec2{1, 0} : Vec2{0, 1};
        // 0 at the window's middle and 0.5 at its edge. In a window 1000 high, a target 800 above
        // the middle gives 0.8, so the finger goes from 300 above to 300 below and pulls it nearer
        // by up to 600.
        const float offset = glm::dot(place - window.Center(), axis) / glm::dot(window.Size(), axis);
        if (std::abs(offset) < swipeShare)
            continue;
        const Vec2 reach = window.Size() * axis * std::copysign(swipeShare, offset);
        co_await Swipe(window.Center() + reach, window.Center() - reach);
        co_return;
    }
}

} // namespace ironhold
