/*
 * Ties a networked character to its colonist record: name, loadout, planner and death. Whether a
 * leader is set when authority starts decides between companion and ordinary colonist, and later
 * changes go through SetAsCompanion and RemoveAsCompanion. Death marks the character and, in the
 * hub, takes the record out of the colony; on a raid the leader's own machine does that from
 * OnLateFrame.
 */
#include "colony/Colonist.h"

#include "ai/planner/Planners.h"
#include "characters/body/AllegianceMark.h"
#include "characters/body/HumanAnimations.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "colony/ColonyManager.h"
#include "core/notifications/NotificationManager.h"
#include "core/startup/Scenes.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Random.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/WorldText.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

constexpr float deathSceneSeconds = 4;
constexpr std::array deathTriggers{HumanAnimations::Params::ColonistDeath, HumanAnimations::Params::ColonistDeath2,
                                   HumanAnimations::Params::ColonistDeath3};

// The floating name, in metres.
constexpr float nameHeight = 2.2f;
constexpr float nameFontSize = 0.28f;

} // namespace

Colonist::Colonist() {
    downChance = 1;
    gunDropChance = 1;
}

void Colonist::SetColonistData(SharedColonist record) {
    colonistData = std::move(record);
    UpdateNameText();
}

void Colonist::OnAuthorityStart() {
    AIHuman::OnAuthorityStart();
    if (Scenes::IsAtColony())
        PlayerUIManager::OnUIReady().Subscribe(this, &Colonist::OnReady);
    // The leader has to be set before authority is given, as this is where the first planner is
    // chosen.
    if (leader)
        SetCompanionPlanner();
    else
        SetColonistPlanner();
    UpdateLoadout();
}

void Colonist::OnLateFrame() {
    AIHuman::OnLateFrame();
    UpdateNameText();
    MournLocalCompanion();
}

void Colonist::UpdateLoadout() {
    if (colonistData)
        ArmWith(InventoryManager::Instance()->BuildColonistLoadout(colonistData->loadout));
}

// The name takes two steps: the copy with the record writes displayName, then each copy compares
// that with what it last showed and rebuilds the text only on a change.
void Colonist::UpdateNameText() {
    // A recruit is named while its character is already walking about.
    if (colonistData && *displayName != colonistData->name)
        displayName = colonistData->name;
    if (shownName != *displayName) {
        shownName = *displayName;
        nameText->text = TextBlock::Literal(shownName);
    }
}

// Following

void Colonist::SetAsCompanion(Human& newLeader) {
    newLeader.SetCompanion(*this);
    SetCompanionPlanner();
}

void Colonist::RemoveAsCompanion() {
    RemovePlanner();
    if (leader)
        leader->RemoveCompanion();
    SetColonistPlanner();
}

void Colonist::SetCompanionPlanner() {
    GetObject().SetLayer(LayerMasks::humansLayer);
    UsePlanner<CompanionPlanner>();
}

void Colonist::SetColonistPlanner() {
    GetObject().SetLayer(LayerMasks::colonistLayer);
    UsePlanner<ColonistPlanner>();
}

// While the leader is dead the companion stands without a planner and cannot be hurt.
// OnLeaderRevived undoes both, but gives no planner to a companion who is already dead.
void Colonist::OnLeaderDeath() {
    isInvincible = true;
    RemovePlanner();
}

void Colonist::OnLeaderRevived() {
    isInvincible = false;
    if (!isDead)
        SetCompanionPlanner();
}

// Dying

void Colonist::OnReady() {
    StartRoutine(DieIfSpent());
}

Routine Colonist::DieIfSpent() {
    // Behind a table's screen the scene would go unseen, and a heal bought during it would be lost.
    while (Player::Local() && Player::Local()->IsAtTable())
        co_await NextFrame{};
    // Looked up after the wait, since the camera may have changed in the meantime. The scene is
    // for a record at exactly zero health; the others end the routine here.
    PlayerCamera* camera = PlayerCamera::Main();
    if (!camera || !colonistData || colonistData->health != 0)
        co_return;
    nameText->GetObject().SetActive(false);
    // The record stays in the colony during the scene's 4 seconds, because ColonistDead runs when
    // the event finishes and not when it starts.
    camera->AddEvent({.target = GetObject(),
                      .eventTime = deathSceneSeconds,
                      .onStarted = {this, &Colonist::StartDying},
                      .onFinished = {this, &Colonist::ColonistDead}});
}

void Colonist::StartDying() {
    RemovePlanner();
    SetAnimationTrigger(Random::Pick(deathTriggers));
    // A call to come and heal them must not share the screen with the news of their death.
    if (Scenes::IsAtColony())
        NotificationManager::RemoveColonistHealthNotification(*colonistData);
    PlayerUIManager::Instance()->ShowColonyText(TextBlock::Literal(colonistData->name) + " Died");
}

void Colonist::OnIncapacitated() {
    downChance = 0;
}

void Colonist::OnDeath() {
    ColonistDead();
    AIHuman::OnDeath();
}

// Reached from two sides: the end of the hub's death scene and an ordinary death through OnDeath.
// Away from the hub it just sets the flag, and MournLocalCompanion deals with the roster.
void Colonist::ColonistDead() {
    isDead = true;
    // Only the hub's server is sure to be the colony's own.
    if (colonistData && Scenes::IsAtColony())
        ColonyManager::RemoveColonist(*colonistData);
}

void Colonist::MournLocalCompanion() {
    // isDead stays set, so mourned keeps this to one call. After a death in the hub ColonistDead
    // has already emptied the companion's place, and LoseCompanionOnRaid then returns without
    // noting a name.
    if (!isDead || mourned || !leader || !leader->IsLocalPlayer())
        return;
    mourned = true;
    ColonyManager::LoseCompanionOnRaid();
}

void RegisterColonist(Catalogue& catalogue) {
    catalogue.AddTemplate(std::string{Colonist::templateKey}, [](Object& root) {
        Colonist& colonist = root.Add<Colonist>();
        BuildAIHuman(colonist, "Colonist");
        root.Get<AllegianceMark>()->livesInColony = true;

        Object& name = root.CreateChild("Name");
        name.SetLocalPosition(Axis::up * nameHeight);
        // UpdateNameText uses nameText in every late frame without a check, so the template must
        // fill it in.
        colonist.nameText = name.Add<WorldText>();
        colonist.nameText->fontSize = nameFontSize;
        colonist.nameText->facesCamera = true;
    });
}

} // namespace ironhold
