#pragma once

#include "colony/tutorial/TutorialHint.h"
#include "engine/scene/Object.h"

namespace ironhold {

/// One thing that a tutorial asks of the player. Its object is a canvas of its own, active while the step is current.
/// The local player exists whenever the tutorial calls a step.
class TutorialStep : public Component {
public:
    /// Over the HUD, but under its popup card and the tables' screens.
    static constexpr int sortOrder = 30;

    /// A step has either of these, or both.
    Ref<TutorialHint> hint;
    Ref<Text> titleText;

    /// When the step becomes current.
    virtual void Init() = 0;
    /// Every frame while it is current.
    virtual bool CheckConditionMet() = 0;
    /// Now and then. A step that stays impossible for a few seconds ends its tutorial.
    virtual bool CanBeMet() { return true; }

    const std::string& GetName() const { return GetObject().name; }
    /// The control that the player is asked to press, if any. A prompt is inactive until the player is near its place.
    Object* PointedControl() const { return pointedControl.Get(); }
    /// The thing in the world that the player is asked to go to or aim at, if any.
    Object* PointedPlace() const { return pointedPlace.Get(); }

    /// An override calls this one first.
    void OnDisable() override;

protected:
    /// Pulses `obj`, in place of whatever the step pulsed before.
    void ScaleObjectPeriodically(Object& obj);
    void PinTextToObject(Object& obj, bool onTop);
    void Unpin();
    /// Fades the title in, and after a while out again.
    void ShowTitle(Callback<> onGone);
    /// Queues a short look of the camera at `target`.
    static void LookAt(Object& target, Callback<> onFinished = {});

    Ref<Object> pointedPlace;

private:
    Routine Pulse();
    void StopPulse();

    Ref<Object> pointedControl;
    Ref<Object> scaleObj;
    Vec3 scaleFrom{1};
    RoutineHandle pulse;
};

} // namespace ironhold
