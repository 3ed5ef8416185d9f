#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Fingerprint.h"

namespace ironhold {

class Text;

/// One line of typed UTF-8, shown literally. A tap starts the edit, and brings up the keyboard of a touch screen.
class InputField : public Control {
public:
    std::string text;
    /// Shown faintly while the text is empty.
    std::string placeholder;
    /// In characters, not bytes; 0 sets none.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    /// On Enter or Escape, on a press anywhere else (before that press is handled), and when the field is disabled.
    Event<const std::string&> onEndEdit;
    Ref<Text> label;
    Ref<Element> caret;

    void BeginEdit();
    void EndEdit();

    void OnLateFrame() override;
    void OnDisable() override { EndEdit(); }

private:
    friend class UiSystem;

    void Use() override { BeginEdit(); }
    void Type(std::string_view typed);
    void Erase();

    bool editing = false;
    double lastKeyTime = 0;
    Fingerprint shown;
};

} // namespace ironhold
