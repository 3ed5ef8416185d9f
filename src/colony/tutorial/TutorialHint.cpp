#include "colony/tutorial/TutorialHint.h"

#include "characters/camera/PlayerCamera.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace ironhold {
namespace {

/// No screen has paper of this colour, so the box stands out on all of them.
constexpr Color captionColor{0.82f, 0.94f, 1};

// In reference units.
constexpr float portraitSize = 68;
constexpr float headingSize = 32;
constexpr float bodySize = 24;
constexpr float screenMargin = 16;
constexpr float arrowSize = 56;
constexpr float arrowBob = 7;
/// The room that the arrow needs between the box and its control.
constexpr float arrowRoom = arrowSize + 3 * arrowBob;

/// From the middle of a control to the middle of its box, in heights of the box.
constexpr float pinDistance = 2;
/// In radians a second.
constexpr float bobSpeed = 6;
constexpr float popScale = 0.8f;
constexpr float popSeconds = 0.2f;

/// Rectangles that only touch, to within a pixel, don't overlap.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float touch = 1;
    return a.min.x + touch < b.max.x && b.min.x + touch < a.max.x && a.min.y + touch < b.max.y &&
           b.min.y + touch < a.max.y;
}

bool Holds(const Object& outer, const Object& inner) {
    for (const Object* object = &inner; object; object = object->Parent())
        if (object == &outer)
            return true;
    return false;
}

/// How many buttons that can be pressed on the canvas of `pinned`, other than that one, a box at `box` would hide.
/// The areas that take drags are far larger than a button and lie under everything, so they don't count.
int ButtonsUnder(const Rect& box, const Element& pinned) {
    const Vec2 most = Display::SafeArea().Size() / 3.0f;
    int count = 0;
    for (const Control* control : World::FindAll<Control>()) {
        const Object& object = control->GetObject();
        const Element* element = object.Get<Element>();
        if (!element || element == &pinned || !control->IsUsable() || !object.IsActiveInHierarchy() ||
            element->GetCanvas() != pinned.GetCanvas() || Holds(object, pinned.GetObject()))
            continue;
        const Rect rect = element->ScreenRect();
        if (rect.Size().x < most.x && rect.Size().y < most.y && Overlap(box, rect) && UiSystem::FindTapPoint(object))
            ++count;
    }
    return count;
}

std::string_view NameOfControl(std::string_view action) {
    if (action == "Tap")
        return Input::LastDevice() == DeviceKind::Touch ? "Tap" : "Click";
    return ActionMap::Find("Player").DisplayName(action);
}

std::string WithControlNames(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t length = text.find('}', open) - open + 1;
        text.replace(open, length, NameOfControl(text.substr(open + 1, length - 2)));
    }
    return text;
}

} // namespace

TutorialHint& TutorialHint::Build(const Ui& parent, HintText text) {
    const Ui box =
        parent.Panel().Named(objectName).AsRow().Spacing(0).Padding(24, 12).Face(captionColor).Touchable(false);
    box.Icon("brannock", portraitSize);
    const Ui words = box.Column().Spacing(0).Padding(14, 0).Align(Anchor::left);

    auto& hint = box.Add<TutorialHint>();
    hint.text = std::move(text);
    hint.panel = box;
    hint.headingText = words.Heading().FontSize(headingSize).Tint(Theme::Get().heading).Align(Anchor::left);
    hint.bodyText = words.Label().FontSize(bodySize).Align(Anchor::left);
    hint.arrow = parent.Icon("pointer", arrowSize).Named("Arrow").Hidden();
    return hint;
}

void TutorialHint::SetText(HintText newText) {
    text = std::move(newText);
    Write();
}

void TutorialHint::PinTo(Object& control, bool onTop) {
    pinnedTo = control.Get<Element>();
    prefersTop = onTop;
    hangingSide = 0;
    Log::Debug("Found {}", objectName);
    const Vec2 center = pinnedTo->ScreenRect().Center();
    Log::Debug("Center: ({:.1f}, {:.1f})", center.x, center.y);
    Place();
}

