// What a player is made of.

#include "characters/player/Player.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/PlayerInputHandler.h"
#include "characters/player/ItemHighlighter.h"
#include "core/audio/AudioEvent.h"
#include "engine/camera/Impulse.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Assets.h"

namespace ironhold {
namespace {

constexpr float highlightRadius = 7;

// Builds on the common human and then adds what only a player has. BuildHuman is given the
// component, so Player must be added before it.
void BuildPlayer(Object& root) {
    root.name = "Player";
    auto& player = root.Add<Player>();
    BuildHuman(player, "Player");
    // Spent by a revive: ReviveAdCompleted sets it to zero.
    player.downChance = 1;
    player.berserkAudio = Assets::Find<const AudioEvent>("Audio/Berserk");
    player.stealthAudio = Assets::Find<const AudioEvent>("Audio/Stealth");
    player.impulseSource = root.Add<ImpulseSource>();
    player.playerInput = root.Add<PlayerInputHandler>();
    // The two point at each other: the player finds its input, and the input knows whom to steer.
    player.playerInput->player = player;
    root.Add<NavObstacle>();

    Object& highlighter = root.CreateChild("ItemHighlighter");
    // Sits on a child of its own, so its trigger stays apart from those on the player's root. It
    // starts inactive and does nothing until switched on through itemHighlighter.
    highlighter.Add<SphereCollider>(highlightRadius).AsTrigger();
    highlighter.Add<ItemHighlighter>();
    highlighter.SetActive(false);
    player.itemHighlighter = highlighter;
}

} // namespace

void RegisterPlayer(Catalogue& catalogue) {
    catalogue.AddTemplate(Player::templateKey, BuildPlayer);
    catalogue.AddTemplate(PlayerCamera::templateKey, PlayerCamera::Build);
}

} // namespace ironhold
