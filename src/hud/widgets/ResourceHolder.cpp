/*
 * Shows an amount with an optional icon, and either sets it at once or folds a change into it.
 * UpdateResources chooses between the two, and a finished fold comes back to SetResources, which
 * brings the shown amount, the pending total and the text into agreement.
 */
#include "hud/widgets/ResourceHolder.h"

#include "engine/ui/Ui.h"

namespace ironhold {

ResourceHolder& ResourceHolder::Build(const Ui& parent, ResourceType type, float size) {
    return Build(parent, type == ResourceType::Weapon ? "WeaponResources" : "ColonyResources", size);
}

ResourceHolder& ResourceHolder::Build(const Ui& parent, std::string_view icon, float size) {
    const Ui row = parent.Row().Named("ResourceHolder").Spacing(size * 0.15f);
    auto& holder = row.Add<ResourceHolder>();
    holder.root = row;
    if (!icon.empty())
        holder.resourcesImage = row.Icon(icon, size);
    holder.valueText = row.Title("0").FontSize(size * 0.85f);
    holder.foldingText = row.Title()
                             .FontSize(size * 0.7f)
                             .Tint(Theme::Get().accent.WithAlpha(0))
                             .At(Anchor::right, {size * 0.15f, 0})
                             .Pivot(Anchor::left);
    return holder;
}

void ResourceHolder::SetResources(int amount) {
    resourceAmount = totalResourceAmount = final = amount;
    valueText->text = std::to_string(amount);
}

void ResourceHolder::Fold(std::string_view symbol, int amount, int total) {
    totalResourceAmount = total;
    // Reads the total when the fold ends, not when it starts. A second change during a fold has
    // its own callback dropped, and the first one must then settle on the newer total.
    FoldText(symbol, amount, total, {this, [this] { SetResources(totalResourceAmount); }});
}

void ResourceHolder::UpdateResources(int amount) {
    // Measured from the amount last settled, which stays put during a fold. From 50, an update to
    // 80 shows +30, and one to 70 before that fold ends shows +20.
    const int change = amount - resourceAmount;
    if (resourceAmount == 0 || change == 0)
        SetResources(amount);
    else if (change < 0)
        RemoveResources(change, amount);
    else
        AddResources(change, amount);
}

void ResourceHolder::FadeAndMove(float targetAlpha, float targetPos, float time) {
    root->MoveToY(targetPos, time).With(Ease::InOutQuint);
    Fade(targetAlpha, time);
}

void ResourceHolder::Fade(float targetAlpha, float time) {
    if (resourcesImage)
        resourcesImage->FadeTo(targetAlpha, time).With(Ease::InOutSine);
    // The folding text is left out, because its own fold drives its alpha.
    valueText->FadeTo(targetAlpha, time).With(Ease::InOutSine);
}

void ResourceHolder::SetAlpha(float alpha) {
    if (resourcesImage)
        resourcesImage->color.a = alpha;
    valueText->color.a = alpha;
}

} // namespace ironhold
