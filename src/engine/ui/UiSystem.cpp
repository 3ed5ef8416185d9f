#include "engine/ui/UiSystem.h"

#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

#include <algorithm>
#include <array>

namespace ironhold {
namespace {

/// How far a finger may wander, in reference units, before the list under it starts to scroll.
constexpr float scrollThreshold = 12;
constexpr float unitsPerWheelStep = 90;
/// How many points across an element are tried in the search for one that is not covered.
constexpr int tapSamples = 7;
/// How far the left stick must lean to move the focus, and how far back it must come before it can again.
constexpr float stickTilt = 0.6f;
constexpr float stickRest = 0.3f;
/// How much a step to the side counts against a control, compared with one in the direction asked for.
constexpr float sidewaysCost = 2;
/// The focus ring, in reference units: ink, with a light rim that shows it on a dark backdrop.
constexpr float ringGap = 4;
constexpr float ringRim = 2;
/// No finger has this number: it presses for the gamepad and the keyboard.
constexpr std::int64_t focusPointer = -2;

struct PadStep {
    std::string_view control;
    Vec2 direction;
};

constexpr std::array padSteps{PadStep{"dpadUp", {0, 1}}, PadStep{"dpadDown", {0, -1}}, PadStep{"dpadLeft", {-1, 0}},
                              PadStep{"dpadRight", {1, 0}}};
constexpr std::array keySteps{PadStep{"upArrow", {0, 1}}, PadStep{"downArrow", {0, -1}}, PadStep{"leftArrow", {-1, 0}},
                              PadStep{"rightArrow", {1, 0}}};

template <class Visitor>
void ForEachHandler(const Object& object, Visitor visit) {
    object.ForEach([&](Component& component) {
        if (component.IsRunning() && dynamic_cast<PointerHandler*>(&component))
            visit(component);
    });
}

/// The nearest object at or above `object`, within its canvas, that handles pointers.
Object* HolderOf(Object* object) {
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
        bool handles = false;
        ForEachHandler(*object, [&](Component&) { handles = true; });
        if (handles)
            return object;
    }
    return nullptr;
}

bool DeclinesMouse(const Object* holder) {
    const PointerHandler* handler = holder ? holder->Get<PointerHandler>() : nullptr;
    return handler && !handler->TakesMouse();
}

ScrollView* ScrollerOf(const Object* object) {
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent())
        if (ScrollView* scroll = object->Get<ScrollView>(); scroll && scroll->CanScroll())
            return scroll;
    return nullptr;
}

bool IsWithin(const Object* object, const Object& ancestor) {
    while (object && object != &ancestor)
        object = object->Parent();
    return object != nullptr;
}

bool IsLocked(const Object& holder) {
    const Control* control = holder.Get<Control>();
    return control && !control->IsUsable();
}

bool IsShutOut(const Object* object) {
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent())
        if (const CanvasGroup* group = object->Get<CanvasGroup>(); group && (group->alpha <= 0 || !group->interactable))
            return true;
    return false;
}

/// Whether something drawn over the node, and not inside it, would take a touch at its middle were nothing clipped.
bool IsCoveredUnclipped(const CanvasState& state, int index) {
    const CanvasNode& node = state.nodes[index];
    const Vec2 middle = node.ScreenRect().Center();
    return std::any_of(state.nodes.begin() + node.end, state.nodes.end(), [&](const CanvasNode& above) {
        return above.touchable && above.graphic && above.graphic->raycastTarget && above.graphic->IsEnabled() &&
               glm::determinant(above.toScreen.axes) != 0 && Rect{{}, above.size}.Contains(above.toScreen.Undo(middle));
    });
}

/// How far apart two spans of one axis are: zero where they overlap.
float Gap(float minA, float maxA, float minB, float maxB) {
    return std::max({minB - maxA, minA - maxB, 0.0f});
}

void AddBand(DrawList& list, Rect outer, float width, Color color) {
    const Rect inner{outer.min + width, outer.max - width};
    const auto corner = [&](Vec2 at) { return DrawVertex{.position = {at, 0}, .color = Color32::From(color)}; };
    for (const auto& [a, b] :
         {std::pair{outer.min, Vec2{outer.max.x, inner.min.y}}, std::pair{Vec2{outer.min.x, inner.max.y}, outer.max},
          std::pair{Vec2{outer.min.x, inner.min.y}, Vec2{inner.min.x, inner.max.y}},
          std::pair{Vec2{inner.max.x, inner.min.y}, Vec2{outer.max.x, inner.max.y}}})
        list.AddQuad({corner(a), corner({b.x, a.y}), corner(b), corner({a.x, b.y})});
}

