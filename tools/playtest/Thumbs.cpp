/*
 * Turns requests to walk, face or tap into injected touch events. The requests come first in a
 * frame and `Update` last: it lifts the left thumb unless `Walk` asked for it, and the right one
 * unless `Face` or an unfinished tap holds it. `readyTime` then keeps the right thumb up for a
 * tenth of a second.
 */
#include "playtest/Thumbs.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/controls/AimControlManager.h"
#include "characters/controls/PlayerInputHandler.h"
#include "characters/controls/PlayerThirdPersonAim.h"
#include "characters/controls/PlayerTouchStick.h"
#include "characters/player/Player.h"
#include "engine/base/Time.h"
#include "engine/ui/Element.h"
#include "engine/ui/UiSystem.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

constexpr float pressSeconds = 0.07f;
/// From lifting the right thumb to putting it down somewhere else.
constexpr float travelSeconds = 0.1f;
/// How far a thumb pushes a stick, and how far it drags before it must start over, in the canvas's units.
constexpr float stickReach = 50;
constexpr float dragReach = 200;
/// A smaller turn is not worth a drag.
constexpr float slackDegrees = 1;

Object& AimArea() {
    return PlayerUIManager::Instance()->aimControlManager->GetObject();
}

Object& MoveArea() {
    return *AimArea().Parent()->FindChild("Move");
}

// Two points a pixel apart on the screen give the units per pixel, and this is the inverse. At
// half a unit per pixel it returns 2, so a reach of 50 units is 100 pixels.
float PixelsPerUnit(const Object& area) {
    const Element& element = *area.Get<Element>();
    return 1 / glm::distance(element.ScreenToLocal({0, 0}), element.ScreenToLocal({1, 0}));
}

/// Puts `thumb` down on a part of `area` that no button covers, if there is one.
void Grip(Finger& thumb, const Object& area) {
    const Rect rect = area.Get<Element>()->ScreenRect();
    // Fractions of the area, tried in order. If something covers all three, the thumb stays up and
    // the next request tries again.
    for (const Vec2& place : {Vec2{0.35f, 0.35f}, Vec2{0.45f, 0.6f}, Vec2{0.7f, 0.7f}})
        if (const Vec2 pixel = rect.min + rect.Size() * place; UiSystem::HitTest(pixel) == &area)
            return thumb.Press(pixel);
}

void PushStick(Finger& thumb, const Object& area, Vec3 direction) {
    // Measured from where the thumb came down, so repeated calls hold the stick instead of pushing
    // it further. A direction of length 0.5 pushes it 25 units.
    thumb.MoveTo(thumb.Origin() + Vec2{direction.x, direction.z} * stickReach * PixelsPerUnit(area));
}

} // namespace

// Finger

void Finger::Press(Vec2 pixel) {
    // Ends a press still under way, so each Down follows an Up.
    Lift();
    down = true;
    origin = position = pixel;
    Input::Inject(TouchEvent{id, PointerPhase::Down, pixel});
}

void Finger::MoveTo(Vec2 pixel) {
    if (down && std::exchange(position, pixel) != pixel)
        Input::Inject(TouchEvent{id, PointerPhase::Move, pixel});
}

void Finger::Lift() {
    if (std::exchange(down, false))
        Input::Inject(TouchEvent{id, PointerPhase::Up, position});
}

// Thumbs

void Thumbs::Walk(Vec3 direction) {
    if (direction == Vec3{})
        return;
    walking = true;
    // The first call only puts the thumb down; the push starts with the next.
    if (!left.IsDown())
        return Grip(left, MoveArea());
    const Object& body = Player::Local()->GetObject();
    PushStick(left, MoveArea(), PlayerCamera::TopDownCamera() ? direction : body.ToLocalDirection(direction));
}

void Thumbs::Face(Vec3 direction) {
    const float degrees = SignedAngle(Player::Local()->GetObject().Forward(), Flat(direction), Axis::up);
    // The slack counts only while the thumb is up. Once down, it goes on through the last degree.
    if (IsTapping() || Time::Now() < readyTime || (!right.IsDown() && std::abs(degrees) < slackDegrees))
        return;
    turning = true;
    if (!right.IsDown())
        Grip(right, AimArea());
    else if (PlayerCamera::TopDownCamera())
        PushStick(right, AimArea(), Normalized(Flat(direction)));
    else
        Drag(AimArea(), degrees);
}

void Thumbs::Drag(const Object& pad, float degrees) {
    const float pixelsPerUnit = PixelsPerUnit(pad);
    // Out of room: with `turning` off, `Update` lifts the thumb, and a later `Face` grips afresh.
    if (glm::distance(right.Position(), right.Origin()) > dragReach * pixelsPerUnit) {
        turning = false;
        return;
    }
    // With a sensitivity of 4, a turn of 2 degrees drags half the range, and 4 or more the whole
    // range.
    const float share = std::clamp(degrees / PlayerInputHandler::touchLookSensitivity, -1.0f, 1.0f);
    right.MoveTo(right.Position() + Vec2{share * pad.Get<PlayerThirdPersonAim>()->movementRange * pixelsPerUnit, 0});
}

bool Thumbs::Tap(const Object& button) {
    if (IsTapping() || right.IsDown() || Time::Now() < readyTime)
        return false;
    const std::optional<Vec2> pixel = UiSystem::FindTapPoint(button);
    if (pixel) {
        right.Press(*pixel);
        tapEndTime = Time::Now() + pressSeconds;
    }
    return pixel.has_value();
}

void Thumbs::Update() {
    if (!std::exchange(walking, false))
        left.Lift();
    // A tap is held until its time is up, whatever `Face` asked.
    const bool held = IsTapping() ? Time::Now() < *tapEndTime : turning;
    turning = false;
    if (!held && right.IsDown()) {
        right.Lift();
        tapEndTime.reset();
        readyTime = Time::Now() + travelSeconds;
    }
}

// Starts no pause, unlike a lift in `Update`.
void Thumbs::LiftBoth() {
    left.Lift();
    right.Lift();
    tapEndTime.reset();
}

} // namespace ironhold