void TutorialHint::OnEnable() {
    Write();
    GetObject().SetLocalScale(Vec3{popScale});
    Tween::Scale(GetObject(), Vec3{1}, popSeconds).With(Ease::OutQuad);
}

void TutorialHint::OnLateFrame() {
    if (writtenDevice != Input::LastDevice() || writtenTopDown != PlayerCamera::TopDownCamera())
        Write();
    Place();
}

void TutorialHint::Write() {
    writtenDevice = Input::LastDevice();
    writtenTopDown = PlayerCamera::TopDownCamera();
    const bool plain = writtenDevice == DeviceKind::Touch || text.withoutTouch.empty();
    headingText->text = text.heading;
    bodyText->text = WithControlNames(plain ? text.text : text.withoutTouch);
}

void TutorialHint::Place() {
    const bool points = pinnedTo && pinnedTo->GetObject().IsActiveInHierarchy() &&
                        (text.withoutTouch.empty() || Input::LastDevice() == DeviceKind::Touch);
    arrow->GetObject().SetActive(points);

    const float unit = panel->GetCanvas()->PixelsPerUnit();
    const Rect screen = Display::SafeArea();
    if (!points || staysAtRest)
        MoveTo(screen.min + restingPlace * screen.Size());
    if (!points)
        return;

    const Rect control = pinnedTo->ScreenRect();
    const float height = panel->LaidOutSize().y * unit;
    const float halfControl = control.Size().y / 2;
    const float nearest = halfControl + arrowRoom * unit + height / 2;

    const float roomAbove = screen.max.y - control.Center().y;
    const float roomBelow = control.Center().y - screen.min.y;
    const float roomNeeded = nearest + height / 2 + screenMargin * unit;
    const bool fits = staysAtRest || (prefersTop ? roomAbove : roomBelow) >= roomNeeded;
    const bool above = fits ? prefersTop : roomAbove > roomBelow;
    const Vec2 away{0, above ? 1 : -1};

    if (!staysAtRest) {
        // Over the middle of its control, or else hanging to one side of it, wherever it hides the fewest other
        // buttons: by a screen's edge they stand in a stack.
        const Vec2 middle = control.Center() + away * std::max(pinDistance * height, nearest);
        const float halfWidth = panel->LaidOutSize().x * unit / 2;
        const Vec2 half{halfWidth, height / 2};
        // The side it hangs on changes only for one that hides fewer, so that the box doesn't flit to and fro.
        int fewest = std::numeric_limits<int>::max();
        const float current = hangingSide;
        for (const float side : {current, 0.0f, -1.0f, 1.0f}) {
            const Vec2 placed = MoveTo(middle + Vec2{side * halfWidth, 0});
            const int hidden = ButtonsUnder({placed - half, placed + half}, *pinnedTo);
            if (hidden < fewest)
                std::tie(hangingSide, fewest) = std::tuple{side, hidden};
            if (hidden == 0)
                break;
        }
        MoveTo(middle + Vec2{hangingSide * halfWidth, 0});
    }

    const float bob = arrowBob * static_cast<float>(std::sin(Time::Now() * bobSpeed));
    arrow->GetObject().SetLocalRotation(FromEuler({0, 0, above ? 0 : 180}));
    arrow->SetScreenPosition(control.Center() + away * (halfControl + (arrowRoom / 2 + bob) * unit));
}

Vec2 TutorialHint::MoveTo(Vec2 pixel) {
    const Rect screen = Display::SafeArea();
    const Vec2 reach = (panel->LaidOutSize() / 2.0f + screenMargin) * panel->GetCanvas()->PixelsPerUnit();
    const Vec2 placed = glm::min(glm::max(pixel, screen.min + reach), screen.max - reach);
    panel->SetScreenPosition(placed);
    return placed;
}

} // namespace ironhold
