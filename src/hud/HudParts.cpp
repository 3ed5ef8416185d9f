/*
 * Moves or fades single HUD elements without help from the manager. ReticleSwing runs an endless
 * routine, Needle eases after its parent in the late frame, and TouchOnly follows the input device
 * through an event.
 */
#include "hud/HudParts.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace ironhold {
namespace {

constexpr Seconds swingPause{0.8f};
constexpr float swingTime = 2.4f;
constexpr float swingAngle = 180;

/// The share of the way that a needle covers in a second, were it not to slow down.
constexpr float needleRate = 10;
constexpr float needleRestAngle = 0.5f;

} // namespace

Routine ReticleSwing::Swing() {
    while (true) {
        co_await swingPause;
        // The angle is a member, so a swing that was cut short at 90 goes on from there, back to
        // 0, when the element is next enabled.
        const float from = angle;
        const float to = angle > 0 ? 0 : swingAngle;
        for (float progress = 0; progress < 1;) {
            co_await NextFrame{};
            progress = Clamp01(progress + Time::Delta() / swingTime);
            angle = Lerp(from, to, progress);
            GetObject().SetLocalRotation(AngleAxis(angle, Axis::forward));
        }
    }
}

void Needle::OnLateFrame() {
    const Quat aimed = GetObject().Parent()->LocalRotation();
    // The first late frame after enabling has nothing to ease from, so the needle snaps to its
    // aim. It also snaps within half a degree, where easing would go on without end.
    const bool resting = !shown || Angle(*shown * Axis::up, aimed * Axis::up) < needleRestAngle;
    // The exponential makes the pace independent of frame rate: at 60 frames a second each frame
    // closes about 15% of the gap.
    shown = resting ? aimed : Slerp(*shown, aimed, 1 - std::exp(-needleRate * Time::Delta()));
    // The parent already turns the needle, so its rotation is taken out again to leave the element
    // at `shown` overall.
    GetObject().SetLocalRotation(resting ? Quat{} : glm::conjugate(aimed) * *shown);
}

void TouchOnly::OnCreate() {
    const auto follow = [this](DeviceKind device) {
        GetObject().Get<CanvasGroup>()->alpha = device == DeviceKind::Touch ? 1 : 0;
    };
    // The event tells of later changes, so the present device is applied once by hand.
    follow(Input::LastDevice());
    Input::OnDeviceChanged().Subscribe(this, follow);
}

} // namespace ironhold