void Send(const std::vector<Ref<Component>>& handlers, void (PointerHandler::*hook)(const Pointer&),
          const Pointer& pointer) {
    for (const Ref<Component>& handler : handlers)
        if (handler)
            (dynamic_cast<PointerHandler&>(*handler).*hook)(pointer);
}

} // namespace

UiSystem::UiSystem() {
    Input::SetReceiver(this, *this);
    App::On(Phase::Layout).Subscribe(this, &UiSystem::ReleaseLostTouches);
    App::On(Phase::Layout).Subscribe(this, &UiSystem::FollowPress);
    Graphics::OnDrawOverlay().Subscribe(this, &UiSystem::Draw);
}

UiSystem& UiSystem::Get() {
    return App::Static<UiSystem>();
}

const std::vector<Ref<Canvas>>& UiSystem::SortedCanvases() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::ranges::sort(canvases, {}, [](const Ref<Canvas>& c) { return std::pair{c->sortOrder, c->InstanceId()}; });
    return canvases;
}

void UiSystem::Draw(DrawList& overlay) {
    // Before the loop, which the search for a tap point would upset by sorting.
    const Control* focused = Focused();
    const Canvas* focusCanvas = focused ? focused->GetObject().GetInParents<Canvas>() : nullptr;
    for (const Ref<Canvas>& canvas : SortedCanvases()) {
        CanvasState& state = canvas->Refresh();
        state.Paint();
        overlay.Append(state.drawList);
        if (canvas.Get() == focusCanvas)
            DrawFocus(overlay, *canvas);
    }
}

void UiSystem::DrawFocus(DrawList& overlay, const Canvas& canvas) {
    const Theme& theme = Theme::Get();
    const float pixels = canvas.PixelsPerUnit();
    Rect rect = selected->GetObject().Get<Element>()->ScreenRect();
    rect = {rect.min - (ringGap + theme.border + ringRim) * pixels,
            rect.max + (ringGap + theme.border + ringRim) * pixels};
    focusRing.Clear();
    focusRing.SetClip(std::nullopt);
    AddBand(focusRing, rect, ringRim * pixels, theme.light);
    AddBand(focusRing, {rect.min + ringRim * pixels, rect.max - ringRim * pixels}, theme.border * pixels, theme.ink);
    overlay.Append(focusRing);
}

// Queries

Object* UiSystem::HitTest(Vec2 pixel) {
    const auto& sorted = Get().SortedCanvases();
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas)
        if (Object* hit = TopmostAt((*canvas)->Refresh(), pixel))
            return hit;
    return nullptr;
}

Object* UiSystem::TopmostAt(const CanvasState& state, Vec2 pixel) {
    for (auto node = state.nodes.rbegin(); node != state.nodes.rend(); ++node)
        if (node->TakesTouchAt(pixel))
            return &node->element->GetObject();
    return nullptr;
}

Object* UiSystem::HitTestLaidOut(Vec2 pixel) const {
    for (auto state = laidOut.rbegin(); state != laidOut.rend(); ++state)
        if (Object* hit = TopmostAt(**state, pixel))
            return hit;
    return nullptr;
}

std::optional<Vec2> UiSystem::FindTapPoint(const Object& target) {
    const Element* element = target.IsActiveInHierarchy() ? target.GetInChildren<Element>() : nullptr;
    if (!element)
        return std::nullopt;
    const Control* control = target.GetInParents<Control>();
    const Object& whole = control ? control->GetObject() : target;
    const Rect rect = element->ScreenRect();

    // Nothing changes while the points are tried, so every canvas is laid out once for all of them rather than once
    // a point: a tap through the HUD's buttons would otherwise lay the whole screen out dozens of times.
    UiSystem& ui = Get();
    ui.laidOut.clear();
    for (const Ref<Canvas>& canvas : ui.SortedCanvases())
        ui.laidOut.push_back(&canvas->Refresh());

    // From the middle outward: 0, +1, -1, +2 and so on.
    const auto fraction = [](int i) { return static_cast<float>(i % 2 ? (i + 1) / 2 : -i / 2) / tapSamples; };
    for (int i = 0; i < tapSamples * tapSamples; ++i) {
        const Vec2 pixel = rect.Center() + rect.Size() * Vec2{fraction(i % tapSamples), fraction(i / tapSamples)};
        const Object* holder = HolderOf(ui.HitTestLaidOut(pixel));
        if (holder && !IsLocked(*holder) && (control ? holder == &whole : IsWithin(holder, whole)))
            return pixel;
    }
    return std::nullopt;
}

