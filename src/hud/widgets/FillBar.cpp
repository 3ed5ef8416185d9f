/*
 * Maps an amount within a range to a fill and tweens the bar towards it.
 */
#include "hud/widgets/FillBar.h"

#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr float fillTweenTime = 1.2f;

} // namespace

FillBar& FillBar::Build(const Ui& parent, Color face, Vec2 size) {
    const Ui element = parent.Bar(face, size);
    auto& fillBar = element.Add<FillBar>();
    fillBar.bar = element;
    fillBar.UpdateBarFill(0);
    return fillBar;
}

void FillBar::SetBarFill(float min, float max, float amount) {
    // Starts from the fill now shown, so a new value in mid-glide carries on without a jump.
    Tween::Value(*this, bar->fillAmount, CalcFillAmount(min, max, amount), fillTweenTime, [this](float fill) {
        UpdateBarFill(fill);
    }).With(Ease::OutQuad);
}

float FillBar::CalcFillAmount(float min, float max, float amount) {
    // For 150 in a range of 100 to 300 this is 50 / 200 = 0.25. The result may lie outside 0 to 1,
    // and UpdateBarFill clamps it.
    return max > min ? (amount - min) / (max - min) : 1;
}

void FillBar::UpdateBarFill(float fillAmount) {
    bar->fillAmount = Clamp01(fillAmount);
}

} // namespace ironhold
