#pragma once

#include "hud/widgets/FoldingText.h"
#include "items/records/ItemEnums.h"

namespace ironhold {

class Element;
class Image;
class Ui;

/// An icon and an amount.
class ResourceHolder : public FoldingText {
public:
    /// A row in `parent`, in outlined figures that read on anything. A change shows to the right of the row, outside
    /// it, so leave about two `size`s free there.
    static ResourceHolder& Build(const Ui& parent, ResourceType type, float size = 44);
    /// The same with any icon, or none.
    static ResourceHolder& Build(const Ui& parent, std::string_view icon, float size = 44);

    Ref<Element> root;
    /// May be absent.
    Ref<Image> resourcesImage;
    /// The amount shown.
    int resourceAmount = 0;
    /// What the running fold ends on.
    int totalResourceAmount = 0;

    /// At once. A running fold then ends on this amount too.
    void SetResources(int amount);
    void AddResources(int addAmount, int total) { Fold("+", addAmount, total); }
    /// `subAmount` is negative.
    void RemoveResources(int subAmount, int total) { Fold("", subAmount, total); }
    /// Folds in the difference, unless the counter shows 0.
    void UpdateResources(int amount);

    void FadeAndMove(float targetAlpha, float targetPos, float time);
    void Fade(float targetAlpha, float time);
    /// At once.
    void SetAlpha(float alpha);

private:
    void Fold(std::string_view symbol, int amount, int total);
};

} // namespace ironhold
