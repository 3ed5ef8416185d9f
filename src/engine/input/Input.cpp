/*
 * Queues injected events and, in each input phase, turns them into pointer events for the receiver
 * and control changes for subscribers. Update drains the queue in order, skips moves that a later
 * one replaces, dispatches the rest by type and then signals the end of the frame's events. A
 * press that the receiver takes is passed on as zero. The last value of each device path is
 * remembered so that only real changes are raised; on-screen values bypass that memory.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace ironhold {
namespace {

constexpr Vec2 pressed{1, 0};
/// A worn stick that drifts by less does not count as using the gamepad.
constexpr float deliberatePush = 0.4f;
// Indexed by MouseButton, so the order must match the enum.
constexpr std::array mouseButtonNames{"leftButton", "rightButton", "middleButton"};

bool IsMove(const InputEvent& event) {
    const auto* touch = std::get_if<TouchEvent>(&event);
    return touch ? touch->phase == PointerPhase::Move : std::holds_alternative<MouseMoveEvent>(event);
}

// Mouse moves and mouse buttons share one id, so a click between two moves keeps the first move
// from being skipped. Events without a pointer give nullopt and match none.
std::optional<std::int64_t> PointerOf(const InputEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event))
        return touch->finger;
    if (std::holds_alternative<MouseMoveEvent>(event) || std::holds_alternative<MouseButtonEvent>(event))
        return PointerEvent::mouseId;
    return std::nullopt;
}

} // namespace

Input::Input() {
    App::On(Phase::Input).Subscribe(this, &Input::Update);
}

void Input::Inject(InputEvent event) {
    Get().queued.push_back(std::move(event));
}

void Input::SetReceiver(const Tracked* owner, InputReceiver& receiver) {
    Get().receiverOwner = owner;
    Get().receiver = &receiver;
}

void Input::SendValue(std::string_view path, Vec2 value) {
    OnControlChanged().Raise({path, value, ControlChange::Source::OnScreen});
}

void Input::SendDelta(std::string_view path, Vec2 value) {
    OnControlChanged().Raise({path, value, ControlChange::Source::OnScreenDelta});
}

void Input::SendClick(std::string_view path) {
    // Both values go out within the call: the first performs a button action, the second readies
    // it for the next click.
    SendValue(path, pressed);
    SendValue(path, {});
}

void Input::SetLastDevice(DeviceKind kind) {
    // The new device is stored before the event is raised, so listeners that ask LastDevice see
    // it.
    if (std::exchange(Get().lastDevice, kind) != kind)
        OnDeviceChanged().Raise(kind);
}

void Input::Update() {
    // Events injected by a handler land in the other vector and wait for the next frame, so the
    // loop below never sees its vector grow.
    handling.swap(queued);
    for (std::size_t i = 0; i < handling.size(); ++i)
        if (!IsSuperseded(i))
            std::visit([this](const auto& event) { Handle(event); }, handling[i]);
    handling.clear();
    onUpdated.Raise();
}

// A drag reports the way since its last event, and only a frame's last report takes effect. Were every move passed on,
// a screen that samples faster would turn the player more slowly.
bool Input::IsSuperseded(std::size_t index) const {
    if (!IsMove(handling[index]))
        return false;
    const auto later = std::span{handling}.subspan(index + 1);
    const auto next = std::ranges::find(later, PointerOf(handling[index]), PointerOf);
    // For one finger's Move, Move, Up, the first move is skipped and the second kept, because what
    // follows it is not a move.
    return next != later.end() && IsMove(*next);
}

void Input::Handle(const TouchEvent& event) {
    SetLastDevice(DeviceKind::Touch);
    OfferPointer({event.finger, event.phase, event.position});
}

void Input::Handle(const MouseMoveEvent& event) {
    SetLastDevice(DeviceKind::KeyboardAndMouse);
    OfferPointer({PointerEvent::mouseId, PointerPhase::Move, event.position});
    SetControl("Mouse", "position", event.position);
}

void Input::Handle(const MouseButtonEvent& event) {
    SetLastDevice(DeviceKind::KeyboardAndMouse);
    SetControl("Mouse", "position", event.position);
    const PointerEvent pointer{PointerEvent::mouseId, event.down ? PointerPhase::Down : PointerPhase::Up,
                               event.position};
    // Only the left button acts as a pointer; the others never reach the receiver.
    const bool taken = event.button == MouseButton::Left && OfferPointer(pointer);
    SetControl("Mouse", mouseButtonNames[static_cast<int>(event.button)], event.down && !taken ? pressed : Vec2{});
}

void Input::Handle(const WheelEvent& event) {
    if (Receiver())
        receiver->OnWheel(event);
}

void Input::Handle(const KeyEvent& event) {
    // An on-screen keyboard sends keys too, and the key that ends the entry is still a part of it.
    const bool typing = enteringText;
    if (event.down && !typing)
        SetLastDevice(DeviceKind::KeyboardAndMouse);
    const bool taken = (Receiver() && receiver->OnKey(event)) || typing;
    // The release goes through as zero even when taken, so no key stays stuck. Without the repeat
    // check, a held key whose press was taken would press its action as soon as the receiver
    // stopped taking it.
    if (!event.repeat)
        SetControl("Keyboard", event.key, event.down && !taken ? pressed : Vec2{});
}

void Input::Handle(const TextEvent& event) {
    if (enteringText && Receiver())
        receiver->OnText(event);
}

void Input::Handle(const GamepadEvent& event) {
    if (glm::length(event.value) > deliberatePush)
        SetLastDevice(DeviceKind::Gamepad);
    const bool taken = Receiver() && receiver->OnGamepad(event);
    SetControl("Gamepad", event.control, taken ? Vec2{} : event.value);
}

void Input::Handle(const ReleaseAllEvent&) {
    // Each Cancel erases its entry in OfferPointer, which is what ends this loop.
    while (!pointersDown.empty())
        OfferPointer({pointersDown.back().id, PointerPhase::Cancel, pointersDown.back().position});
    // This also zeroes the mouse position, so it stops pointing until the mouse reports again.
    // On-screen values stay as they are.
    for (auto& [path, value] : deviceControls)
        if (std::exchange(value, {}) != Vec2{})
            onControlChanged.Raise({path, {}});
}

// Keeps one entry for each pressed pointer, so the receiver gets a consistent sequence. A move or
// release of a finger that is not down is dropped, and a mouse move without a press becomes Hover.
bool Input::OfferPointer(PointerEvent event) {
    const auto held = std::ranges::find(pointersDown, event.id, &PointerEvent::id);
    if (held == pointersDown.end()) {
        if (event.phase == PointerPhase::Down)
            pointersDown.push_back(event);
        else if (event.phase == PointerPhase::Move && event.IsMouse())
            event.phase = PointerPhase::Hover;
        else
            return false;
    } else if (event.phase == PointerPhase::Down) {
        // The end of the last press never arrived.
        OfferPointer({event.id, PointerPhase::Cancel, held->position});
        // The Cancel has erased the entry and `held` is no longer valid, so the event starts
        // afresh and is added as a new press.
        return OfferPointer(event);
    } else if (event.phase == PointerPhase::Move) {
        held->position = event.position;
    } else {
        pointersDown.erase(held);
    }
    return Receiver() && receiver->OnPointer(event);
}

void Input::SetControl(std::string_view device, std::string_view control, Vec2 value) {
    pathBuffer.assign("<").append(device).append(">/").append(control);
    // The raised path views the map's own key, not the buffer, which a nested call may overwrite.
    // A new entry starts at zero, so a first report of zero raises nothing.
    auto& [path, current] = *deviceControls.try_emplace(pathBuffer).first;
    if (std::exchange(current, value) != value)
        onControlChanged.Raise({path, value});
}

} // namespace ironhold
