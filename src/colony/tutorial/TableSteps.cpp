#include "colony/tutorial/TableSteps.h"

#include "characters/player/Player.h"
#include "colony/tutorial/TutorialBase.h"
#include "colony/tutorial/TutorialHint.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/ResourceHolder.h"
#include "screens/crafting/CraftingUI.h"

namespace ironhold {
namespace {

/// For a hint that would otherwise hide the table ahead of the player: the left side, or the right one while the
/// table stands on the left.
constexpr Vec2 besidePlayer{0, 0.5f};
constexpr Vec2 besidePlayerOnTheRight{1, 0.5f};
/// How far across the screen the table must come before the hint changes sides, so that it doesn't flit to and fro.
constexpr float changeSidesBefore = 0.4f;
/// About where a table's top stands above its base.
constexpr float tableHeight = 1;

} // namespace

// Going to a table

void GoToTableStep::LeadTo(Table& table, std::string label) {
    hint->restingPlace = besidePlayer;
    goal = table;
    pointedPlace = table.GetObject();
    table.SetHightlight(true);
    LookAt(table.GetObject());
    ShowTitle({this, [this, label = std::move(label)] {
                   // A quick player is there before the title has gone.
                   if (IsRunning())
                       PlayerUIManager::Instance()->SetUIPointer(pointedPlace, label);
               }});
}

/// Only once the table is offered, or the next step would ask for a button that is not there.
bool GoToTableStep::CheckConditionMet() {
    return goal && Player::Local()->nearbyTable == goal;
}

void GoToTableStep::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!goal || !hint || !camera)
        return;
    const Vec3 seen = camera->WorldToScreen(goal->GetObject().Position() + tableHeight * Axis::up);
    if (seen.z <= 0)
        return;
    const float across = seen.x / static_cast<float>(camera->TargetSize().x);
    if (across < changeSidesBefore)
        hint->restingPlace = besidePlayerOnTheRight;
    else if (across > 1 - changeSidesBefore)
        hint->restingPlace = besidePlayer;
}

bool GoToTableStep::CanBeMet() {
    return GetObject().GetInParents<TutorialBase>()->CanStartTutorial();
}

void GoToTableStep::OnDisable() {
    TutorialStep::OnDisable();
    if (PlayerUIManager* hud = PlayerUIManager::Registered())
        hud->HideUIPointer();
}

// Opening it

void OpenTableStep::AskToOpen(Table& station) {
    table = station;
    pointedPlace = station.GetObject();
    PinTextToObject(*PlayerUIManager::Instance()->interactUI->craftUI, true);
}

void OpenTableStep::OnDisable() {
    TutorialStep::OnDisable();
    if (table)
        table->SetHightlight(false);
}

// Pressing a control

void ControlStep::Init() {
    screen = World::Find<TableUI>();
    UiSystem::OnControlUsed().Subscribe(this, &ControlStep::OnControlUsed);
    Follow();
}

bool ControlStep::CanBeMet() {
    return control && control->IsRunning() && control->interactable;
}

void ControlStep::OnDisable() {
    TutorialStep::OnDisable();
    UiSystem::OnControlUsed().Unsubscribe(this);
    BarOtherControls(false);
}

void ControlStep::KeepInView(std::vector<Ref<Object>>& kept) const {
    for (Object* object : {&screen->weaponResources->GetObject(), &screen->colonyResources->GetObject(),
                           &screen->openStoreButton->GetObject()})
        kept.emplace_back(*object);
}

void ControlStep::KeepTabsInView(std::vector<Ref<Object>>& kept) const {
    if (const auto* crafting = dynamic_cast<const CraftingUI*>(screen.Get()))
        for (const Ref<Toggle>& tab : {crafting->inventoryToggle, crafting->gunsToggle, crafting->explosivesToggle,
                                       crafting->armorToggle, crafting->consumablesToggle})
            kept.emplace_back(tab->GetObject());
}

void ControlStep::Follow() {
    Control* found = screen ? FindControl() : nullptr;
    const bool changed = found && control != found;
    if (changed)
        control = found;
    if (hint) {
        hint->keptInView.clear();
        if (screen)
            KeepInView(hint->keptInView);
        // The arrow touches the taught control, and so whatever holds it.
        if (control)
            std::erase_if(hint->keptInView, [&](const Ref<Object>& kept) {
                for (const Object* each = &control->GetObject(); each; each = each->Parent())
                    if (each == kept.Get())
                        return true;
                return false;
            });
    }
    if (changed) {
        Object& object = found->GetObject();
        if (ScrollView* list = object.GetInParents<ScrollView>())
            list->Reveal(*object.Get<Element>());
        Emphasize(*found);
        PinTextToObject(object, pinAbove);
    }
    BarOtherControls(true);
}

void ControlStep::OnControlUsed(Control& used) {
    if (control != &used)
        return;
    ++clicks;
    OnClicked();
}

void ControlStep::BarOtherControls(bool barred) {
    if (!screen)
        return;
    screen->GetObject().ForEachInTree([&](Object& object) {
        if (Control* other = object.Get<Control>())
            other->barred = barred && control != other && !Allows(*other);
    });
}

} // namespace ironhold
