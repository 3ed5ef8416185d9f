/*
 * Sends network commands straight from one client app with the numbers a test picks, without the
 * shots, hits or deaths that would normally lead to them. Each method first makes that app
 * current, so that objects are looked up there and commands leave from there.
 */
#include "support/HostileClient.h"

#include "characters/explosives/ProximityExplosive.h"

namespace ironhold {

Player& HostileClient::Self() const {
    app.MakeCurrent();
    return *Player::Local();
}

Player* HostileClient::Partner() const {
    app.MakeCurrent();
    for (Player* player : World::FindAll<Player>())
        if (!player->IsLocalPlayer())
            return player;
    return nullptr;
}

void HostileClient::CreditDamage(Human& credited, int damage, int times) const {
    app.MakeCurrent();
    while (times-- > 0)
        credited.CmdGaveDamage(damage);
}

void HostileClient::ReportHit(Human& victim, int damage, Human* attacker, int times) const {
    app.MakeCurrent();
    // Without an attacker the command carries a null identity. A count of zero sends nothing.
    while (times-- > 0)
        victim.CmdTakeDamage(damage, victim.Position(), DamageType::Bullet, attacker ? attacker->Identity() : nullptr);
}

void HostileClient::DieLeaving(int weaponResources, int colonyResources) const {
    Self().CmdDeath(LootValues{weaponResources, colonyResources});
}

void HostileClient::SetOffMines() const {
    app.MakeCurrent();
    for (ProximityExplosiveNetwork* mine : World::FindAll<ProximityExplosiveNetwork>())
        mine->CmdExplosionTriggered();
}

} // namespace ironhold
