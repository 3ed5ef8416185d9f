/*
 * Shows a change beside a total, holds it, then lifts and fades it and writes the new total.
 * Completion callbacks chain the stages, and isFolding lets only one chain run at a time.
 */
#include "hud/widgets/FoldingText.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"

namespace ironhold {
namespace {

constexpr float foldTweenTime = 0.6f;
constexpr float foldDelayTime = 2;
constexpr float foldRise = 14;

} // namespace

void FoldingText::FoldText(std::string_view symbol, int toFold, int newTotal, Callback<> onFinished) {
    foldingText->text.assign(symbol).append(std::to_string(toFold));
    final = newTotal;
    if (std::exchange(isFolding, true))
        return;
    onFolded = std::move(onFinished);
    foldingText->FadeTo(1, foldTweenTime).OnComplete({this, &FoldingText::FoldIn});
}

void FoldingText::FoldIn() {
    foldingText->GetObject()
        .Get<Element>()
        ->MoveToY(foldRise, foldTweenTime)
        .With(Ease::InOutQuint)
        .After(foldDelayTime);
    foldingText->FadeTo(0, foldTweenTime).After(foldDelayTime).OnComplete({this, &FoldingText::FinishFold});
}

void FoldingText::FinishFold() {
    // Cleared before the callback runs, so that the callback can start another fold.
    isFolding = false;
    foldingText->GetObject().Get<Element>()->anchoredPosition.y = 0;
    valueText->text = std::to_string(final);
    onFolded.CallOnce();
}

void PlayerXP::AddXP(int addedXP, int newTotalXP) {
    totalXP = newTotalXP;
    // With 100 as the last total, a gain to 120 shows +20, and one to 150 during that fold shows
    // +50. The first callback still records 150, because it reads totalXP when it runs.
    FoldText("+", lastXP != 0 ? totalXP - lastXP : addedXP, totalXP, {this, [this] { lastXP = totalXP; }});
}

} // namespace ironhold