Control* UiSystem::Focused() {
    UiSystem& ui = Get();
    Control* control = ui.focusShown ? ui.selected.Get() : nullptr;
    if (!control || !control->IsUsable() || !control->IsRunning() || !FindTapPoint(control->GetObject()))
        return nullptr;
    return control;
}

std::vector<Text*> UiSystem::VisibleTexts() {
    std::vector<Text*> texts;
    for (const Ref<Canvas>& canvas : Get().SortedCanvases())
        for (const CanvasNode& node : canvas->Refresh().nodes) {
            Text* text = dynamic_cast<Text*>(node.graphic);
            if (text && text->IsEnabled() && node.alpha * text->color.a > 0 && !text->text.empty() &&
                node.clip.Contains(node.ScreenRect().Center()))
                texts.push_back(text);
        }
    return texts;
}

// Input

bool UiSystem::OnPointer(const PointerEvent& event) {
    if (event.phase == PointerPhase::Hover)
        return false;
    ReleaseLostTouches();
    if (event.phase == PointerPhase::Down)
        return Press(event);

    const auto touch = std::ranges::find(touches, event.id, [](const Touch& each) { return each.pointer.id; });
    if (touch == touches.end())
        return false;
    if (event.phase != PointerPhase::Cancel)
        Move(*touch, event.position);
    if (event.phase != PointerPhase::Move) {
        Release(*touch, event.phase == PointerPhase::Up && touch->holder == HolderOf(HitTest(event.position)));
        touches.erase(touch);
    }
    return true;
}

bool UiSystem::Press(const PointerEvent& event) {
    if (editing && HolderOf(HitTest(event.position)) != &editing->GetObject())
        editing->EndEdit();
    selected = nullptr;
    focusShown = false;

    Object* hit = HitTest(event.position);
    if (!hit || (event.IsMouse() && DeclinesMouse(HolderOf(hit))))
        return false;
    touches.push_back({.pointer = {event.id, event.position, {}, event.position}, .pressed = hit});
    if (Object* holder = HolderOf(hit); holder && !IsLocked(*holder) && !IsHeld(*holder))
        Give(touches.back(), *holder);
    return true;
}

void UiSystem::Move(Touch& touch, Vec2 pixel) {
    Pointer& pointer = touch.pointer;
    if (pixel == pointer.position)
        return;
    pointer.delta = pixel - std::exchange(pointer.position, pixel);

    ScrollView* scroll = ScrollerOf(touch.pressed.Get());
    if (scroll && !IsHeld(scroll->GetObject()) && (!touch.holder || touch.holder->Get<Control>())) {
        const Canvas* canvas = touch.pressed->GetInParents<Canvas>();
        const Vec2 travel = glm::abs(pixel - pointer.pressPosition) / (canvas ? canvas->PixelsPerUnit() : 1);
        if ((scroll->horizontal ? travel.x : travel.y) > scrollThreshold) {
            const Ref<Object> list = scroll->GetObject();
            Release(touch, false);
            if (list)
                Give(touch, *list);
        }
    }
    touch.dragged = true;
    Send(touch.handlers, &PointerHandler::OnDrag, pointer);
}

void UiSystem::Give(Touch& touch, Object& holder) {
    touch.holder = holder;
    ForEachHandler(holder, [&](Component& handler) { touch.handlers.push_back(handler); });
    Send(touch.handlers, &PointerHandler::OnPointerDown, touch.pointer);
}

void UiSystem::Release(Touch& touch, bool click) {
    if (touch.dragged)
        Send(touch.handlers, &PointerHandler::OnEndDrag, touch.pointer);
    Send(touch.handlers, &PointerHandler::OnPointerUp, touch.pointer);
    if (click)
        Send(touch.handlers, &PointerHandler::OnClick, touch.pointer);
    touch.handlers.clear();
    touch.holder = nullptr;
}

