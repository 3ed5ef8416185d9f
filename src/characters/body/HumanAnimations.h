/*
 * Gathers the parameter, layer and event identifiers through which the code drives the human
 * animator, and declares the function that adds it to a character. The identifiers have to agree
 * with the animator's data file, and the compiler cannot check that they do. Parameters and events
 * share one type, so it will not notice one passed in place of the other either; the namespaces
 * are what keeps them apart.
 */
#pragma once

#include "engine/animation/AnimatorId.h"

namespace ironhold {

// Declaring these is enough for a function that only takes and returns references. Code that uses
// the animator has to include its header.
class Animator;
class Object;

/// The names that the code shares with content/animation/animators/Human.json.
namespace HumanAnimations {

/// Of the rig and of the animator.
constexpr std::string_view assetName = "Human";

namespace Params {
constexpr AnimatorId Horizontal{"Horizontal"};
constexpr AnimatorId Vertical{"Vertical"};
constexpr AnimatorId MovementMagnitude{"MovementMagnitude"};
constexpr AnimatorId PickupItem{"PickupItem"};
constexpr AnimatorId RifleEquipped{"RifleEquipped"};
// AddAnimator spells this name and EquippingHandgun again as plain text for its trigger resets, so
// a rename has to reach there as well.
constexpr AnimatorId EquippingRifle{"EquippingRifle"};
constexpr AnimatorId HandgunEquipped{"HandgunEquipped"};
constexpr AnimatorId EquippingHandgun{"EquippingHandgun"};
constexpr AnimatorId RiflesSwitched{"RiflesSwitched"};
constexpr AnimatorId RifleToHandgun{"RifleToHandgun"};
constexpr AnimatorId HandgunToRifle{"HandgunToRifle"};
constexpr AnimatorId Reloading{"Reloading"};
constexpr AnimatorId Shoot{"Shoot"};
constexpr AnimatorId GrenadeThrow{"GrenadeThrow"};
constexpr AnimatorId Crafting{"Crafting"};
constexpr AnimatorId LootStart{"LootStart"};
constexpr AnimatorId LootEnd{"LootEnd"};
constexpr AnimatorId Bandage{"Bandage"};
constexpr AnimatorId FirstAid{"FirstAid"};
constexpr AnimatorId MedKit{"MedKit"};
constexpr AnimatorId Berserk{"Berserk"};
constexpr AnimatorId Stealth{"Stealth"};
constexpr AnimatorId DeadEye{"DeadEye"};
constexpr AnimatorId IsHitBullet{"IsHitBullet"};
constexpr AnimatorId IsHitExplosion{"IsHitExplosion"};
constexpr AnimatorId OnDeath{"OnDeath"};
constexpr AnimatorId IsDead{"IsDead"};
constexpr AnimatorId OnDowned{"OnDowned"};
constexpr AnimatorId OnDownedExplosion{"OnDownedExplosion"};
constexpr AnimatorId OnRevived{"OnRevived"};
constexpr AnimatorId OnExecute{"OnExecute"};
constexpr AnimatorId OnExecuted{"OnExecuted"};
constexpr AnimatorId SpeedScale{"SpeedScale"};
constexpr AnimatorId ColonistDeath{"ColonistDeath"};
constexpr AnimatorId ColonistDeath2{"ColonistDeath2"};
constexpr AnimatorId ColonistDeath3{"ColonistDeath3"};
} // namespace Params

namespace Layers {
// Layers are addressed by number and not by name. If one were inserted after Base, WeaponHandling
// would have to become 2 and the later ones move up too, or AddAnimator would look for the drawing
// and holstering states on the wrong layer.
constexpr int Base = 0;
constexpr int WeaponHandling = 1;
constexpr int Reloading = 2;
constexpr int Consumables = 3;
constexpr int Shooting = 4;
constexpr int Grenade = 5;
} // namespace Layers

namespace Events {
constexpr AnimatorId WeaponInHand{"WeaponInHand"};
constexpr AnimatorId WeaponInHolster{"WeaponInHolster"};
constexpr AnimatorId GrenadeInHand{"GrenadeInHand"};
} // namespace Events

/// Gives a character its animator, with the behaviours that its states carry.
Animator& AddAnimator(Object& character);

} // namespace HumanAnimations
} // namespace ironhold
