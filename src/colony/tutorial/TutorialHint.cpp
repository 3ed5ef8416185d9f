#include "colony/tutorial/TutorialHint.h"

#include "characters/camera/PlayerCamera.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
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
/// Weighing the sides looks at every control on the canvas: often enough to follow a screen that changes, not every
/// frame.
constexpr double choiceSeconds = 0.25;
/// The room that the arrow needs between the box and its control.
constexpr float arrowRoom = arrowSize + 3 * arrowBob;
/// How far the arrow's tip reaches into its control at the near end of its bob, so that it touches it at the far end.
/// Touching it, the arrow cannot be taken to point at a neighbour, which in a row or a stack lies closer than the arrow
/// is long.
constexpr float tipInset = 2 * arrowBob;

/// Where no side has room for the box at its full width, it is tried at these fractions of it, its words wrapped, down
/// to the narrowest that still reads well.
constexpr std::array narrowings{0.75f, 0.55f, 0.4f};
constexpr float narrowestWords = 150;

/// How far the box may hang to one side of its control, in half breadths of the box: past its edge, where the arrow,
/// shifted the same way, still meets the box.
constexpr float farthestHang = 1.7f;
/// How much of the arrow's breadth must lie along the box, so that the arrow is seen to come from it; one that doesn't
/// counts as hiding this many things.
constexpr float arrowOnBox = 1.0f / 3;
constexpr int detached = 10;

/// Level with the arrow, the box keeps this far from it, and from the control, which grows into the gap as it pulses.
constexpr float besideGap = 2 * arrowBob;

/// Where a box that has no room beside its control may rest instead, as fractions of the safe area.
constexpr std::array restColumns{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
constexpr std::array restRows{0.0f, 0.17f, 0.33f, 0.5f, 0.67f, 0.83f, 1.0f};
/// A resting box this far from its control weighs as one more thing that it hides.
constexpr float restDistanceUnit = 50;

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

Vec2 Away(int side) {
    constexpr std::array<Vec2, 4> aways{Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}};
    return aways[side];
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

/// Where a control stands at its own size. A step pulses the control that it teaches: weighed against one moment of
/// the pulse, and following the control through the rest, the arrow would swing onto what lies beside it.
Rect AtRest(const Element& control) {
    Vec2 scale{1};
    for (const Object* each = &control.GetObject(); each && !each->Get<Canvas>(); each = each->Parent())
        scale *= Vec2{each->LocalScale()};
    const Rect rect = control.ScreenRect();
    const Vec2 pivot = control.ScreenPosition();
    return {pivot + (rect.min - pivot) / scale, pivot + (rect.max - pivot) / scale};
}

} // namespace

/// The controls and texts on the canvas of a pinned control that a hint could hide, gathered once a frame. The areas
/// that take drags are far larger than a button and lie under everything, so they don't count.
class HintSurroundings {
public:
    HintSurroundings(const Element& pinned, const Object& box, std::span<const Ref<Object>> keptInView) {
        const Vec2 most = Display::SafeArea().Size() / 3.0f;
        const auto add = [&](const Object& object, bool control) {
            const Element* element = object.Get<Element>();
            if (!element || element == &pinned || !object.IsActiveInHierarchy() ||
                element->GetCanvas() != pinned.GetCanvas() || Holds(object, pinned.GetObject()))
                return;
            const Rect rect = element->ScreenRect();
            if (rect.Size().x >= most.x || rect.Size().y >= most.y)
                return;
            const bool pressable = control && object.Get<Control>()->IsUsable();
            // What the pinned control holds, its own label, and the hint's own words are read with them.
            const bool seen = !Holds(pinned.GetObject(), object) && !Holds(box, object);
            things.push_back({rect, &object, pressable, control, seen});
        };
        for (const Control* control : World::FindAll<Control>())
            add(control->GetObject(), true);
        for (const Text* text : World::FindAll<Text>())
            if (!text->text.empty() && text->color.a > 0.1f)
                add(text->GetObject(), false);
        // Whatever their size.
        for (const Ref<Object>& object : keptInView)
            if (const Element* element = object ? object->Get<Element>() : nullptr;
                element && object->IsActiveInHierarchy())
                kept.push_back(element->ScreenRect());
    }

    /// How many buttons that can be pressed, and things kept in view, `area` would hide.
    int Buttons(const Rect& area) const {
        int count =
            static_cast<int>(std::ranges::count_if(kept, [&](const Rect& rect) { return Overlap(area, rect); }));
        for (const Thing& thing : things)
            if (thing.pressable && Overlap(area, thing.rect) && UiSystem::FindTapPoint(*thing.object))
                ++count;
        return count;
    }