bool UiSystem::IsHeld(const Object& object) const {
    return std::ranges::any_of(touches, [&](const Touch& touch) { return touch.holder == &object; });
}

void UiSystem::ReleaseLostTouches() {
    const auto stopped = [](const Ref<Component>& handler) { return !handler || !handler->IsRunning(); };
    for (Touch& touch : touches)
        if (touch.holder &&
            (std::ranges::any_of(touch.handlers, stopped) || IsLocked(*touch.holder) || IsShutOut(touch.holder.Get())))
            Release(touch, false);
}

void UiSystem::OnWheel(const WheelEvent& event) {
    if (ScrollView* scroll = ScrollerOf(HitTest(event.position)))
        scroll->ScrollBy(-event.steps * unitsPerWheelStep);
}

bool UiSystem::OnKey(const KeyEvent& event) {
    if (!editing) {
        if (!event.down)
            return false;
        if (const auto step = std::ranges::find(keySteps, event.key, &PadStep::control); step != keySteps.end())
            return Navigate(step->direction);
        return event.key == "enter" && !event.repeat && PressFocused();
    }
    if (!event.down)
        return false;
    if (event.key == "backspace")
        editing->Erase();
    else if (event.key == "enter" || event.key == "escape")
        editing->EndEdit();
    return true;
}

void UiSystem::OnText(const TextEvent& event) {
    if (editing)
        editing->Type(event.text);
}

// Focus. The D-pad, the left stick and the arrow keys take it from control to control, by where they are on screen.
// A and Enter press the focused control, and B presses the one that leaves the screen. While nothing could take the
// focus, as in a raid with no screen open, they all go on to the actions.

bool UiSystem::OnGamepad(const GamepadEvent& event) {
    const bool down = event.value.x > 0.5f;
    // The text comes from the on-screen keyboard; either face button ends it.
    if (editing) {
        if (!down || (event.control != "buttonSouth" && event.control != "buttonEast"))
            return false;
        editing->EndEdit();
        return true;
    }
    if (const auto step = std::ranges::find(padSteps, event.control, &PadStep::control); step != padSteps.end())
        return down && Navigate(step->direction);
    if (event.control == "buttonSouth")
        return down && PressFocused();
    if (event.control == "buttonEast")
        return down && PressBack();
    if (event.control == "leftStick")
        return Lean(event.value);
    return false;
}

bool UiSystem::Lean(Vec2 stick) {
    const float lean = glm::length(stick);
    if (lean < stickRest)
        stickTilted = false;
    if (lean > stickTilt && !stickTilted) {
        stickTilted = true;
        if (Navigate(std::abs(stick.x) > std::abs(stick.y) ? Vec2{glm::sign(stick.x), 0} : Vec2{0, glm::sign(stick.y)}))
            return true;
    }
    // The stick stays with the screen, rather than walking the character behind it.
    if (scannedFrame != Time::Frame()) {
        scannedFrame = Time::Frame();
        anyFocusable = !FindFocusables().empty();
    }
    return anyFocusable;
}

std::vector<UiSystem::Focusable> UiSystem::FindFocusables() {
    std::vector<Focusable> found;
    // A copy, since the search for a tap point sorts the canvases again.
    const std::vector<Ref<Canvas>> sorted = SortedCanvases();
    for (int rank = static_cast<int>(sorted.size()) - 1; rank >= 0; --rank) {
        if (!sorted[rank])
            continue;
        const CanvasState& state = sorted[rank]->Refresh();
        const Rect screen = state.nodes.empty() ? Rect{} : state.nodes[0].ScreenRect();
        // With whether each lies outside its list's window and is covered by nothing there.
        std::vector<std::pair<Focusable, bool>> candidates;
        for (int index = 0; index < static_cast<int>(state.nodes.size()); ++index) {
            const CanvasNode& node = state.nodes[index];
            Control* control = node.control;
            // Hold-only controls stand for devices, as the HUD's buttons do, and are left to them.
            if (!control || !node.touchable || &control->GetObject() != &node.element->GetObject() ||
                !control->IsUsable() || !control->IsRunning() || control->IsHoldOnly())
                continue;
            const Rect rect = node.ScreenRect();
            const bool clipped = !node.clip.Contains(rect.min) || !node.clip.Contains(rect.max);
            candidates.push_back({{control, rect, rank, rect.Contains(screen.min) && rect.Contains(screen.max)},
                                  clipped && !IsCoveredUnclipped(state, index)});
        }
        for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
            // One scrolled out of view counts while its list can be touched: the focus scrolls to it.
            const Object& object = candidate->first.control->GetObject();
            const ScrollView* scroll = candidate->second ? ScrollerOf(&object) : nullptr;
            if (FindTapPoint(object) || (scroll && FindTapPoint(scroll->GetObject())))
                found.push_back(candidate->first);
        }
    }
    return found;
}

