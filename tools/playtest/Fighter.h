#pragma once

#include "items/records/ItemEnums.h"
#include "playtest/Bot.h"
#include "playtest/Wayfinder.h"

namespace ironhold {

class Human;
class Item;

/// How the bot spends a raid.
enum class RaidStyle {
    Careful,   // Fights whoever it meets, loots a few containers, and leaves in good time or when it is hurt.
    Lingering, // The same, but it never leaves.
    Duelling,  // Online, seeks out the other player, and leaves once each has wounded the other.
    Exposed,   // Walks to the middle of the map and stands there.
    Still      // Stands at its start, and fights back from there once it has been hit.
};

/// Plays a raid frame by frame, about as well as a careful beginner. It sees only what would be on the screen, is slow
/// to react, aims roughly, and cannot turn and fire at once.
class Fighter {
public:
    Fighter(Bot& bot, RaidStyle style);

    /// For each frame in which the player has the controls.
    void Play(Player& player);

private:
    /// Goes on until blood has been drawn on both sides, and is then false.
    bool Duel(Player& player);

    // Fighting
    void LookAround(const Player& player);
    bool Notices(const Player& player, const Human& other) const;
    void Fight(Player& player);
    void Strafe(const Player& player, Vec3 toEnemy);
    /// Heals, draws, reloads or switches guns when that is due. True while it is at that.
    bool TendGear(const Player& player);
    bool Press(const Object& button);

    // Getting about
    void ChooseErrand(const Player& player);
    bool ShouldLeave(const Player& player) const;
    float Cost(const Player& player, const Object& object) const;
    void RunErrand(Player& player);
    const Object* PromptFor(const Player& player) const;
    void WalkTo(const Player& player, Vec3 goal);

    Bot& bot;
    RaidStyle style;
    Wayfinder wayfinder;
    double startTime;
    int containersWanted;

    Ref<Human> enemy;
    double nextLookTime = 0;
    /// When it will have taken in the enemy, and when it last saw that one.
    double reactTime = 0;
    double seenTime = 0;
    double nextPressTime = 0;
    float aimError = 0;
    float strafeSide = 0;
    double nextStrafeTime = 0;

    /// A container, an item or a downed raider. Without one it makes for the exit.
    Ref<Object> errand;
    double errandEndTime = 0;
    double nextChoiceTime = 0;
    /// Those that it has finished with, or given up on.
    std::vector<Ref<Object>> visited;
    bool leaving = false;
    /// Standing still, it fights only once this is set.
    bool roused = false;
};

} // namespace ironhold
