/*
 * Plays at random to reach states that a planned script would not. PlayMonkey gets the bot into
 * the colony and then hands over to Monkey::Play, which in each frame either walks on toward a
 * landmark or, when the pause is over, lets Fidget draw one antic by weight. Fingers and keys can
 * stay down from one antic to the next, so gestures overlap. LetGo clears them all, and has to do
 * so before a walk.
 */
#include "playtest/Monkey.h"

#include "characters/player/Player.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/startup/Scenes.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Element.h"
#include "engine/ui/UiSystem.h"
#include "hud/PlayerUIManager.h"
#include "playtest/Hub.h"
#include "playtest/Wayfinder.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "screens/tables/Table.h"

#include <numeric>
#include <set>

namespace ironhold {
namespace {

constexpr float longestPauseSeconds = 0.15f;
constexpr float longestWalkSeconds = 12;
/// The share of runs on an empty folder that begin with the tutorials instead of the ready-made save.
constexpr float newPlayerChance = 0.4f;
constexpr int triesForAControl = 12;

constexpr std::array keys{"w", "a", "s", "d", "q", "e", "r", "t",     "f",        "g",      "c",     "x",
                          "v", "1", "2", "3", "4", "5", "6", "space", "leftCtrl", "escape", "enter", "backspace"};
// Texts that strain a field: markup, format marks, letters of several bytes, a quote with a
// backslash, and too great a length.
constexpr std::array texts{
    "a", " ", "<b>", "{}", "%s", "Žluťoučký", "名前", "\"\\", "A name much too long for any field"};

class Monkey {
public:
    explicit Monkey(Bot& bot) : bot(bot), random(bot.random) {}

    Script Play(float seconds);

private:
    struct Antic {
        int weight;
        void (Monkey::*act)();
    };

    // The items must not be empty, or the remainder would divide by zero. Callers with a list from
    // the world check that first.
    template <class Items>
    auto Any(const Items& items) {
        return items[random.Next() % std::size(items)];
    }

    void Fidget();
    Vec2 AnyPixel() { return Vec2{Display::Size()} * Vec2{random.Value(), random.Value()}; }
    void TapAt(Vec2 pixel);
    void TapAControl();
    void TapAnywhere() { TapAt(AnyPixel()); }
    void WorkAFinger();
    void WorkAKey();
    void WorkTheMouse();
    void Type() { Input::Inject(TextEvent{Any(texts)}); }
    void LetGo();
    void ChooseALandmark();
    void Walk();

