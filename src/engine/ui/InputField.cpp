/*
 * Keeps a field's edit state and applies typed characters to its text. The field being edited is
 * registered in `UiSystem::editing`, and starting an edit ends the one registered before. Label
 * and caret follow in the late frame, from whatever the text has become by then.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace ironhold {
namespace {

constexpr float placeholderAlpha = 0.4f;
constexpr double blinkSeconds = 1;

bool IsPrintable(char32_t character) {
    return character >= ' ' && character != 0x7F && character != Utf8::replacement;
}

} // namespace

void InputField::BeginEdit() {
    if (editing)
        return;
    // The other field must end first: its `EndEdit` clears the registration and stops text entry,
    // which would undo the lines below.
    if (InputField* other = UiSystem::Get().editing.Get())
        other->EndEdit();
    UiSystem::Get().editing = this;
    editing = true;
    lastKeyTime = Time::Now();
    Input::StartTextEntry();
}

void InputField::EndEdit() {
    // Clearing the flag before anything else makes a repeated call, such as one from a listener,
    // do nothing.
    if (!std::exchange(editing, false))
        return;
    UiSystem::Get().editing = nullptr;
    Input::StopTextEntry();
    onEndEdit.Raise(std::string{text});
}

void InputField::Type(std::string_view typed) {
    const std::size_t before = text.size();
    // Checked before each character, so a long paste is cut at the limit; skipped characters do
    // not count.
    while (!typed.empty() && (characterLimit <= 0 || Utf8::Length(text) < characterLimit)) {
        const std::string_view rest = typed;
        if (IsPrintable(Utf8::Take(typed)))
            text += rest.substr(0, rest.size() - typed.size());
    }
    lastKeyTime = Time::Now();
    if (text.size() != before)
        onValueChanged.Raise(text);
}

void InputField::Erase() {
    if (text.empty())
        return;
    // Drops trailing continuation bytes, then the lead byte, so a two-byte "é" goes in one call.
    while (text.size() > 1 && Utf8::IsContinuation(text.back()))
        text.pop_back();
    text.pop_back();
    lastKeyTime = Time::Now();
    onValueChanged.Raise(text);
}

void InputField::OnLateFrame() {
    if (!label)
        return;
    if (shown.Update(Fingerprint{}.Add(text, placeholder))) {
        label->text = Text::Literal(text.empty() ? placeholder : text);
        label->color.a = text.empty() ? placeholderAlpha : 1;
        if (caret)
            caret->anchorMin.x = caret->anchorMax.x = text.empty() ? 0 : 1;
    }
    if (caret)
        caret->GetObject().SetActive(editing && std::fmod(Time::Now() - lastKeyTime, blinkSeconds) < blinkSeconds / 2);
}

} // namespace ironhold
