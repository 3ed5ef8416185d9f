/*
 * Takes a bomb from pickup to blast. Triggering marks it live, lights it up and starts a timer
 * that ends in Explode, which plays the sound, shows the blast, deals the damage and hides the
 * bomb. The object itself despawns a few seconds later. Derived classes can change how it is
 * triggered, what happens when it explodes and whom GetNearby finds.
 */
#include "characters/explosives/Explosive.h"

#include "characters/human/Human.h"
#include "characters/weapons/SparePool.h"
#include "core/audio/AudioEvent.h"
#include "core/util/LayerMasks.h"
#include "engine/camera/Impulse.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"

#include <array>

namespace ironhold {
namespace {

constexpr float earshot = 50;
// Both how long the hidden bomb stays before it despawns, and how long a blast is out before it
// returns to its pool.
constexpr float lingerSeconds = 5;
/// Or the ground would cut the flames off.
constexpr Vec3 blastLift{0, 0.7f, 0};
/// Far more than a match's characters carry, so that a blast reaches every one in it.
constexpr std::size_t maxBlastColliders = 256;

} // namespace

void Explosive::OnCreate() {
    Item::OnCreate();
    // A copy built only for a picture has no audio source, light or trail, hence the checks here
    // and in ShowLive.
    if (audioSource) {
        audioSource->spatialBlend = 1;
        audioSource->maxDistance = earshot;
    }
    ShowLive(false);
}

void Explosive::Trigger(Human* thrower) {
    SetTriggered(thrower);
    StartTimer();
}

// Starts no timer, so that a mine can go live and still wait for somebody to come near.
void Explosive::SetTriggered(Human* thrower) {
    live = true;
    owner = thrower;
    GetObject().SetLayerRecursively(LayerMasks::defaultLayer);
    ShowLive(true);
    SetHightlight(false);
    glint->SetEnabled(false);
    model->Get<MeshRenderer>()->GetMaterial().outlineColor = warningColor;
}

void Explosive::ShowLive(bool shown) {
    if (pointLight)
        pointLight->SetEnabled(shown);
    if (throwTrail)
        throwTrail->SetEnabled(shown);
}

Routine Explosive::ExplosionTimer() {
    co_await Seconds{explosiveStats->triggerTime};
    Explode();
}

void Explosive::Explode() {
    explosionAudio->Play(*audioSource, true);
    if (Graphics::Device())
        ShowBlast();
    HandleDamage();
    impulseSource->GenerateImpulse();
    Vanish();
    // The sound plays from this object's own audio source, so despawning at once would take the
    // source away with it.
    CallLater(lingerSeconds, [this] { Despawn(); });
}

void Explosive::PrepareBlasts(const Template& blast, int count) {
    if (!Graphics::Device())
        return;
    SharedPools<ParticleSystem>::Fill(blast, count);
    // Idle blasts stay inactive until ShowBlast takes one and activates it.
    if (SparePool<ParticleSystem>* pool = SharedPools<ParticleSystem>::For(blast))
        pool->ForEachIdle([](ParticleSystem& each) { each.GetObject().SetActive(false); });
}

void Explosive::ShowBlast() const {
    const Vec3 position = GetObject().Position() + blastLift;
    const Placement placement{.position = position, .partition = GetObject().GetPartition()};
    SparePool<ParticleSystem>* pool = SharedPools<ParticleSystem>::For(explosion);
    // Without a pool for this kind, a blast is made on the spot and destroyed after the same time.
    if (!pool) {
        Instantiate(explosion, placement).DestroyAfter(lingerSeconds);
        return;
    }
    ParticleSystem& blast = pool->Take(explosion, placement);
    Object& object = blast.GetObject();
    // A blast from the pool may still have the place, partition and inactive state of its last
    // use, so all three are set before it plays.
    object.SetPosition(position);
    object.SetPartition(GetObject().GetPartition());
    object.SetActive(true);
    blast.Play();
    pool->Put(blast, Seconds{lingerSeconds});
}

void Explosive::Vanish() {
    model->SetActive(false);
    ShowLive(false);
    GetObject().Get<RigidBody>()->SetEnabled(false);
    GetObject().ForEach<Collider>([](Collider& collider) { collider.SetEnabled(false); });
}

void Explosive::HandleDamage() {
    const int damage = explosiveStats->baseDamage;
    std::array<Collider*, maxBlastColliders> nearby{};
    for (const Collider* collider : GetNearby(GetObject().Position(), nearby)) {
        // Only a collider on a root object counts, so those on a character's child objects add no
        // further hits. Everybody reached takes the full base damage, whatever the distance.
        Human* victim = collider->GetObject().Parent() ? nullptr : collider->GetObject().Get<Human>();
        // Clients run this too when their copy's time is up, but only the server's characters take
        // damage.
        if (!victim || !victim->IsServer())
            continue;
        victim->CmdTakeDamage(damage, {}, DamageType::Explosion, owner ? owner->Identity() : nullptr);
        if (owner)
            owner->CmdGaveDamage(damage);
    }
}

std::span<Collider*> Explosive::GetNearby(Vec3 position, std::span<Collider*> buffer) const {
    return HumansWithin(position, explosiveStats->explosionRadius, buffer);
}

std::span<Collider*> Explosive::HumansWithin(Vec3 position, float radius, std::span<Collider*> buffer) const {
    // Limited to the bomb's own partition, so that a blast does not reach into another one.
    return Physics::OverlapSphere(position, radius,
                                  {GetObject().GetPartition(), LayerMasks::allHumans, Triggers::Ignore}, buffer);
}

} // namespace ironhold
