#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class Text;

/// Asks whether to try signing in again, or to play with a local save.
class SignInConfirmationUI : public Component {
public:
    static SignInConfirmationUI& Build(Object& parent);

    Ref<Object> confirmationHolder;
    Ref<Text> signInPromptText;
    Ref<Button> signInButton;
    Ref<Button> cancelButton;

    void Show() { confirmationHolder->SetActive(true); }

    void OnFirstFrame() override;

private:
    void SignIn();
    void Cancel();
};

} // namespace ironhold
