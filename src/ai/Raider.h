#pragma once

#include "ai/AIHuman.h"

namespace ironhold {

/// The enemy of the raid maps. One that has a leader follows it until that falls.
class Raider : public AIHuman {
public:
    static constexpr std::string_view templateKey = "Prefabs/Raider";

    Raider();

    void OnAuthorityStart() override;
    void OnLeaderDeath() override { SwitchToRaiderPlanner(); }

private:
    void GetRaiderLoadout();
};

void RegisterRaider(Catalogue& catalogue);

} // namespace ironhold