    Bot& bot;
    // The bot's own stream and not a copy, so one seed settles both. It is declared before the
    // wayfinder, which is built from it.
    RandomStream& random;
    Wayfinder wayfinder{random};
    std::array<Finger, 3> fingers{Finger{3}, Finger{4}, Finger{5}};
    std::set<std::string> heldKeys;
    Ref<Object> landmark;
    double walkEndTime = 0;
};

// A walk goes before the antics, and holds them off until it arrives, runs out of time or loses
// the controls. unloadedTime is the last time that an antic found no loading screen, so only an
// unbroken stay behind one counts as a stall.
Script Monkey::Play(float seconds) {
    double unloadedTime = Time::Now();
    double nextAnticTime = 0;
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        if (landmark && Time::Now() < walkEndTime && Bot::FreePlayer()) {
            Walk();
        } else if (Time::Now() >= nextAnticTime) {
            nextAnticTime = Time::Now() + random.Range(0.0f, longestPauseSeconds);
            Fidget();
            bot.Note(World::ActiveScene().name);
            if (!World::Find<LoadingScreenUI>())
                unloadedTime = Time::Now();
            else if (Time::Now() - unloadedTime > Bot::patienceSeconds)
                bot.Fail("Stalled behind a loading screen");
        }
        co_await NextFrame{};
    }
}

void Monkey::Fidget() {
    static constexpr std::array<Antic, 8> antics{{{80, &Monkey::TapAControl},
                                                  {20, &Monkey::TapAnywhere},
                                                  {40, &Monkey::WorkAFinger},
                                                  {40, &Monkey::WorkAKey},
                                                  {10, &Monkey::WorkTheMouse},
                                                  {4, &Monkey::Type},
                                                  {2, &Monkey::LetGo},
                                                  {8, &Monkey::ChooseALandmark}}};
    // The weights add up to 204. A roll of 110 falls to 30 after the first antic and to 10 after
    // the second, and the third, with 40, takes it below 0: WorkAFinger.
    const int total = std::transform_reduce(antics.begin(), antics.end(), 0, std::plus{}, std::mem_fn(&Antic::weight));
    int roll = random.Range(0, total);
    for (const Antic& antic : antics)
        if ((roll -= antic.weight) < 0)
            return (this->*antic.act)();
}

void Monkey::TapAt(Vec2 pixel) {
    Finger& finger = fingers.front();
    finger.Press(pixel);
    finger.Lift();
}

// A control counts only if a touch at its centre would reach it, which passes over those that are
// covered. The hit may be on a child, hence the search through the parents. After 12 misses
// nothing is tapped.
void Monkey::TapAControl() {
    const std::vector<Control*> controls = World::FindAll<Control>();
    for (int tries = 0; tries < triesForAControl && !controls.empty(); ++tries) {
        const Control* control = Any(controls);
        const Vec2 pixel = control->GetObject().Get<Element>()->ScreenRect().Center();
        if (const Object* hit = UiSystem::HitTest(pixel); hit && hit->GetInParents<Control>() == control)
            return TapAt(pixel);
    }
}

// A finger that is up goes down. One that is down moves or lifts with equal chance, so drags of
// any length come about.
void Monkey::WorkAFinger() {
    Finger& finger = fingers[random.Next() % fingers.size()];
    if (!finger.IsDown())
        finger.Press(AnyPixel());
    else if (random.Value() < 0.5f)
        finger.MoveTo(AnyPixel());
    else
        finger.Lift();
}

void Monkey::WorkAKey() {
    const std::string key = Any(keys);
    // A key that is still held is let go first, so that the press below is a new one.
    if (heldKeys.erase(key) > 0)
        Input::Inject(KeyEvent{key, false});
    Input::Inject(KeyEvent{key, true});
    if (random.Value() < 0.5f)
        Input::Inject(KeyEvent{key, false});
    else
        heldKeys.insert(key);
}

void Monkey::WorkTheMouse() {
    const Vec2 pixel = AnyPixel();
    Input::Inject(MouseMoveEvent{pixel});
    Input::Inject(WheelEvent{random.Range(-3.0f, 3.0f), pixel});
    for (const bool down : {true, false})
        Input::Inject(MouseButtonEvent{MouseButton::Left, down, pixel});
}

void Monkey::LetGo() {
    for (Finger& finger : fingers)
        finger.Lift();
    heldKeys.clear();
    Input::Inject(ReleaseAllEvent{});
}

// Each table, exit and container is equally likely. What is still held is let go before the walk,
// so that it does not steer against the thumbs.
void Monkey::ChooseALandmark() {
    std::vector<Object*> places;
    const auto add = [&places](const auto& components) {
        for (Component* component : components)
            places.push_back(&component->GetObject());
    };
    add(World::FindAll<Table>());
    add(World::FindAll<Exit>());
    add(World::FindAll<Loot>());
    if (places.empty() || !Bot::FreePlayer() || PlayerUIManager::Instance()->pauseMenu->IsActiveInHierarchy())
        return;
    LetGo();
    landmark = Any(places);
    walkEndTime = Time::Now() + longestWalkSeconds;
}

// Play has checked in this frame that the landmark exists and the player is free. On arrival the
// key is pressed once, and clearing the landmark gives the next frames back to the antics.
void Monkey::Walk() {
    const Player& player = *Player::Local();
    const auto isLandmark = [this](const Component* near) { return near && &near->GetObject() == landmark.Get(); };
    if (isLandmark(player.nearbyTable.Get()) || isLandmark(player.nearbyExit.Get()) ||
        isLandmark(player.nearbyLoot.Get())) {
        for (const bool down : {true, false})
            Input::Inject(KeyEvent{player.nearbyExit ? "space" : "f", down});
        landmark = nullptr;
        return;
    }
    bot.thumbs.Walk(wayfinder.Direction(player.Position(), landmark->Position()));
}

} // namespace

Script PlayMonkey(Bot& bot, float seconds) {
    co_await GetPastStartUp(bot);
    // The chance is drawn only on the screen for a new colony; with a save, StartArmed just
    // settles in.
    if (Bot::InScene(Scenes::createColonyScene) && bot.random.Value() < newPlayerChance) {
        co_await CreateColony(bot);
    } else {
        co_await StartArmed(bot);
    }
    // The monkey is to meet the dialogs itself, so the bot stops answering them until the play is
    // over.
    bot.answersDialogs = false;
    Monkey monkey{bot};
    co_await monkey.Play(seconds);
    bot.answersDialogs = true;
}

} // namespace ironhold
