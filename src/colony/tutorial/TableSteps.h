#pragma once

// What the steps at the two tables have in common.

#include "colony/tutorial/TutorialStep.h"
#include "engine/ui/Control.h"
#include "screens/tables/Table.h"
#include "screens/tables/TableUI.h"

namespace ironhold {

/// Shows the way to a table, and is met once the player is offered it.
class GoToTableStep : public TutorialStep {
public:
    bool CheckConditionMet() override;
    /// For as long as its tutorial could still start.
    bool CanBeMet() override;
    /// Keeps the hint beside the player on the side away from the table.
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    void LeadTo(Table& table, std::string label);

private:
    Ref<Table> goal;
};

/// Points at a table's prompt, and is met once its screen is open.
class OpenTableStep : public TutorialStep {
public:
    bool CheckConditionMet() override { return static_cast<bool>(table->tableUIObj); }
    void OnDisable() override;

protected:
    void AskToOpen(Table& station);

private:
    Ref<Table> table;
};

/// Teaches one control of the open table screen: it pulses, the hint points at it, and every other is barred for as
/// long as the step lasts. The screen's own locks are left alone, so a control that the screen keeps locked, for want
/// of resources say, tells that the step cannot be met.
class ControlStep : public TutorialStep {
public:
    static constexpr int sortOrder = TableUI::sortOrder + 10;

    /// Where the hint goes if there is room.
    bool pinAbove = false;

    void Init() override;
    bool CanBeMet() override;

    void OnLateFrame() override { Follow(); }
    void OnDisable() override;

protected:
    /// Asked every frame while the screen is there, which builds its lists late and anew. Null while there is none.
    virtual Control* FindControl() const = 0;
    /// Whether a control stays usable although it is not the one taught.
    virtual bool Allows(const Control&) const { return false; }
    /// Starts the pulse.
    virtual void Emphasize(Control& found) { ScaleObjectPeriodically(found.GetObject()); }
    /// What the hint must not hide besides the buttons that can be pressed: by default the balances and the store,
    /// which a player watches while spending.
    virtual void KeepInView(std::vector<Ref<Object>>& kept) const;
    /// The crafting table's tabs, which tell where on it the player is while the lesson moves from tab to tab.
    void KeepTabsInView(std::vector<Ref<Object>>& kept) const;
    virtual void OnClicked() {}

    Ref<TableUI> screen;
    int clicks = 0;

private:
    void Follow();
    void OnControlUsed(Control& used);
    void BarOtherControls(bool barred);

    Ref<Control> control;
};

/// A step on the screen of one particular table.
template <class Screen>
class ScreenStep : public ControlStep {
public:
    bool CheckConditionMet() final { return screen && IsMet(); }

protected:
    /// Only asked while the screen is there. By default, once the control has been clicked.
    virtual bool IsMet() const { return clicks > 0; }
    Screen& GetScreen() const { return static_cast<Screen&>(*screen); }
};

/// Is met once the screen has been closed.
class CloseTableStep : public ControlStep {
public:
    bool CheckConditionMet() override { return !screen; }

private:
    Control* FindControl() const override { return screen->finishButton.Get(); }
};

} // namespace ironhold
