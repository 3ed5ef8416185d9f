/*
 * Builds the shooting tutorial's target, an AI human with a single action. When authority starts,
 * it gets its tutorial loadout and a planner that enters that action at once; the action then
 * turns it towards the local player at every update.
 */
#include "colony/tutorial/TutorialRaider.h"

#include "characters/player/Player.h"
#include "engine/scene/Catalogue.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

class TutorialMode final : public AIAction {
public:
    std::string_view GetKey() const override { return AIKeys::TutorialMode; }

    void OnEnter(AIHuman& raider) override {
        // Taken once on entry and not looked up again, so the raider keeps facing the player who
        // was local then.
        raider.target = Player::Local();
        raider.TakeOverTurning();
    }

    void OnUpdate(AIHuman& raider) override { raider.RotateTowardsTarget(); }
};

class TutorialPlanner final : public AIPlanner {
public:
    void Init(AIHuman& character) override {
        AIPlanner::Init(character);
        // Has to be the key that `TutorialMode` returns, as that is the one action this planner
        // offers.
        SetNewAction(AIKeys::TutorialMode);
    }

private:
    Actions GetActions() const override { return MakeActions<TutorialMode>(); }
};

} // namespace

void TutorialRaider::OnAuthorityStart() {
    AIHuman::OnAuthorityStart();
    SetLoadout(InventoryManager::Instance()->BuildTutorialLoadout());
    UsePlanner<TutorialPlanner>();
}

void RegisterTutorialRaider(Catalogue& catalogue) {
    catalogue.AddTemplate(TutorialRaider::templateKey,
                          [](Object& root) { BuildAIHuman(root.Add<TutorialRaider>(), "TutorialRaider"); });
}

} // namespace ironhold