    /// How many controls other than the pinned one, whether they can be pressed or not, `area` would cover. One under
    /// another part of its screen, as on a locked tile, is not seen to be pointed at.
    int Controls(const Rect& area) const {
        return static_cast<int>(std::ranges::count_if(things, [&](const Thing& thing) {
            return thing.control && thing.seen && Overlap(area, thing.rect) && OnTop(thing);
        }));
    }

    /// How many controls, whether they can be pressed or not, and texts `area` would hide.
    int Seen(const Rect& area) const {
        return static_cast<int>(
            std::ranges::count_if(things, [&](const Thing& thing) { return thing.seen && Overlap(area, thing.rect); }));
    }

private:
    struct Thing;
    /// The hint's own canvas takes no touches, so it never stands in the way.
    static bool OnTop(const Thing& thing) {
        const Object* hit = UiSystem::HitTest(thing.rect.Center());
        return hit && (Holds(*thing.object, *hit) || Holds(*hit, *thing.object));
    }
    struct Thing {
        Rect rect;
        const Object* object;
        bool pressable;
        bool control;
        bool seen;
    };
    std::vector<Thing> things;
    std::vector<Rect> kept;
};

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
    comesNear = false;
    levelWithArrow = false;
    approachChosen = false;
    Log::Debug("Found {}", objectName);
    const Vec2 center = pinnedTo->ScreenRect().Center();
    Log::Debug("Center: ({:.1f}, {:.1f})", center.x, center.y);
    Place();
    // What else the screen holds may still change in this frame, so the next placement chooses afresh.
    approachChosen = false;
    arrowShift = 0;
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

    const Rect screen = Display::SafeArea();
    if (!points || staysAtRest)
        MoveTo(screen.min + restingPlace * screen.Size());
    if (!points)
        return;

    const Rect control = AtRest(*pinnedTo);
    if (approachChosen && Time::Now() < nextChoice)
        PlaceOn(approach, control, nullptr, true);
    else
        ChooseSide(control);
    if (restsInstead)
        MoveTo(screen.min + restsAt * screen.Size());

    // The arrow points down when it stands above its control.
    constexpr std::array<float, 4> turns{0, 180, 90, -90};
    const float bob = arrowBob * static_cast<float>(std::sin(Time::Now() * bobSpeed));
    arrow->GetObject().SetLocalRotation(FromEuler({0, 0, turns[static_cast<int>(approach)]}));
    arrow->SetScreenPosition(ArrowPlace(approach, control, arrowShift, bob));
}

void TutorialHint::ChooseSide(const Rect& control) {
    const HintSurroundings around{*pinnedTo, GetObject(), keptInView};
    restsInstead = false;
    // Trying the other sides moves the box about, and must not change how it hangs on the side that it keeps.
    const float hung = hangingSide;
    const bool near = comesNear;
    const bool level = levelWithArrow;
    Narrow(0);
    auto best = BestSide(control, around);
    float bestWidth = 0;
    // Narrower, the box is taller: only for a place that hides fewer of the buttons and what is kept in view.
    const float fullWidth = std::max(headingText->GetObject().Get<Element>()->LaidOutSize().x,
                                     bodyText->GetObject().Get<Element>()->LaidOutSize().x);
    for (const float narrowing : narrowings) {
        if (std::get<2>(best)[0] == 0)
            break;
        const float width = std::max(narrowestWords, narrowing * fullWidth);
        if (width >= fullWidth)
            continue;
        Narrow(width);
        if (const auto narrower = BestSide(control, around); std::get<2>(narrower)[0] < std::get<2>(best)[0])
            std::tie(best, bestWidth) = std::tuple{narrower, width};
    }
    const auto rest =
        staysAtRest || std::get<2>(best)[0] == 0 ? std::nullopt : BestRest(control, around, std::get<2>(best));
    hangingSide = hung;
    comesNear = near;
    levelWithArrow = level;
    if (rest) {
        restsInstead = true;
        std::tie(approach, arrowShift, std::ignore, restsAt) = *rest;
    } else {
        Narrow(bestWidth);
        Arrangement arrangement = Arrangement::any;
        std::tie(approach, arrowShift, std::ignore, arrangement) = best;
        PlaceOn(approach, control, &around, true, arrangement);
    }
    // A step locks its screen's controls only once it has pinned the hint, so the next frame weighs them again.
    nextChoice = approachChosen ? Time::Now() + choiceSeconds : 0;
    approachChosen = true;
}

