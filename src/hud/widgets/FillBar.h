#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace ironhold {

class Image;
class Ui;

/// A bar that glides to each new value.
class FillBar : public Component {
public:
    /// An empty bar in `parent`.
    static FillBar& Build(const Ui& parent, Color face, Vec2 size = {240, 24});

    Ref<Image> bar;

    void SetBarFill(float min, float max, float amount);
    /// An empty range counts as full.
    static float CalcFillAmount(float min, float max, float amount);
    void UpdateBarFill(float fillAmount);
};

} // namespace ironhold
