/*
 * Asks a player without a usable sign-in whether to sign in or carry on. The screen object stays
 * active throughout, and only the holder inside it is shown and hidden. Both answers hide the
 * holder: one goes on to the save manager or the sign-in flow, the other turns cloud saving off
 * and tells startup.
 */
#include "core/menus/SignInConfirmationUI.h"

#include "core/menus/ScreenOrder.h"
#include "core/save/SaveManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/StartupManager.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr std::string_view gameServicesProvider = "\"Play Games\"";
constexpr std::string_view signInPrompt = " is unavailable, would you like to continue? (You can sign in later)";

} // namespace

SignInConfirmationUI& SignInConfirmationUI::Build(Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("SignInPrompt"), ScreenOrder::signIn);
    auto& prompt = screen.Add<SignInConfirmationUI>();
    const Ui dialog = screen.Dialog("Not signed in", 620);
    // The dialog's parent is the holder that Show activates; hiding it leaves this component's own
    // object active.
    prompt.confirmationHolder = dialog.Parent().Hidden();
    prompt.signInPromptText = dialog.Paragraph();
    const Ui buttons = dialog.Row();
    prompt.signInButton = buttons.PlainButton("Sign in");
    prompt.cancelButton = buttons.Button("Continue", "check").Grow().GoesBack();
    return prompt;
}

void SignInConfirmationUI::OnFirstFrame() {
    // The two constants join into one sentence, so the second must begin with a space.
    signInPromptText->text.assign(gameServicesProvider).append(signInPrompt);
    signInButton->onClick.Subscribe(this, &SignInConfirmationUI::SignIn);
    cancelButton->onClick.Subscribe(this, &SignInConfirmationUI::Cancel);
}

void SignInConfirmationUI::SignIn() {
    confirmationHolder->SetActive(false);
    // A player who is signed in sees this prompt because the save was out of reach, and would get no further event.
    if (GameServices::Get().IsInitialized())
        SaveManager::Instance()->UserLoggedIn();
    else
        GameManager::OpenSignInGameServices();
}

void SignInConfirmationUI::Cancel() {
    // Cloud saving is switched off before startup is told, so whatever startup does next already
    // sees that setting.
    SaveManager::SetCanSaveCloud(false);
    confirmationHolder->SetActive(false);
    StartupManager::SignInCanceled();
}

} // namespace ironhold