std::tuple<TutorialHint::Side, float, TutorialHint::Hidden, TutorialHint::Arrangement>
TutorialHint::BestSide(const Rect& control, const HintSurroundings& around) {
    // The side taken changes only for one that hides clearly less, so that the hint doesn't flit to and fro.
    const Side preferred = prefersTop ? Side::above : Side::below;
    const Side opposite = prefersTop ? Side::below : Side::above;
    std::optional<Side> best;
    float bestShift = 0;
    Hidden fewest{};
    Arrangement bestArrangement = Arrangement::behind;
    const float hung = hangingSide;
    const bool near = comesNear;
    const bool level = levelWithArrow;
    const auto hidesLess = [&](const Hidden& hidden) {
        constexpr int clearly = 3;
        if (!approachChosen || hidden[0] != fewest[0] || hidden[1] != fewest[1])
            return hidden < fewest;
        return hidden[2] + clearly <= fewest[2];
    };
    // Behind the arrow on any side; only where that hides a button or what is kept in view, level with the arrow.
    for (const Arrangement arrangement : {Arrangement::behind, Arrangement::beside}) {
        for (const Side side : {approachChosen ? approach : preferred, preferred, opposite, Side::left, Side::right}) {
            hangingSide = hung;
            comesNear = near;
            levelWithArrow = level;
            if (!PlaceOn(side, control, &around, false, arrangement))
                continue;
            // Off the middle, it may keep clear of a neighbour and still point at its control.
            // Beside its control the arrow may slide farther, along a button's height, after a box that hangs far.
            const bool beside = side == Side::left || side == Side::right;
            for (const float shift : {side == approach ? arrowShift : 0.0f, 0.0f, -0.25f, 0.25f, beside ? -0.33f : 0.0f,
                                      beside ? 0.33f : 0.0f, beside ? -0.4f : 0.0f, beside ? 0.4f : 0.0f}) {
                const Hidden hidden = HiddenBy(side, control, shift, around);
                if (!best || hidesLess(hidden))
                    std::tie(best, bestShift, fewest, bestArrangement) = std::tuple{side, shift, hidden, arrangement};
                if (hidden == Hidden{})
                    break;
            }
            if (fewest == Hidden{})
                break;
        }
        if (best && fewest[0] == 0)
            break;
    }
    hangingSide = hung;
    comesNear = near;
    levelWithArrow = level;
    if (!best) {
        const Rect screen = Display::SafeArea();
        best = screen.max.y - control.Center().y > control.Center().y - screen.min.y ? Side::above : Side::below;
        // Where it has no room, it hides what it hides.
        fewest = {std::numeric_limits<int>::max(), 0, 0};
    }
    return {*best, bestShift, fewest, bestArrangement};
}

std::optional<std::tuple<TutorialHint::Side, float, TutorialHint::Hidden, Vec2>>
TutorialHint::BestRest(const Rect& control, const HintSurroundings& around, const Hidden& hidden) {
    const float unit = panel->GetCanvas()->PixelsPerUnit();
    const Rect screen = Display::SafeArea();
    // The control at the height of its pulse.
    const Vec2 pulsed = control.Size() * (pulseScale - 1) / 2.0f;
    const Rect grown{control.min - pulsed, control.max + pulsed};
    const float fullWidth = std::max(headingText->GetObject().Get<Element>()->LaidOutSize().x,
                                     bodyText->GetObject().Get<Element>()->LaidOutSize().x);
    std::optional<std::tuple<Side, float, Hidden, Vec2>> best;
    float bestWidth = 0;
    float fewestSeen = 0;
    restsInstead = true;
    for (const float narrowing : {1.0f, narrowings[0], narrowings[1], narrowings[2]}) {
        const float width = narrowing < 1 ? std::max(narrowestWords, narrowing * fullWidth) : 0;
        if (narrowing < 1 && width >= fullWidth)
            continue;
        Narrow(width);
        const Vec2 half = panel->LaidOutSize() * unit / 2.0f;
        for (const float column : restColumns) {
            for (const float row : restRows) {
                const Vec2 fraction{column, row};
                const Vec2 placed = MoveTo(screen.min + fraction * screen.Size());
                const Rect box{placed - half, placed + half};
                if (Overlap(box, grown) || around.Buttons(box) > 0)
                    continue;
                auto [side, shift, arrowHides, arrangement] = BestSide(control, around);
                if (arrowHides[0] >= hidden[0])
                    continue;
                // Near its control, and over little else.
                const float seen = static_cast<float>(arrowHides[2] + around.Seen(box)) +
                                   glm::distance(placed, control.Center()) / (restDistanceUnit * unit);
                if (!best || std::tie(arrowHides[0], arrowHides[1], seen) <
                                 std::tie(std::get<2>(*best)[0], std::get<2>(*best)[1], fewestSeen)) {
                    // Where MoveTo put it, so that the box rests there at any size of the screen.
                    best = std::tuple{side, shift, arrowHides, (placed - screen.min) / screen.Size()};
                    bestWidth = width;
                    fewestSeen = seen;
                }
            }
        }
    }
    restsInstead = false;
    if (best)
        Narrow(bestWidth);
    return best;
}

