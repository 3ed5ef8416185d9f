#pragma once

#include "engine/ui/Element.h"

namespace ironhold {

/// Keeps an element that fills the screen clear of cut-outs at its left and right.
class SafeAreaManager : public Component {
public:
    void OnFrame() override;

private:
    Rect lastSafeArea;
};

} // namespace ironhold
