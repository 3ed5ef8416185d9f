#include "characters/explosives/ProximityExplosive.h"

#include "core/util/LayerMasks.h"
#include "engine/base/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/net/NetworkServer.h"
#include "engine/physics/Collider.h"

namespace ironhold {
namespace {

constexpr Seconds triggerDelay{0.5f};
constexpr int pulseCount = 3;
constexpr Seconds particleTime{0.5f};

} // namespace

void ProximityExplosive::Trigger(Human* thrower) {
    SetTriggered(thrower);
    // Whoever is near now enters the volume before the mine is armed, and so can walk away from it.
    triggerVolume->SetEnabled(true);
    StartRoutine(OnTriggered());
}

Routine ProximityExplosive::OnTriggered() {
    co_await triggerDelay;
    isTriggered = !setOff;
}

void ProximityExplosive::OnContactEnter(const Contact& contact) {
    if (isTriggered && proximityNetwork->IsServer() && &contact.own == triggerVolume.Get() &&
        !contact.other.isTrigger && LayerMasks::IsLayerAllHumans(contact.otherObject.Layer()))
        proximityNetwork->CmdExplosionTriggered();
}

void ProximityExplosive::OnExplosionTriggered() {
    if (std::exchange(setOff, true))
        return;
    ShowTriggered();
    isTriggered = false;
    StartTimer();
}

void ProximityExplosive::ShowTriggered() {
    triggeredParticle->Emit(1);
}

Routine PipeBomb::ShowParticles() {
    for (int pulse = 1; pulse <= pulseCount; ++pulse) {
        triggeredParticle->Emit(1, {.lifetime = triggeredParticle->StartLifetime() / static_cast<float>(pulse)});
        co_await particleTime;
    }
}

void ProximityExplosiveNetwork::OnCmdExplosionTriggered() {
    // Only the server's copy feels somebody step on a mine, so a client that says so is setting it off from afar.
    if (NetworkServer::CurrentSender() != NetworkServer::LocalConnection()) {
        Log::Warning("Refused CmdExplosionTriggered from a client");
        return NetworkServer::ChargeSender();
    }
    if (explosive->IsArmed())
        RpcExplosionTriggered();
}

void ProximityExplosiveNetwork::OnRpcExplosionTriggered() {
    explosive->OnExplosionTriggered();
}

} // namespace ironhold
