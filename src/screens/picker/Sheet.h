#pragma once

#include "engine/ui/Ui.h"

namespace ironhold {

/// A titled page that takes the place of a loadout's slots: the picker, or the edit overlay. It pops up when shown.
class Sheet : public Component {
public:
    struct Parts {
        Ui whole;
        Ui title;
        Ui closeButton;
        Ui content;
    };

    /// Fills `parent`, and starts hidden.
    static Parts Build(const Ui& parent, std::string_view name);

    void OnEnable() override { PopIn(GetObject()); }

    /// Lets `object` spring to its full size.
    static void PopIn(Object& object);
};

} // namespace ironhold
