#pragma once

#include "ai/AIHuman.h"

namespace ironhold {

/// The target of the shooting tutorial. It stands unarmed where it was spawned and faces the player, and always goes
/// down before it dies, so that there is someone to execute.
class TutorialRaider final : public AIHuman {
public:
    static constexpr const char* templateKey = "Prefabs/TutorialRaider";

    TutorialRaider() { downChance = 1; }

    void OnAuthorityStart() override;
};

void RegisterTutorialRaider(Catalogue& catalogue);

} // namespace ironhold
