/*
 * Takes the player from the start scene into the colony, or into colony creation for a new save.
 * The first frame checks consent and, at a launch, opens the sign-in. A loaded save starts loading
 * the next scene but holds it back, and CheckLoadState lets it in once the load is ready and
 * consent no longer pends. The two can finish in either order, as they meet only in
 * `loadNextScene` and `checkingGdrp`.
 */
#include "core/startup/StartupManager.h"

#include "core/menus/LoadingScreenUI.h"
#include "core/menus/SignInConfirmationUI.h"
#include "core/save/SaveManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/Scenes.h"
#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "services/Ads.h"
#include "services/Config.h"

namespace ironhold {
namespace {

StartupManager* ActiveManager() {
    StartupManager* manager = StartupManager::Registered();
    if (!manager)
        Log::Error("No Startup Manager Active");
    return manager;
}

} // namespace

void StartupManager::SignInFailed() {
    if (const StartupManager* manager = ActiveManager())
        manager->signInConfirmationUI->Show();
}

void StartupManager::SignInCanceled() {
    // Once a save has loaded, `loadNextScene` is set and a late cancel does nothing.
    if (const StartupManager* manager = ActiveManager(); manager && !manager->loadNextScene)
        SaveManager::Instance()->LoadSaveMobile();
}

void StartupManager::LoadServerScene(std::string_view serverScene) {
    Log::Info("Loading Server Scene: {}", serverScene);
    GameManager::SetOnline(true);
    SceneLoader::Load(serverScene);
}

void StartupManager::OnCreate() {
    Singleton::OnCreate();
    // Subscribed before OnFirstFrame opens the sign-in, so that a load which follows from it is
    // not missed.
    SaveManager::OnSaveLoaded().Subscribe(this, &StartupManager::SaveLoaded);
    if (returning)
        ShowMainMenu();
}

void StartupManager::OnFirstFrame() {
    // Comes before the sign-in, so that `checkingGdrp` is already set if a save loads soon after.
    CheckConsent();
    if (!returning)
        GameManager::OpenSignInGameServices();
}

void StartupManager::Play() {
    if (loadNextScene)
        LoadNextScene();
    else
        SaveManager::Instance()->LoadSaveData();
}

void StartupManager::LoadNextScene() {
    if (loadNextScene)
        loadNextScene->held = false;
}

void StartupManager::ShowMainMenu() {
    loadingScreenUI->LoadingFinished();
    mainMenu->SetActive(true);
}

void StartupManager::CheckiOSTracking() {
    // The key is stored only when the answer arrives, so a request that was cut short is made
    // again.
    if (Preferences::GetInt(iosTrackingShownKey) == 0)
        Device::Get().RequestTrackingAuthorization({this, [] { Preferences::SetInt(iosTrackingShownKey, 1); }});
}

void StartupManager::CheckConsent() {
    if (Preferences::GetInt(gdprShownKey) != 0)
        return;
    // Set before the question is asked: an answer that came at once would otherwise be
    // overwritten, and CheckLoadState would wait for good.
    checkingGdrp = true;
    Device::Get().CheckEea({this, &StartupManager::OnEeaAnswer});
}

void StartupManager::OnEeaAnswer(EeaStatus status) {
    if (status != EeaStatus::InEea) {
        // Nothing is stored in this case, so the next start asks again.
        checkingGdrp = false;
        return;
    }
    privacyPolicyLink->onClick.Subscribe(this, [] { Display::OpenPage(Config::Get().privacyPolicyUrl); });
    privacyPolicyAccept->onClick.Subscribe(this, &StartupManager::AcceptPrivacyPolicy);
    privacyPolicyObj->SetActive(true);
}

void StartupManager::AcceptPrivacyPolicy() {
    Ads::Get().GrantDataPrivacyConsent();
    Preferences::SetInt(gdprShownKey, 1);
    privacyPolicyObj->SetActive(false);
    checkingGdrp = false;
}

void StartupManager::SaveLoaded(bool newSave) {
    Log::Debug("Save loaded");
    // Of two loads the later decides: the earlier, held again and let go of, is forgotten.
    StopAllRoutines();
    if (loadNextScene)
        loadNextScene->held = true;
    loadNextScene = SceneLoader::LoadAsync(newSave ? Scenes::createColonyScene : Scenes::colonyScene);
    // Keeps the scene from coming in by itself; LoadNextScene lifts the hold.
    loadNextScene->held = true;
    StartRoutine(CheckLoadState());
}

Routine StartupManager::CheckLoadState() {
    while (loadNextScene->Progress() < SceneLoad::readyProgress || checkingGdrp)
        co_await NextPhysicsStep{};
    co_await NextFrame{};
    LoadNextScene();
}

} // namespace ironhold
