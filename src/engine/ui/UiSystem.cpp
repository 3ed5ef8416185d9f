#include "engine/ui/UiSystem.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ironhold {
namespace {

/// How far a finger may wander, in reference units, before the list under it starts to scroll.
constexpr float scrollThreshold = 12;
constexpr float unitsPerWheelStep = 90;
/// How many points across an element are tried in the search for one that is not covered.
constexpr int tapSamples = 7;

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
    for (const Ref<Canvas>& canvas : SortedCanvases()) {
        CanvasState& state = canvas->Refresh();
        state.Paint();
        overlay.Append(state.drawList);
    }
}

// Queries

Object* UiSystem::HitTest(Vec2 pixel) {
    const auto& sorted = Get().SortedCanvases();
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
        const std::vector<CanvasNode>& nodes = (*canvas)->Refresh().nodes;
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            if (node->TakesTouchAt(pixel))
                return &node->element->GetObject();
    }
    return nullptr;
}

std::optional<Vec2> UiSystem::FindTapPoint(const Object& target) {
    const Element* element = target.IsActiveInHierarchy() ? target.GetInChildren<Element>() : nullptr;
    if (!element)
        return std::nullopt;
    const Control* control = target.GetInParents<Control>();
    const Object& whole = control ? control->GetObject() : target;
    const Rect rect = element->ScreenRect();

    // From the middle outward: 0, +1, -1, +2 and so on.
    const auto fraction = [](int i) { return static_cast<float>(i % 2 ? (i + 1) / 2 : -i / 2) / tapSamples; };
    for (int i = 0; i < tapSamples * tapSamples; ++i) {
        const Vec2 pixel = rect.Center() + rect.Size() * Vec2{fraction(i % tapSamples), fraction(i / tapSamples)};
        const Object* holder = HolderOf(HitTest(pixel));
        if (holder && !IsLocked(*holder) && (control ? holder == &whole : IsWithin(holder, whole)))
            return pixel;
    }
    return std::nullopt;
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
    if (!editing || !event.down)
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

} // namespace ironhold
