/*
 * Turns a finger's movement into a stick value for the input control that controlPath names. A
 * press puts the background under the finger and centres the knob, each drag pushes the knob and
 * sends its offset, and the end of the drag sends zero. Tweens drive the alpha of both images:
 * Fade starts them and CancelFades stops them.
 */
#include "characters/controls/PlayerTouchStick.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr float stickMaxAlpha = 0.6f;
constexpr float stickBackgroundMaxAlpha = 0.2f;
constexpr float stickMinAlpha = 0;
constexpr float fadeTime = 0.8f;
/// How long a stick that nobody has touched shows where it is.
constexpr float hintTime = 4;

constexpr float backgroundDiameter = 170;
constexpr float knobDiameter = 76;

Element& ElementOf(const Component& component) {
    return *component.GetObject().Get<Element>();
}

} // namespace

PlayerTouchStick& PlayerTouchStick::Build(const Ui& area, std::string controlPath, Vec2 restAnchor, Vec2 restOffset) {
    const Color face = Theme::Get().light;
    const Ui background = area.Circle(face, backgroundDiameter).At(restAnchor, restOffset).Pivot(Anchor::center);
    auto& control = area.Add<PlayerTouchStick>();
    control.controlPath = std::move(controlPath);
    control.stickBackground = background.Named("Stick").Alpha(stickBackgroundMaxAlpha);
    control.stick = background.Circle(face, knobDiameter).Named("Knob").Alpha(stickMaxAlpha);
    return control;
}

void PlayerTouchStick::OnCreate() {
    // Kept because a press moves the background, and OnPointerUp needs the way back. The
    // background must already be set here.
    restPos = ElementOf(*stickBackground).anchoredPosition;
    // The hint stays for 4 seconds, then takes 0.8 to vanish.
    if (!restsInView)
        Fade(stickMinAlpha, stickMinAlpha, hintTime);
}

void PlayerTouchStick::OnEnable() {
    stickBackground->GetObject().SetActive(true);
}

void PlayerTouchStick::OnDisable() {
    Input::SendValue(controlPath, {});
    if (!stick || !stickBackground)
        return;
    // A fade that is cut short would otherwise leave the stick showing for good when it comes back.
    CancelFades();
    stick->color.a = stickBackground->color.a = stickMinAlpha;
    stickBackground->GetObject().SetActive(false);
}

void PlayerTouchStick::OnPointerDown(const Pointer& pointer) {
    // Measured in this element's space, not in the background's, which the next line moves.
    pointerDownPos = ElementOf(*this).ScreenToLocal(pointer.position);
    ElementOf(*stickBackground).SetScreenPosition(pointer.position);
    ElementOf(*stick).anchoredPosition = {};
    Fade(stickBackgroundMaxAlpha, stickMaxAlpha);
}

void PlayerTouchStick::OnDrag(const Pointer& pointer) {
    // The clamp keeps the sent value's length at 1 or less. With a range of 50, a drag of (60, 80)
    // is 100 long, is cut to (30, 40) and sends (0.6, 0.8).
    const Vec2 delta = ClampLength(ElementOf(*this).ScreenToLocal(pointer.position) - pointerDownPos, movementRange);
    ElementOf(*stick).anchoredPosition = delta;
    Input::SendValue(controlPath, delta / movementRange);
}

void PlayerTouchStick::OnEndDrag(const Pointer&) {
    Input::SendValue(controlPath, {});
}

void PlayerTouchStick::OnPointerUp(const Pointer&) {
    if (restsInView) {
        ElementOf(*stickBackground).anchoredPosition = restPos;
        ElementOf(*stick).anchoredPosition = {};
        return;
    }
    Fade(stickMinAlpha, stickMinAlpha);
}

void PlayerTouchStick::CancelFades() {
    Tween::Cancel(stickBackground->GetObject());
    Tween::Cancel(stick->GetObject());
}

void PlayerTouchStick::Fade(float backgroundAlpha, float stickAlpha, float delay) {
    // A hint fade may still be waiting for its delay. Left alone, it would hide the stick under
    // the finger.
    CancelFades();
    stickBackground->FadeTo(backgroundAlpha, fadeTime).After(delay);
    stick->FadeTo(stickAlpha, fadeTime).After(delay);
}

} // namespace ironhold