void TutorialHint::Narrow(float width) {
    if (width == wordsWidth)
        return;
    wordsWidth = width;
    for (Text* words : {headingText.Get(), bodyText.Get()}) {
        words->wrap = width > 0;
        words->GetObject().Get<Element>()->size.x = width;
    }
}

bool TutorialHint::PlaceOn(Side side, const Rect& control, const HintSurroundings* around, bool evenWithoutRoom,
                           Arrangement only) {
    const float unit = panel->GetCanvas()->PixelsPerUnit();
    const Rect screen = Display::SafeArea();
    const Vec2 away = Away(static_cast<int>(side));
    const Vec2 axis = glm::abs(away);
    const Vec2 size = panel->LaidOutSize() * unit;
    const float halfControl = glm::dot(axis, control.Size()) / 2;
    const float along = glm::dot(axis, size);
    // From the control's middle to the edge of the safe area on that side.
    const float room = glm::dot(away, glm::mix(screen.min, screen.max, (away + 1.0f) / 2.0f) - control.Center());
    if (Resting())
        return evenWithoutRoom || room >= halfControl + arrowRoom * unit;

    const float nearest = halfControl + arrowRoom * unit + along / 2;
    const bool roomBehind =
        only != Arrangement::beside && (evenWithoutRoom || room >= nearest + along / 2 + screenMargin * unit);
    // Beside the arrow, the box may reach back past the control's edge.
    const bool roomBeside = only != Arrangement::behind && (evenWithoutRoom || room >= along + screenMargin * unit);
    if (!roomBehind && !roomBeside)
        return false;
    // Level with the middle of its control, or else hanging to one side of it, wherever it hides the fewest other
    // buttons: by a screen's edge they stand in a stack.
    // Above or below, it stands off, and comes in as near as the arrow allows where that hides less.
    const bool beside = side == Side::left || side == Side::right;
    const float standOff = beside ? nearest : std::max(pinDistance * size.y, nearest);
    const auto middle = [&](bool near) { return control.Center() + away * (near ? nearest : standOff); };
    const Vec2 half = size / 2.0f;
    const Vec2 hangAxis = beside ? Vec2{0, half.y} : Vec2{half.x, 0};
    // The side it hangs on changes only for one that hides fewer, so that the box doesn't flit to and fro.
    int hiddenFewest = std::numeric_limits<int>::max();
    // Only beside its control is the box short enough for the arrow to meet it past its edge.
    const float farthest = beside ? farthestHang : 1.0f;
    const float current = std::clamp(hangingSide, -farthest, farthest);
    // Where there is no room for the box behind the arrow, or it hides something there, it may stand level with the
    // arrow on either side of it, from just past the control's edge outward.
    const Vec2 across = 1.0f - axis;
    const auto levelMiddle = [&](float hanging) {
        const float outward = halfControl + besideGap * unit + along / 2;
        const float aside = LevelAside(side, control) + glm::dot(across, half);
        return control.Center() + away * outward + across * (hanging < 0 ? -aside : aside);
    };
    const auto place = [&](bool level, bool near, float hanging) {
        return level ? levelMiddle(hanging) : middle(near) + hanging * hangAxis;
    };
    const auto consider = [&](bool level, bool near, float hanging) {
        if (!around || hiddenFewest == 0 || !(level ? roomBeside : roomBehind))
            return;
        const Vec2 wanted = place(level, near, hanging);
        const Vec2 placed = MoveTo(wanted);
        // Pushed back onto the screen across its side, a box level with the arrow would lie over it; pushed back
        // along it, it still clears the control.
        if (level && std::abs(glm::dot(across, placed - wanted)) > 1)
            return;
        if (const int hidden = around->Buttons({placed - half, placed + half}); hidden < hiddenFewest)
            std::tie(hangingSide, comesNear, levelWithArrow, hiddenFewest) = std::tuple{hanging, near, level, hidden};
    };
    const bool wasNear = comesNear;
    if (levelWithArrow)
        for (const float hanging : {hangingSide, -hangingSide})
            consider(true, false, hanging);
    for (const bool near : {wasNear, false, true})
        for (const float hanging :
             {current, 0.0f, -0.25f, 0.25f, -1.0f, 1.0f, -(1 + farthest) / 2, (1 + farthest) / 2, -farthest, farthest})
            consider(false, near, hanging);
    for (const float hanging : {-1.0f, 1.0f})
        consider(true, false, hanging);
    if (around && hiddenFewest == std::numeric_limits<int>::max()) {
        if (!evenWithoutRoom)
            return false;
        // Nowhere fits: it stands as it was asked to, pushed onto the screen.
        levelWithArrow = only == Arrangement::beside;
    }
    MoveTo(place(levelWithArrow, comesNear, hangingSide));
    return true;
}

