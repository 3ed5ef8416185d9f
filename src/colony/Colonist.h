#pragma once

#include "ai/AIHuman.h"
#include "items/records/ColonistData.h"

namespace ironhold {

class WorldText;

/// A colonist's character: one who mills about the hub or, with a leader, the companion, who also comes on raids.
///
/// To spawn one, call `SetColonistData`, set the skin, spawn the object, make it its leader's companion if it has one,
/// and give the server authority. Its death takes it out of its own player's colony, wherever the server is.
class Colonist : public AIHuman {
public:
    static constexpr std::string_view templateKey = "Prefabs/Colonist";

    /// Only the server's copy has it.
    SharedColonist colonistData;
    Ref<WorldText> nameText;
    /// The record's name, for every copy to show.
    Synced<std::string> displayName{this};

    Colonist();

    void SetColonistData(SharedColonist record);
    void SetAsCompanion(Human& newLeader);
    void RemoveAsCompanion();
    /// Equips the record's loadout, with magazines of its own.
    void UpdateLoadout();

    void OnAuthorityStart() override;
    void OnLateFrame() override;
    void OnLeaderDeath() override;
    void OnLeaderRevived() override;
    void OnIncapacitated() override;
    void OnDeath() override;

private:
    void SetCompanionPlanner();
    void SetColonistPlanner();
    void UpdateNameText();
    void MournLocalCompanion();

    void OnReady();
    Routine DieIfSpent();
    void StartDying();
    void ColonistDead();

    std::string shownName;
    bool mourned = false;
};

void RegisterColonist(Catalogue& catalogue);

} // namespace ironhold
