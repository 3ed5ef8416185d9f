#pragma once

#include "characters/explosives/Explosive.h"
#include "engine/net/RemoteCall.h"

namespace ironhold {

class ProximityExplosiveNetwork;

/// A mine. It arms shortly after it is triggered, and is set off by the next character to walk up to it.
class ProximityExplosive : public Explosive {
public:
    Ref<ProximityExplosiveNetwork> proximityNetwork;
    Ref<ParticleSystem> triggeredParticle;
    /// Disabled while the mine is a pickup.
    Ref<Collider> triggerVolume;

    void Trigger(Human* thrower) override;
    void OnContactEnter(const Contact& contact) override;

    bool IsArmed() const { return isTriggered; }
    /// Warns, and explodes when its time is up. Only the first call counts.
    void OnExplosionTriggered();

protected:
    virtual void ShowTriggered();

private:
    Routine OnTriggered();

    bool isTriggered = false;
    bool setOff = false;
};

/// Warns with three pulses, each quicker than the last.
class PipeBomb : public ProximityExplosive {
protected:
    void ShowTriggered() override { StartRoutine(ShowParticles()); }

private:
    Routine ShowParticles();
};

/// Tells every copy of a mine that the server's has been set off.
class ProximityExplosiveNetwork : public NetworkComponent {
public:
    Ref<ProximityExplosive> explosive;

    COMMAND(CmdExplosionTriggered, Sender::Any);
    CLIENT_CALL(RpcExplosionTriggered, Audience::All);
};

} // namespace ironhold