Vec2 TutorialHint::ArrowPlace(Side side, const Rect& control, float shift, float bob) const {
    const Vec2 away = Away(static_cast<int>(side));
    const Vec2 axis = glm::abs(away);
    const Vec2 across = (1.0f - axis) * control.Size() * shift;
    return control.Center() + across +
           away * (glm::dot(axis, control.Size()) / 2 +
                   (arrowSize / 2 - tipInset + arrowBob + bob) * panel->GetCanvas()->PixelsPerUnit());
}

TutorialHint::Hidden TutorialHint::HiddenBy(Side side, const Rect& control, float shift,
                                            const HintSurroundings& around) const {
    const float unit = panel->GetCanvas()->PixelsPerUnit();
    const Vec2 halfBox = panel->LaidOutSize() * unit / 2.0f;
    const Rect box{boxMiddle - halfBox, boxMiddle + halfBox};
    // All the way that it bobs.
    const Vec2 halfArrow = (arrowSize / 2 + glm::abs(Away(static_cast<int>(side))) * arrowBob) * unit;
    const Vec2 arrowMiddle = ArrowPlace(side, control, shift, 0);
    const Rect pointer{arrowMiddle - halfArrow, arrowMiddle + halfArrow};
    int pressable = around.Buttons(pointer) + (Resting() ? 0 : around.Buttons(box));
    // An arrow that has slid off the end of its box, or off the side of one level with it, seems to come from nowhere;
    // one that lies on its box hides what it says.
    const Vec2 axis = glm::abs(Away(static_cast<int>(side)));
    const Vec2 across = 1.0f - axis;
    const Vec2 shared = glm::min(pointer.max, box.max) - glm::max(pointer.min, box.min);
    const float reach = arrowOnBox * arrowSize * unit;
    const float besideArrow = LevelAside(side, control) - arrowSize / 2 * unit;
    const bool attached = levelWithArrow
                              ? glm::dot(axis, shared) >= reach && glm::dot(across, shared) >= -(besideArrow + 1)
                              : glm::dot(across, shared) >= reach;
    // A box that rests for want of room must leave the arrow in view.
    if (Resting() ? restsInstead && Overlap(pointer, box) : !attached || Overlap(pointer, box))
        pressable += detached;
    // Resting elsewhere, the box is one more thing that the arrow shouldn't cover.
    const int underArrow = around.Seen(pointer) + (Resting() && Overlap(pointer, box));
    return {pressable, around.Controls(pointer), 3 * underArrow + (Resting() ? 0 : around.Seen(box))};
}

float TutorialHint::LevelAside(Side side, const Rect& control) const {
    const float unit = panel->GetCanvas()->PixelsPerUnit();
    const Vec2 across = 1.0f - glm::abs(Away(static_cast<int>(side)));
    const float halfControl = glm::dot(across, control.Size()) / 2;
    return std::max(arrowSize / 2 * unit, halfControl * pulseScale) + besideGap * unit;
}

Vec2 TutorialHint::MoveTo(Vec2 pixel) {
    const Rect screen = Display::SafeArea();
    const Vec2 reach = (panel->LaidOutSize() / 2.0f + screenMargin) * panel->GetCanvas()->PixelsPerUnit();
    const Vec2 placed = glm::min(glm::max(pixel, screen.min + reach), screen.max - reach);
    panel->SetScreenPosition(placed);
    boxMiddle = placed;
    return placed;
}

} // namespace ironhold
