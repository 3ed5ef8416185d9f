#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

#include <optional>
#include <vector>

namespace ironhold {

class Text;

/// The app's canvases: it routes pointers to them, lays them out and draws them. All but drawing needs no display.
class UiSystem : public Tracked {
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

    /// A finger that is down, and who has it.
    struct Touch {
        Pointer pointer;
        Ref<Object> holder;
        std::vector<Ref<Component>> handlers;
        bool dragged = false;
    };

    static UiSystem& Get();
    const std::vector<Ref<Canvas>>& SortedCanvases();
    void Draw();

    void ListenToInput();
    void Press(std::int64_t id, Vec2 pixel);
    void Move(std::int64_t id, Vec2 pixel);
    void Lift(std::int64_t id, Vec2 pixel, bool mayClick);
    void Wheel(Vec2 pixel, float notches);
    void Give(Touch& touch, Object& holder);
    void ReleaseLostTouches();

    std::vector<Ref<Canvas>> canvases;
    std::vector<Touch> touches;
    Ref<Control> selected;
    Event<Control&> onControlUsed;
};

} // namespace ironhold
