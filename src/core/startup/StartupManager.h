#pragma once

#include "core/startup/Scenes.h"
#include "core/util/Singleton.h"
#include "engine/scene/SceneLoader.h"
#include "services/Device.h"

#include <memory>

namespace ironhold {

class Button;
class LoadingScreenUI;
class SignInConfirmationUI;

/// Leads from the start scene to the next, once the save is loaded and the consent question is settled.
class StartupManager : public Singleton<StartupManager> {
public:
    static constexpr const char* gdprShownKey = "GDPRConsentShown";
    static constexpr const char* iosTrackingShownKey = "iosTrackingShown";

    Ref<Object> mainMenu;
    Ref<LoadingScreenUI> loadingScreenUI;
    Ref<SignInConfirmationUI> signInConfirmationUI;
    Ref<Object> privacyPolicyObj;
    Ref<Button> privacyPolicyLink;
    Ref<Button> privacyPolicyAccept;
    /// A launch signs in and goes straight on; a player who comes back from the game gets the main menu.
    bool returning = false;

    /// Shows the sign-in prompt.
    static void SignInFailed();
    static void SignInCanceled();
    /// The entry of a server process.
    static void LoadServerScene(std::string_view serverScene = Scenes::westLoadingScene);

    /// Goes on to the game, by way of loading the save if that has not happened yet.
    void Play();
    /// Lets a pending scene in.
    void LoadNextScene();
    void ShowMainMenu();
    void CheckiOSTracking();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CheckConsent();
    void OnEeaAnswer(EeaStatus status);
    void AcceptPrivacyPolicy();
    void SaveLoaded(bool newSave);
    Routine CheckLoadState();

    std::shared_ptr<SceneLoad> loadNextScene;
    bool checkingGdrp = false;
};

} // namespace ironhold
