#pragma once

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Control.h"

#include <optional>
#include <vector>

namespace ironhold {

class DrawList;
class InputField;
struct CanvasState;
class Text;

/// The app's canvases: it routes pointers to them, lays them out and draws them. All but drawing needs no display.
class UiSystem final : public Tracked, private InputReceiver {
public:
    UiSystem();

    /// Raised when a button, toggle, drop-down or field is clicked, before it acts. The game plays its click here.
    static Event<Control&>& OnControlUsed() { return Get().onControlUsed; }

    /// The topmost element that takes a touch at `pixel`.
    static Object* HitTest(Vec2 pixel);
    /// A pixel at which a finger would press `target`, the control that it is part of or one inside it. There is none
    /// while that is hidden, locked, covered or scrolled out of view.
    static std::optional<Vec2> FindTapPoint(const Object& target);
    /// The texts that are on screen and not faded out, from the back to the front. Some may be covered.
    static std::vector<Text*> VisibleTexts();
    /// The control that the gamepad or the arrow keys have brought the focus to, while that shows. A finger or the
    /// mouse hides it.
    static Control* Focused();

private:
    friend class Canvas;
    friend class Control;
    friend class InputField;

    /// A finger that is down, and who has it.
    struct Touch {
        Pointer pointer;
        /// What was pressed, and the object at or above it whose handlers have the finger.
        Ref<Object> pressed;
        Ref<Object> holder;
        std::vector<Ref<Component>> handlers;
        bool dragged = false;
    };

    static UiSystem& Get();
    static Object* TopmostAt(const CanvasState& state, Vec2 pixel);
    /// `HitTest` over the canvases in `laidOut`, which must not have changed since they were.
    Object* HitTestLaidOut(Vec2 pixel) const;
    const std::vector<Ref<Canvas>>& SortedCanvases();
    void Draw(DrawList& overlay);

    bool OnPointer(const PointerEvent& event) override;
    void OnWheel(const WheelEvent& event) override;
    bool OnKey(const KeyEvent& event) override;
    void OnText(const TextEvent& event) override;
    bool OnGamepad(const GamepadEvent& event) override;

    /// A control that the focus could go to, the topmost first.
    struct Focusable {
        Control* control = nullptr;
        Rect rect;
        int canvas = 0;
        /// It covers the screen, as the layer behind a drop-down's list does: only the back button aims at it.
        bool backdrop = false;
    };
    std::vector<Focusable> FindFocusables();
    /// Moves the focus one step towards `direction`, or shows it again. False while there is nowhere for it to go.
    bool Navigate(Vec2 direction);
    /// Takes the stick for the interface while it has something to focus.
    bool Lean(Vec2 stick);
    void Focus(Control& control, const Rect& rect);
    bool PressFocused();
    bool PressBack();
    void FollowPress();
    /// Presses the control as a finger's click would.
    void Push(Control& control, Vec2 pixel);
    void DrawFocus(DrawList& overlay, const Canvas& canvas);

    bool Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 pixel);
    void Give(Touch& touch, Object& holder);
    /// Takes the finger from its holder, which is then free for another.
    void Release(Touch& touch, bool click);
    bool IsHeld(const Object& object) const;
    void ReleaseLostTouches();

    std::vector<Ref<Canvas>> canvases;
    /// Every canvas's layout, bottom first, kept through one search for a tap point.
    std::vector<const CanvasState*> laidOut;
    std::vector<Touch> touches;
    Ref<Control> selected;
    /// Whether `selected` has the focus of the gamepad or the arrow keys, which shows as a ring.
    bool focusShown = false;
    /// Where the focus last was, from where it comes back.
    std::optional<Vec2> focusCenter;
    bool stickTilted = false;
    bool pushed = false;
    std::int64_t scannedFrame = -1;
    bool anyFocusable = false;
    DrawList focusRing;
    Ref<InputField> editing;
    Event<Control&> onControlUsed;
};

} // namespace ironhold
