#pragma once

#include "engine/base/App.h"
#include "engine/input/InputEvent.h"

#include <map>
#include <string_view>
#include <vector>

namespace ironhold {

/// The kinds of device that a hint tells apart.
enum class DeviceKind { Touch, KeyboardAndMouse, Gamepad };

/// The interface's side of input. It sees every event before the actions do, and a press for which it returns true
/// performs no action.
class InputReceiver {
public:
    /// A pointer moves at most once a frame. Only the answer to `Down` counts.
    virtual bool OnPointer(const PointerEvent& event) = 0;
    virtual void OnWheel(const WheelEvent&) {}
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual void OnText(const TextEvent&) {}
    virtual bool OnGamepad(const GamepadEvent&) { return false; }

protected:
    ~InputReceiver() = default;
};

/// A control that took a new value.
struct ControlChange {
    enum class Source {
        Device,
        OnScreen,
        OnScreenDelta // Not held: the control reads as zero again at once.
    };

    /// "<Device>/control", the device being "Keyboard", "Mouse", "Gamepad" or "Touch".
    std::string_view path;
    Vec2 value;
    Source source = Source::Device;
};

/// Turns the current app's input events into pointers for the interface and into control values for the actions.
class Input : public Tracked {
public:
    Input();

    /// Queues an event for the next frame's input phase.
    static void Inject(InputEvent event);

    /// There is one receiver, for as long as `owner` lasts.
    static void SetReceiver(const Tracked* owner, InputReceiver& receiver);

    // On-screen controls. Their values are kept apart from those of a real device with the same path.

    /// Holds the control at `value` until the next call: a stick's position, or (1, 0) and then zero for a button.
    static void SendValue(std::string_view path, Vec2 value);
    /// Reports a movement, which performs its action once.
    static void SendDelta(std::string_view path, Vec2 value);
    /// Presses a button and lets it go.
    static void SendClick(std::string_view path);

    // Text entry. While it is on, the window shows any on-screen keyboard, and keys perform no actions.

    static void StartTextEntry() { Get().enteringText = true; }
    static void StopTextEntry() { Get().enteringText = false; }
    static bool IsEnteringText() { return Get().enteringText; }

    // Devices

    /// What the player last pressed or pushed; touch until then.
    static DeviceKind LastDevice() { return Get().lastDevice; }
    /// For the window, which knows at start-up whether there is a touch screen.
    static void SetLastDevice(DeviceKind kind);
    static Event<DeviceKind>& OnDeviceChanged() { return Get().onDeviceChanged; }

    // For action maps

    static Event<const ControlChange&>& OnControlChanged() { return Get().onControlChanged; }
    /// Raised each frame, after its events.
    static Event<>& OnUpdated() { return Get().onUpdated; }

private:
    static Input& Get() { return App::Static<Input>(); }

    void Update();
    bool IsSuperseded(std::size_t index) const;
    void Handle(const TouchEvent& event);
    void Handle(const MouseMoveEvent& event);
    void Handle(const MouseButtonEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const GamepadEvent& event);
    void Handle(const ReleaseAllEvent& event);
    bool OfferPointer(PointerEvent event);
    void SetControl(std::string_view device, std::string_view control, Vec2 value);
    InputReceiver* Receiver() const { return receiverOwner ? receiver : nullptr; }

    std::vector<InputEvent> queued;
    std::vector<InputEvent> handling;
    std::vector<PointerEvent> pointersDown;
    std::map<std::string, Vec2, std::less<>> deviceControls;
    std::string pathBuffer;
    Owner receiverOwner;
    InputReceiver* receiver = nullptr;
    DeviceKind lastDevice = DeviceKind::Touch;
    bool enteringText = false;
    Event<DeviceKind> onDeviceChanged;
    Event<const ControlChange&> onControlChanged;
    Event<> onUpdated;
};

} // namespace ironhold
