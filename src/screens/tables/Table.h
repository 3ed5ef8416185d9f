#pragma once

#include "characters/Highlightable.h"
#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace ironhold {

class Highlight;
class PlayerUIManager;
struct UIAudio;

struct CrafterData {
    std::string crafterName;
    /// What the interaction prompt says.
    std::string interactText;
};

/// A station in the colony that opens a screen in place of the HUD.
class Table : public Component, public Highlightable {
public:
    /// The open screen, if there is one.
    Ref<Object> tableUIObj;
    CrafterData tableData;
    /// The catalogue key of the screen.
    std::string tableUIRef;
    /// May be absent.
    Ref<Highlight> highlight;

    /// `onUpdated` runs when the screen changes the player's loadout, and `onClosed` once the HUD is back. Does nothing
    /// while the screen is open or on its way.
    void OpenTableUI(Callback<> onUpdated, Callback<> onClosed);
    void CloseUI();
    const std::string& GetInteractText() const { return tableData.interactText; }
    /// Outlines it from afar, to lead the player there.
    void SetHightlight(bool active) override;
    /// Outlines it while its prompt is offered, which is only within reach: an outline further off would promise a
    /// prompt that is not there.
    void SetOffered(bool active);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void InitUI(Callback<> onUpdated, Callback<> onClose);

    void UpdateHighlight();

    Ref<PlayerUIManager> ui;
    Callback<> onFinished;
    std::shared_ptr<const UIAudio> menuOpenedAudio;
    bool opening = false;
    bool pointedOut = false;
    bool offered = false;
};

class CraftingTable : public Table {
public:
    /// Makes `object`, which already stands where it belongs, the table: model, colliders and behaviour.
    static CraftingTable& Build(Object& object);
};

class ColonyTable : public Table {
public:
    /// The template whose root holds the colony screen.
    static constexpr const char* screenKey = "Prefabs/ColonyUI";

    /// As `CraftingTable::Build`.
    static ColonyTable& Build(Object& object);
};

} // namespace ironhold
