#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace ironhold {

class Text;

/// A total, and beside it a change that shows for a while and is then folded in.
class FoldingText : public Component {
public:
    Ref<Text> valueText;
    Ref<Text> foldingText;

    /// During a fold this only changes the amount and the total to come, and `onFinished` is dropped.
    void FoldText(std::string_view symbol, int toFold, int newTotal, Callback<> onFinished = {});

protected:
    /// The total that the running fold ends on.
    int final = 0;

private:
    void FoldIn();
    void FinishFold();

    Callback<> onFolded;
    bool isFolding = false;
};

/// A counter of experience.
class PlayerXP : public FoldingText {
public:
    void AddXP(int addedXP, int newTotalXP);

private:
    int totalXP = 0;
    /// The total when the last fold ended.
    int lastXP = 0;
};

} // namespace ironhold
