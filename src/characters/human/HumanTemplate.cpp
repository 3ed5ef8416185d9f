// What every character is made of.

#include "characters/human/Human.h"

#include "characters/body/AllegianceMark.h"
#include "characters/body/Blood.h"
#include "characters/body/ExecutionWords.h"
#include "characters/body/HumanAnimations.h"
#include "characters/human/HumanBodySize.h"
#include "core/audio/AudioEvent.h"
#include "core/util/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/base/Content.h"
#include "engine/net/NetworkAnimator.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/render/Highlight.h"
#include "engine/scene/Assets.h"

namespace ironhold {
namespace {

/// How far a character reaches for things, from about knee height.
constexpr float reachRadius = 1.1f;
// With reachRadius 1.1 the sphere spans heights from -0.6 to 1.6, so things lying on the ground
// are within reach.
constexpr Vec3 reachCenter{0, 0.5f, 0};

// Around lockOnCenter this spans heights from 0.5 to 2.5 above the character's origin.
constexpr float lockOnRadius = 1;
constexpr Vec3 lockOnCenter{0, 1.5f, 0};

constexpr HighlightProfile lockOnHighlight{.color = Color::Hex(0xFF3B30), .width = 4, .glow = 0.12f};

// Gives the character the one source that its sounds are played through, and looks up each event
// under the Audio folder, so "Pickup" is found as "Audio/Pickup".
void AddSounds(Human& human) {
    human.audioSource = human.GetObject().Add<AudioSource>();
    const auto sound = [](const std::string& name) { return Assets::Find<const AudioEvent>("Audio/" + name); };
    human.pickupAudio = sound("Pickup");
    human.equippedGunAudio = sound("EquippedGun");
    human.holsteredGunAudio = sound("HolsteredGun");
    human.equippedArmorAudio = sound("EquippedArmor");
    human.hitAudio = sound("Hit");
    human.hitWithArmorAudio = sound("HitWithArmor");
    human.healAudio = sound("Heal");
    human.executeAudio = sound("Execute");
    human.fallAudio = sound("Fall");
    human.throwAudio = sound("Throw");
    human.lootAudio = sound("Loot");
}

} // namespace

// Only the tuning, animator and sounds, with no collider or network identity. The library is
// static, so it is constructed on the first call and serves every later one.
void BuildFigure(Human& human, std::string_view tuning) {
    static ContentLibrary<HumanData> library{"tuning/humans"};
    human.humanData = *library.Get(tuning);
    human.animator = HumanAnimations::AddAnimator(human.GetObject());
    AddSounds(human);
}

// Adds what a character needs in a match on top of BuildFigure, which has to run first: the lines
// below dereference the audio source and the animator that it sets.
void BuildHuman(Human& human, std::string_view tuning) {
    Object& object = human.GetObject();
    object.SetLayer(LayerMasks::humansLayer);
    BuildFigure(human, tuning);
    human.audioSource->spatialBlend = 1;

    object.Add<NetworkIdentity>();
    object.Add<NetworkTransform>();
    human.networkAnimator = object.Add<NetworkAnimator>(*human.animator);

    human.characterController = object.Add<CharacterCollider>(humanBodyRadius, humanBodyHeight);
    // A character hears only of what its reach touches.
    human.characterController->SetReportsContacts(false);
    human.triggerCollider = object.Add<SphereCollider>(reachRadius, reachCenter).AsTrigger();
    // A layer belongs to a whole object, so the lock-on sphere needs a child of its own to be on
    // targetLayer while the body stays on humansLayer.
    Object& lockOn = object.CreateChild("LockOnTarget");
    lockOn.SetLayer(LayerMasks::targetLayer);
    human.lockOnTargetCollider = lockOn.Add<SphereCollider>(lockOnRadius, lockOnCenter).AsTrigger();

    object.Add<AllegianceMark>(human);
    human.blood = AddBlood(object);
    human.executionWords = AddExecutionWords(object);
}

void RegisterHumanAssets(Catalogue& catalogue) {
    // Registers a function that builds the profile, under the name by which it can be looked up.
    catalogue.AddAsset<const HighlightProfile>(
        "Assets/HumanHighlight", [] { return std::make_shared<const HighlightProfile>(lockOnHighlight); });
}

} // namespace ironhold
