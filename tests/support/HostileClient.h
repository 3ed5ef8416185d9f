#pragma once

#include "characters/player/Player.h"
#include "support/GameApp.h"

namespace ironhold {

/// A client that plays the real game over the real wire, and says besides what no honest client would. Its misdeeds go
/// out through the game's own calls on its copies of what the server shows it, so that the server hears exactly what
/// it would hear from a modified game. Each call makes its app current.
class HostileClient {
public:
    explicit HostileClient(GameApp& app) : app(app) {}

    /// Its own character.
    Player& Self() const;
    /// Its copy of the other player of its match; null while it is shown none.
    Player* Partner() const;

    /// Asks the server, `times` over, to credit `credited` with `damage` dealt, as a shooter does for itself.
    void CreditDamage(Human& credited, int damage, int times = 1) const;
    /// Reports hits on `victim` in the name of `attacker`, or of nobody.
    void ReportHit(Human& victim, int damage, Human* attacker, int times = 1) const;
    /// Falls dead on the spot, and says that its backpack holds these resources.
    void DieLeaving(int weaponResources, int colonyResources) const;
    /// Says of every mine that it is shown that somebody has stepped on it.
    void SetOffMines() const;

    GameApp& app;
};

} // namespace ironhold
