/*
 * Describes each explosive as a row of a table and registers two templates for it: the networked
 * one for the world and a bare one for its picture. Both start with BuildExplosive, which adds the
 * class, the stats and the model. BuildWorldExplosive then adds physics, sound, light, trail and
 * blast, and last the parts that only one class needs. The blast builders serve both as a bomb's
 * explosion and as the kinds that PrepareBlasts makes ahead.
 */
#include "characters/explosives/ExplosiveTemplates.h"

#include "characters/explosives/NailBomb.h"
#include "characters/explosives/ProximityExplosive.h"
#include "characters/items/ItemBuilding.h"
#include "characters/weapons/BaseBullet.h"
#include "core/audio/AudioEvent.h"
#include "engine/camera/Impulse.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/model/Model.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Assets.h"
#include "items/inventory/InventoryItem.h"

namespace ironhold {
namespace {

constexpr float warningLightRange = 2.2f;
constexpr float warningLightIntensity = 1.6f;
constexpr float trailSeconds = 0.45f;
constexpr float trailWidth = 0.2f;
/// A thrown bomb stops near where it lands, about nine metres away and still in the picture.
constexpr float airDamping = 0.35f;
constexpr float bounciness = 0.15f;
constexpr float rollingDamping = 30;

constexpr ImpulseShape blastImpulse{.amplitude = 0.5f, .seconds = 0.6f};
constexpr float mineReach = 2;

void BuildBlast(Object& object) {
    object.name = "Blast";
    AddEffects(object,
               {"blastScorch", "blastRing", "blastSmoke", "blastFire", "blastDebris", "blastFlash", "blastWord"});
}

void BuildSmallBlast(Object& object) {
    object.name = "Blast";
    AddEffects(object, {"blastScorch", "blastPuff", "blastDebris", "blastFlash", "blastWord"});
}

// Only for a row whose add function makes a NailBomb, since the cast below is unchecked.
void AddNails(Explosive& explosive) {
    // A child of its own, because ProjectileExplosion resets its object's rotation before it
    // throws, and that should not turn the bomb.
    Object& object = explosive.GetObject().CreateChild("Nails");
    ProjectileExplosion& projectiles = object.Add<ProjectileExplosion>();
    projectiles.projectileParticles = object.Add<ParticleSystem>("bombNails");
    projectiles.projectileParticles->collisionLayers = shotLayers;
    static_cast<NailBomb&>(explosive).projectiles = projectiles;
}

// Only for a row whose class derives from ProximityExplosive, as PipeBomb does; the cast is
// unchecked.
void AddProximityFuse(Explosive& explosive) {
    auto& mine = static_cast<ProximityExplosive&>(explosive);
    Object& object = mine.GetObject();
    // Sits on the mine's own object, and OnContactEnter compares the touched collider with it, so
    // that a touch of the mine's other colliders does not count.
    mine.triggerVolume = object.Add<SphereCollider>(mineReach).AsTrigger();
    // Trigger enables it. Until then the mine is a pickup that people may walk up to.
    mine.triggerVolume->SetEnabled(false);
    mine.triggeredParticle = object.Add<ParticleSystem>("minePulse");
    mine.proximityNetwork = object.Add<ProximityExplosiveNetwork>();
    // The two refer to each other: the mine sends its command through the network component, which
    // calls back into the mine on each peer.
    mine.proximityNetwork->explosive = mine;
}

struct ExplosiveDesign {
    // Also the key for the stats, the model and both catalogue entries, so it must match all of
    // them and be unique in the table.
    const char* prefabName;
    // Adds the row's class to the object and returns it as the base, so the code below need not
    // know which one it is.
    Explosive& (*add)(Object&);
    GroundPose onGround;
    void (*buildBlast)(Object&);
    const char* sound;
    /// What its class needs beyond the base's parts; may be null.
    void (*addOwnParts)(Explosive&);
};

constexpr GroundPose ball{.scale = 1.9f, .rolls = true};
constexpr GroundPose lyingPipe{.scale = 1.9f, .rotation = {-90, 90, 0}};

// The class in the second column and the function in the last must fit together: AddNails with
// NailBomb, AddProximityFuse with a mine.
constexpr std::array explosiveDesigns{
    ExplosiveDesign{"Grenade", AddAs<Explosive, Grenade>, ball, BuildBlast, "Audio/Explosion", nullptr},
    ExplosiveDesign{"NailBomb", AddAs<Explosive, NailBomb>, ball, BuildSmallBlast, "Audio/NailBombExplosion", AddNails},
    ExplosiveDesign{"PipeBomb", AddAs<Explosive, PipeBomb>, lyingPipe, BuildBlast, "Audio/PipeBombExplosion",
                    AddProximityFuse},
};

Explosive& BuildExplosive(Object& object, const ExplosiveDesign& design) {
    object.name = design.prefabName;
    Explosive& explosive = design.add(object);
    explosive.explosiveStats = ItemTuning::Stats<ExplosiveStats>(design.prefabName);
    explosive.model = object.CreateChild("Model");
    explosive.model->Add<MeshRenderer>(ItemModel(design.prefabName).Merged());
    return explosive;
}

// The own parts come last, when the explosive and its common parts are in place.
void BuildWorldExplosive(Object& object, const ExplosiveDesign& design) {
    Explosive& explosive = BuildExplosive(object, design);
    RigidBody& body = BuildPickup(explosive, design.onGround);
    body.damping = airDamping;
    body.bounciness = bounciness;
    body.angularDamping = rollingDamping;

    // ShowBlast looks up its pool by this template, so it has to be one that PrepareBlasts fills,
    // or each blast is made during the fight. Grenades and pipe bombs use the same one and so
    // share a pool.
    explosive.explosion = design.buildBlast;
    explosive.audioSource = object.Add<AudioSource>();
    explosive.explosionAudio = Assets::Find<const AudioEvent>(design.sound);
    explosive.impulseSource = object.Add<ImpulseSource>();
    explosive.impulseSource->shape = blastImpulse;
    explosive.pointLight = object.Add<PointLight>(Explosive::warningColor, warningLightRange, warningLightIntensity);

    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = trailSeconds;
    trail.startWidth = trailWidth;
    trail.startColor = Explosive::warningColor;
    explosive.throwTrail = trail;

    if (design.addOwnParts)
        design.addOwnParts(explosive);
}

} // namespace

void RegisterExplosiveTemplates(Catalogue& catalogue) {
    for (const ExplosiveDesign& design : explosiveDesigns) {
        // Capturing the row by reference is fine because the table has static storage and outlives
        // the catalogue's use of it. A local table would leave the reference dangling.
        catalogue.AddTemplate(ItemKeys::Networked(design.prefabName),
                              [&design](Object& object) { BuildWorldExplosive(object, design); });
        catalogue.AddTemplate(ItemKeys::Picture(design.prefabName), [&design](Object& object) {
            BuildExplosive(object, design);
            PoseForPicture(object, PictureView::ThreeQuarter);
        });
    }
}

void PrepareBlasts() {
    // Bombs are fewer than shots: a blast plays for five seconds, and more than four at once is rare.
    constexpr int blastsOfEachKind = 4;
    Explosive::PrepareBlasts(BuildBlast, blastsOfEachKind);
    Explosive::PrepareBlasts(BuildSmallBlast, blastsOfEachKind);
}

} // namespace ironhold
