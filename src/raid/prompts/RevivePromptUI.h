#pragma once

#include "core/util/Singleton.h"
#include "engine/base/Callback.h"

namespace ironhold {

class Button;
class Text;

/// Offers a downed player a revive in exchange for watching an ad, for a few seconds.
class RevivePromptUI : public Singleton<RevivePromptUI> {
public:
    /// A screen of its own under `parent`. It starts active, so as to register, and hides itself on its first frame.
    static RevivePromptUI& Build(Object& parent);

    Ref<Text> reviveHeader;
    Ref<Text> reviveTimer;
    Ref<Button> reviveButton;

    void OnFirstFrame() override;

    /// Exactly one of the two is called: the second at once when there is no ad to show.
    void ShowPrompt(Callback<> onReviveChosen, Callback<> onNoReviveChosen);
    void OnReviveClicked();

private:
    Routine StartPromptCountdown();
    void ShowTime(int seconds);
    void PromptCountdownOver();
    void RewardCompleted();
    void RewardSkipped();
    void Revived() { Answer(onRevive); }
    void NoRevive() { Answer(onNoRevive); }
    void Answer(Callback<>& answer);

    Callback<> onRevive;
    Callback<> onNoRevive;
    bool asking = false;
    bool reviveStarted = false;
};

} // namespace ironhold
