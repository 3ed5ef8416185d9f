#pragma once

#include "engine/scene/SceneLoader.h"

namespace ironhold {

class Button;
class MatchResultsUI;
class StorePage;

/// The ways on from a results screen: the store, and the colony, which it loads in the background.
class MatchEndUI : public Component {
public:
    Ref<MatchResultsUI> matchResultsUI;
    Ref<Button> storeButton;
    Ref<Button> continueButton;
    Ref<StorePage> storePage;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OpenStore();
    /// For the continue button and the action "Interact". An interstitial may come first.
    void OnContinueInput();

private:
    void InterstitialAdCompletedHandler();

    std::shared_ptr<SceneLoad> loadHomeScene;
    bool playedAd = false;
};

} // namespace ironhold