bool UiSystem::Navigate(Vec2 direction) {
    const std::vector<Focusable> focusables = FindFocusables();
    const auto current = std::ranges::find_if(focusables, [&](const Focusable& each) {
        return focusShown && !each.backdrop && each.control == selected.Get();
    });
    const Focusable* best = nullptr;
    if (current == focusables.end()) {
        // The focus shows again near where it was, or else in the middle of the topmost screen's controls.
        const auto aimable = std::ranges::find(focusables, false, &Focusable::backdrop);
        if (aimable == focusables.end())
            return false;
        Rect bounds = aimable->rect;
        for (const Focusable& each : focusables)
            if (!each.backdrop && each.canvas == aimable->canvas)
                bounds = {glm::min(bounds.min, each.rect.min), glm::max(bounds.max, each.rect.max)};
        const Vec2 from = focusCenter.value_or(bounds.Center());
        float nearest = 0;
        for (const Focusable& each : focusables)
            if (!each.backdrop && each.canvas == aimable->canvas &&
                (!best || glm::distance(each.rect.Center(), from) < nearest)) {
                best = &each;
                nearest = glm::distance(each.rect.Center(), from);
            }
    } else {
        const Rect from = current->rect;
        const bool vertical = direction.y != 0;
        const int axis = vertical ? 1 : 0;
        std::pair<float, float> cheapest;
        for (const Focusable& each : focusables) {
            const Vec2 center = each.rect.Center();
            // Only what lies beyond the focused control's edge, so that a row's neighbours are not above it.
            if (each.backdrop || each.control == current->control ||
                (direction[axis] > 0 ? center[axis] <= from.max[axis] : center[axis] >= from.min[axis]))
                continue;
            const float ahead = Gap(from.min[axis], from.max[axis], each.rect.min[axis], each.rect.max[axis]);
            const float aside =
                Gap(from.min[1 - axis], from.max[1 - axis], each.rect.min[1 - axis], each.rect.max[1 - axis]);
            const std::pair cost{ahead + sidewaysCost * aside, glm::distance(center, from.Center())};
            if (!best || cost < cheapest) {
                best = &each;
                cheapest = cost;
            }
        }
    }
    if (best)
        Focus(*best->control, best->rect);
    return true;
}

void UiSystem::Focus(Control& control, const Rect& rect) {
    selected = &control;
    focusShown = true;
    focusCenter = rect.Center();
    const Element& element = *control.GetObject().Get<Element>();
    for (ScrollView* scroll = ScrollerOf(&control.GetObject()); scroll;
         scroll = ScrollerOf(scroll->GetObject().Parent()))
        scroll->Reveal(element);
}

bool UiSystem::PressFocused() {
    Control* control = Focused();
    if (!control)
        return false;
    Push(*control, control->GetObject().Get<Element>()->ScreenRect().Center());
    return true;
}

bool UiSystem::PressBack() {
    for (const Focusable& each : FindFocusables())
        if (each.control->goesBack) {
            Push(*each.control, each.rect.Center());
            return true;
        }
    return false;
}

// A press that closed its screen or covered it with another takes the focus to what is in front now.
void UiSystem::FollowPress() {
    if (std::exchange(pushed, false) && focusShown && !Focused()) {
        focusShown = false;
        Navigate({});
    }
}

void UiSystem::Push(Control& control, Vec2 pixel) {
    pushed = true;
    std::vector<Ref<Component>> handlers;
    ForEachHandler(control.GetObject(), [&](Component& handler) { handlers.push_back(handler); });
    const Pointer pointer{focusPointer, pixel, {}, pixel};
    Send(handlers, &PointerHandler::OnPointerDown, pointer);
    Send(handlers, &PointerHandler::OnPointerUp, pointer);
    Send(handlers, &PointerHandler::OnClick, pointer);
}

} // namespace ironhold
