/*
 * Declares the help dialog's component, whose public references are filled in by its static Build
 * and connected to one another on the first frame.
 */
#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class Toggle;
class Ui;

class HowToPlayUI : public Component {
public:
    /// A dialog over `screen`, hidden.
    static HowToPlayUI& Build(const Ui& screen);

    Ref<Toggle> controlsToggle;
    Ref<Toggle> colonyToggle;
    Ref<Toggle> battleToggle;
    Ref<Object> controlsObj;
    Ref<Object> colonyObj;
    Ref<Object> battleObj;
    Ref<Button> doneButton;

    void OnFirstFrame() override;
};

} // namespace ironhold
