#pragma once

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"

#include <optional>
#include <vector>

namespace ironhold {

class DrawList;
class InputField;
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
    const std::vector<Ref<Canvas>>& SortedCanvases();
    void Draw(DrawList& overlay);

    bool OnPointer(const PointerEvent& event) override;
    void OnWheel(const WheelEvent& event) override;
    bool OnKey(const KeyEvent& event) override;
    void OnText(const TextEvent& event) override;

    bool Press(const PointerEvent& event);
    void Move(Touch& touch, Vec2 pixel);
    void Give(Touch& touch, Object& holder);
    /// Takes the finger from its holder, which is then free for another.
    void Release(Touch& touch, bool click);
    bool IsHeld(const Object& object) const;
    void ReleaseLostTouches();

    std::vector<Ref<Canvas>> canvases;
    std::vector<Touch> touches;
    Ref<Control> selected;
    Ref<InputField> editing;
    Event<Control&> onControlUsed;
};

} // namespace ironhold
