/*
 * Plays a raid by telling the bot's thumbs where to walk, where to face and what to tap. `Play`
 * decides afresh at each call: it looks for an enemy, chooses something to fetch, and then either
 * fights or runs the errand. What lasts between calls is the enemy, the errand, the wish to leave
 * and the times at which the next look, choice or press is due. Healing, changing guns and
 * reloading come before shooting and before turning to walk. The style leaves out some of these
 * steps.
 */
#include "playtest/Fighter.h"

#include "ai/AIHuman.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/items/Armor.h"
#include "characters/player/Player.h"
#include "characters/weapons/BaseBullet.h"
#include "characters/weapons/Gun.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/bar/ItemUI.h"
#include "hud/bar/WeaponUISlot.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "raid/match/NetworkMatchManager.h"

#include <algorithm>

namespace ironhold {
namespace {

struct Span {
    float min;
    float max;

    float Draw(RandomStream& random) const { return random.Range(min, max); }
};

// A beginner's eyes and hands
constexpr float lookSeconds = 0.15f;
constexpr float sightMetres = 15;
constexpr float halfViewDegrees = 45;
/// Anyone nearer is heard, and so is anyone who shoots at the player.
constexpr float earshotMetres = 4;
constexpr Vec3 chestHeight{0, 1.3f, 0};
constexpr Span reactionSeconds{0.45f, 0.9f};
/// It gives up on an enemy who has been out of sight for this long.
constexpr float memorySeconds = 1;
constexpr Span secondsPerShot{0.3f, 0.45f};
constexpr Span secondsPerButton{0.7f, 1};
constexpr Span aimErrorDegrees{-5, 5};
/// Without a lock it fires once it is this near to where it believes the enemy to be.
constexpr float aimToleranceDegrees = 3;
constexpr Span strafeSeconds{0.8f, 2};
constexpr float strafeSpeed = 0.7f;
constexpr float closeInMetres = 12;
constexpr Span throwMetres{7, 11};
constexpr float throwChance = 0.1f;

// Its judgement. Health is a share of the most that it can have.
constexpr float healBelow = 0.6f;
constexpr float specialBelow = 0.4f;
// Lower than `healBelow`, so that it heals first if it can: at 0.5 it uses a consumable, and at
// 0.4 it leaves if it has none.
constexpr float leaveBelow = 0.45f;
/// Out of a fight it changes a magazine that is emptier than this.
constexpr float topUpBelow = 0.5f;
constexpr int fewestContainers = 5;
// The constructor adds one to this because `Range` leaves out its upper end, so the draw gives 5
// to 9.
constexpr int mostContainers = 9;
constexpr float choiceSeconds = 0.5f;
constexpr float errandSeconds = 30;
/// How far it goes for a crate, and for something that it only takes in passing.
constexpr float searchMetres = 45;
constexpr float detourMetres = 9;
/// What the way to the exit is reckoned to take, fights included.
constexpr float homewardSpeed = 2;
constexpr float spareSeconds = 40;

float HealthShare(const Human& human) {
    return static_cast<float>(human.stats.health) / static_cast<float>(human.stats.maxHealth);
}

float Distance(const Human& human, const Object& object) {
    return glm::length(Flat(object.Position() - human.Position()));
}

bool IsFoe(const Player& player, const Human& other) {
    return !other.isPlayer && &other != player.companion.Get();
}

/// The first in holster order that can still fire, which puts long guns before the handgun.
Holsters BestHolster(const Player& player) {
    // An empty gun still counts while the player has ammo of its type. None means that nothing can
    // fire, which keeps the player out of ordinary fights and is a reason to leave.
    for (const Holsters holster : gunHolsters)
        if (const Gun* gun = player.holsteredGuns.GetGunForHolster(holster))
            if (gun->magazine->HasAmmo() || player.HasAmmoForType(gun->gunStats->ammoType))
                return holster;
    return Holsters::None;
}

const Object& SlotOf(Holsters holster) {
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    for (const Ref<WeaponUISlot>& slot : {hud.secondaryWeapon, hud.tertiaryWeapon})
        if (slot->holster == holster)
            return slot->backgroundImage->GetObject();
    return hud.primaryWeapon->backgroundImage->GetObject();
}

bool Wants(const Player& player, const Item& item) {
    const Object& object = item.GetObject();
    if (object.Parent())
        return false;
    if (const Gun* gun = object.Get<Gun>()) {
        const Gun* held = player.holsteredGuns.GetGunForHolster(player.GetGunPickupHolster(*gun));
        return gun->magazine->HasAmmo() && (!held || BestHolster(player) == Holsters::None);
    }
    const Armor* armor = object.Get<Armor>();
    return armor && player.IsValidArmorPickup(*armor);
}

Vec3 ExitPosition() {
    return NetworkMatchManager::Current()->GetExitTransform()->Position();
}

} // namespace

Fighter::Fighter(Bot& bot, RaidStyle style)
    : bot(bot), style(style), wayfinder(bot.random), startTime(Time::Now()),
      containersWanted(bot.random.Range(fewestContainers, mostContainers + 1)) {}

void Fighter::Play(Player& player) {
    if (style == RaidStyle::Exposed) {
        // Walks to the origin and stops within 4 m of it, without fighting, healing or looking
        // around.
        if (glm::length(player.Position()) > earshotMetres)
            WalkTo(player, {});
        return;
    }
    // When `Duel` gives false it has changed the style to Careful, so the same call goes on to the
    // ordinary play below.
    if (style == RaidStyle::Duelling && Duel(player))
        return;
    if (style == RaidStyle::Still) {
        // Stays true once set, so that healing back to full health does not put it to rest again.
        roused = roused || HealthShare(player) < 1;
        if (!roused)
            return;
        LookAround(player);
        if (enemy && Time::Now() >= reactTime && BestHolster(player) != Holsters::None)
            Fight(player);
        return;
    }
    LookAround(player);
    ChooseErrand(player);
    const bool atExit = leaving && player.nearbyExit;
    if (enemy && Time::Now() >= reactTime && !atExit && BestHolster(player) != Holsters::None)
        Fight(player);
    else
        RunErrand(player);
}

bool Fighter::Duel(Player& player) {
    std::vector<Player*> others = World::FindAll<Player>();
    std::erase(others, &player);
    // The duel is over once both have been hurt, or when nobody else is there.
    if (others.empty() || (HealthShare(player) < 1 && HealthShare(*others.front()) < 1)) {
        style = RaidStyle::Careful;
        leaving = true;
        enemy = nullptr;
        return false;
    }
    Player& rival = *others.front();
    enemy = Notices(player, rival) ? &rival : nullptr;
    // Walks until the rival is in sight, and fights until the rival is hurt. From then on it holds
    // its fire until it has been hurt as well.
    if (!enemy)
        WalkTo(player, rival.Position());
    else if (HealthShare(rival) >= 1)
        Fight(player);
    return true;
}

// Fighting

void Fighter::LookAround(const Player& player) {
    const double now = Time::Now();
    if (now < nextLookTime)
        return;
    nextLookTime = now + lookSeconds;

    if (enemy && Notices(player, *enemy))
        seenTime = now;
    // Keeps an enemy lost from sight for up to 1 s, and does not look for another while it has
    // one.
    if (enemy && !enemy->IsIncapacitated() && now - seenTime < memorySeconds)
        return;
    enemy = nullptr;
    std::array<Collider*, 16> buffer;
    const QueryFilter people{player.GetObject().GetPartition(), LayerMasks::humans, Triggers::Ignore};
    for (const Collider* collider : Physics::OverlapSphere(player.Position(), sightMetres, people, buffer)) {
        Human* other = collider->GetObject().Get<Human>();
        if (other && IsFoe(player, *other) && !other->IsIncapacitated() && Notices(player, *other)) {
            enemy = other;
            seenTime = now;
            // Drawn for a newly noticed enemy, so the reaction delay is not repeated while it
            // holds on to the same one.
            reactTime = now + reactionSeconds.Draw(bot.random);
            return;
        }
    }
}

bool Fighter::Notices(const Player& player, const Human& other) const {
    const Vec3 offset = other.Position() - player.Position();
    const bool onScreen =
        PlayerCamera::TopDownCamera() || Angle(player.GetObject().Forward(), offset) < halfViewDegrees;
    const bool heard = glm::length(offset) < earshotMetres || other.target.Get() == &player;
    // Beyond 15 m nobody is noticed, heard or not. The present enemy need not be on screen, so
    // that turning away does not lose it. Outside the top-down view, someone 10 m behind who
    // targets another goes unnoticed, but at 3 m is heard.
    if (glm::length(offset) > sightMetres || !(onScreen || heard || &other == enemy.Get()))
        return false;
    // Humans are taken out of the layers, so that neither of the two, nor anyone between them,
    // counts as cover.
    const QueryFilter cover{player.GetObject().GetPartition(), shotLayers & ~LayerMasks::allHumans, Triggers::Ignore};
    return !Physics::Linecast(player.Position() + chestHeight, other.Position() + chestHeight, cover);
}

void Fighter::Fight(Player& player) {
    const Vec3 toEnemy = Flat(enemy->Position() - player.Position());
    Strafe(player, toEnemy);
    if (TendGear(player))
        return;

    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    const Vec3 aim = AngleAxis(aimError, Axis::up) * toEnemy;
    // Turning comes before shooting unless a target is locked. The aim includes the error, so a
    // shot can go up to 5 + 3 = 8 degrees wide.
    if (!player.target && Angle(player.GetObject().Forward(), aim) > aimToleranceDegrees)
        return bot.thumbs.Face(aim);
    if (Time::Now() < nextPressTime)
        return;

    const float metres = glm::length(toEnemy);
    const bool canThrow = player.HasExplosive() && metres > throwMetres.min && metres < throwMetres.max &&
                          player.GetNextExplosive().explosiveType == ExplosiveType::Throwable;
    if (player.specialAvailable && HealthShare(player) < specialBelow) {
        Press(hud.specialImage->GetObject());
    } else if (canThrow && bot.random.Value() < throwChance) {
        // The chance is drawn at each call that gets this far, not once per fight: over ten of
        // them a throw comes up with 1 - 0.9^10, about 65 percent.
        Press(hud.explosivesUI->backgroundImage->GetObject());
    } else if (bot.thumbs.Tap(hud.fireButton->GetObject())) {
        nextPressTime = Time::Now() + secondsPerShot.Draw(bot.random);
        aimError = aimErrorDegrees.Draw(bot.random);
        bot.Note("fight");
    }
}

void Fighter::Strafe(const Player& player, Vec3 toEnemy) {
    if (Time::Now() >= nextStrafeTime) {
        nextStrafeTime = Time::Now() + strafeSeconds.Draw(bot.random);
        // Gives -1, 0 or 1: one side, standing still, or the other.
        strafeSide = static_cast<float>(bot.random.Range(-1, 2));
    }
    if (style == RaidStyle::Still)
        return;
    if (leaving)
        bot.thumbs.Walk(wayfinder.Direction(player.Position(), ExitPosition()));
    else if (glm::length(toEnemy) > closeInMetres)
        bot.thumbs.Walk(wayfinder.Direction(player.Position(), enemy->Position()));
    else
        bot.thumbs.Walk(glm::cross(Axis::up, Normalized(toEnemy)) * strafeSide * strafeSpeed);
}

bool Fighter::TendGear(const Player& player) {
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    if (player.HasConsumable() && HealthShare(player) < healBelow)
        return Press(hud.consumablesUI->backgroundImage->GetObject());

    const Holsters best = BestHolster(player);
    // Reports true while a gun is being changed, so that the caller holds off aiming and firing.
    if (best == Holsters::None || player.equipping)
        return player.equipping;
    const Gun* gun = player.equippedGun.Get();
    if (!gun || gun->holster != best)
        return Press(SlotOf(best));

    const Magazine& loaded = *gun->magazine;
    const auto isFuller = [&](const SharedMagazine& spare) {
        return spare->ammoType == gun->gunStats->ammoType && spare->ammoCount > loaded.ammoCount;
    };
    // In a fight it reloads an empty magazine only. Out of one, a magazine for 30 is changed below
    // 15. Either way a spare of the same ammo has to hold more.
    const bool isLow =
        !enemy && static_cast<float>(loaded.ammoCount) < static_cast<float>(loaded.capacity) * topUpBelow;
    return (!loaded.HasAmmo() || isLow) && std::ranges::any_of(player.GetAllMagazines(), isFuller) &&
           Press(hud.GetReloadObj());
}

/// Always true: the thumb is on its way to the button, if not on it.
bool Fighter::Press(const Object& button) {
    if (Time::Now() >= nextPressTime && bot.thumbs.Tap(button))
        nextPressTime = Time::Now() + secondsPerButton.Draw(bot.random);
    return true;
}

// Getting about

void Fighter::ChooseErrand(const Player& player) {
    const double now = Time::Now();
    if (now < nextChoiceTime)
        return;
    nextChoiceTime = now + choiceSeconds;
    leaving = leaving || ShouldLeave(player);

    // An errand that took over 30 s goes on the list that `Cost` makes infinite, so it is not
    // chosen again.
    if (errand && now > errandEndTime)
        visited.push_back(errand);
    // Counts errands that are done: a container that is now empty, or another object that is gone.
    // This has to precede the new choice, which overwrites the errand.
    if (const Loot* loot = errand ? errand->Get<Loot>() : nullptr; loot ? !loot->HasLoot(player) : errand.IsStale())
        --containersWanted;

    Object* best = nullptr;
    float lowestCost = infinity;
    const QueryFilter things{player.GetObject().GetPartition(),
                             LayerMasks::loot | LayerMasks::items | LayerMasks::executable};
    for (const Collider* collider : Physics::OverlapSphere(player.Position(), searchMetres, things))
        if (const float cost = Cost(player, collider->GetObject()); cost < lowestCost) {
            lowestCost = cost;
            best = &collider->GetObject();
        }
    // The time limit starts anew only if the choice has changed, so sticking to an errand does not
    // prolong it.
    if (std::exchange(errand, best).Get() != best)
        errandEndTime = now + errandSeconds;
}

bool Fighter::ShouldLeave(const Player& player) const {
    if (style == RaidStyle::Lingering)
        return false;
    // Counted from the making of the Fighter, so that has to happen about when the match starts.
    const double secondsLeft = NetworkMatchManager::Current()->matchTimeSeconds - (Time::Now() - startTime);
    // With 100 m to go, it sets out when less than 100 / 2 + 40 = 90 s are left.
    return containersWanted <= 0 || BestHolster(player) == Holsters::None ||
           (HealthShare(player) < leaveBelow && !player.HasConsumable()) ||
           secondsLeft < Wayfinder::Length(player.Position(), ExitPosition()) / homewardSpeed + spareSeconds;
}

/// Infinite for what is not worth going to. It sticks with its errand unless another is much nearer.
float Fighter::Cost(const Player& player, const Object& object) const {
    if (std::ranges::find(visited, &object, &Ref<Object>::Get) != visited.end())
        return infinity;
    const float metres = Distance(player, object);
    // An errand 20 m away costs 10, so another container has to be nearer than 10 m to replace it.
    const float cost = &object == errand.Get() ? metres / 2 : metres;
    if (const Loot* loot = object.Get<Loot>()) {
        // `cost` is halved for the present errand, so on the way out that container may be up to 9
        // m away, but a new one 4.5 m.
        const bool isSafe = !leaving || (cost < detourMetres / 2 && !enemy && HealthShare(player) > leaveBelow);
        return isSafe && loot->HasLoot(player) ? cost : infinity;
    }
    const Human* human = object.Get<Human>();
    const Item* item = object.Get<Item>();
    const bool wanted = human ? IsFoe(player, *human) && human->IsExecutable() : item && Wants(player, *item);
    // The halving favours bodies and items over containers: a body at 12 m costs 6 and beats a
    // container at 7 m.
    return wanted && cost < (human && !leaving ? sightMetres : detourMetres) ? cost / 2 : infinity;
}

void Fighter::RunErrand(Player& player) {
    if (const Object* prompt = PromptFor(player)) {
        bot.Note(prompt->name + " prompt");
        Press(*prompt);
        return;
    }
    if (errand)
        WalkTo(player, errand->Position());
    else if (!player.nearbyExit)
        WalkTo(player, ExitPosition());
    else
        TendGear(player);
}

/// The prompt on screen that does what it came for, if that is up.
const Object* Fighter::PromptFor(const Player& player) const {
    const InteractUI& prompts = *PlayerUIManager::Instance()->interactUI;
    // Styles other than Careful do not take the exit, even when they stand at it.
    if (player.nearbyExit && style == RaidStyle::Careful && (leaving || !errand))
        return prompts.exitUI.Get();
    if (!errand)
        return nullptr;
    if (player.executionTarget)
        return prompts.executeUI.Get();
    if (player.nearbyLoot && errand->Get<Loot>() && player.nearbyLoot->HasLoot(player))
        return prompts.lootUI.Get();
    const Item* newest = player.nearbyItems.empty() ? nullptr : player.nearbyItems.back().Get();
    return newest && !player.nearbyExit && Wants(player, *newest) ? prompts.pickupUI.Get() : nullptr;
}

void Fighter::WalkTo(const Player& player, Vec3 goal) {
    const Vec3 direction = wayfinder.Direction(player.Position(), goal);
    bot.thumbs.Walk(direction);
    // The exposed style skips `TendGear` altogether. For the others, facing the way they walk
    // gives way to a button that needs pressing.
    if (style == RaidStyle::Exposed || !TendGear(player))
        bot.thumbs.Face(direction);
}

} // namespace ironhold
