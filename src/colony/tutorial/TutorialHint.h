#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ironhold {

class Element;
class HintSurroundings;
class Text;
class Ui;

/// What a hint says. "{Tap}" reads "Tap" or "Click", and an action's name in braces, such as "{Reload}", reads as its
/// control on the device in use.
struct HintText {
    std::string heading;
    std::string text;
    /// For keys and gamepads, when `text` is about a touch control. The hint then points at that on a touch screen
    /// only.
    std::string withoutTouch = {};
};

/// The caption box in which Brannock, the colony's old hand, says what to do next. It rests at a place of its own
/// or follows a control, at which an arrow then points. It takes no touches.
class TutorialHint final : public Component {
public:
    static constexpr const char* objectName = "Brannock";
    // Places to rest, as fractions of the safe area.
    static constexpr Vec2 overhead{0.5f, 0.8f};
    static constexpr Vec2 aside{0, 0.68f};
    static constexpr Vec2 underfoot{0.5f, 0};
    /// How much a step grows the control that it teaches, at the height of a pulse. The box keeps clear of the control
    /// at that size.
    static constexpr float pulseScale = 1.2f;

    /// Makes the box and its arrow children of `parent`, which fills the screen.
    static TutorialHint& Build(const Ui& parent, HintText text);

    Vec2 restingPlace = overhead;
    /// Only the arrow goes to a control, for the box would cover something worth reading there. A box that has no room
    /// beside its control without hiding a button or what is kept in view rests too, wherever it hides the least.
    bool staysAtRest = false;
    /// What the step is about besides its control, such as the figures that its text speaks of: box and arrow keep off
    /// these as they keep off buttons that can be pressed.
    std::vector<Ref<Object>> keptInView;

    const HintText& GetText() const { return text; }
    void SetText(HintText newText);
    /// Above or below `control`, whichever is asked for, unless the other side or one beside it has room and hides
    /// less of the screen.
    void PinTo(Object& control, bool onTop);
    void Unpin() { pinnedTo = nullptr; }

    void OnEnable() override;
    void OnLateFrame() override;

private:
    /// The side of its control from which the arrow, and the box behind it, come.
    enum class Side { above, below, left, right };
    /// What a placement hides: first buttons that can be pressed and what is kept in view, which it hides only where
    /// there is no other way; then any other control under the arrow, which would seem to be what it points at; then
    /// how much else can be seen under it, where a thing under the arrow weighs as much as three under the box.
    using Hidden = std::array<int, 3>;
    /// Where the box may stand on its side: behind the arrow, seen from the control, or level with it.
    enum class Arrangement { any, behind, beside };

    void Write();
    void Place();
    /// Weighs every side of the control and takes the one that hides the least, narrowing the box, its words wrapped,
    /// where none at its full width keeps clear of everything.
    void ChooseSide(const Rect& control);
    /// The best side at the box's present width, and what it hides there.
    std::tuple<Side, float, Hidden, Arrangement> BestSide(const Rect& control, const HintSurroundings& around);
    /// Where on the screen the box could rest while the arrow alone goes to the control, if anywhere hides less than
    /// `hidden`; the box is then narrowed to fit there.
    std::optional<std::tuple<Side, float, Hidden, Vec2>> BestRest(const Rect& control, const HintSurroundings& around,
                                                                  const Hidden& hidden);
    bool Resting() const { return staysAtRest || restsInstead; }
    /// Lines the words up within `width` units, or on one line each when it is 0.
    void Narrow(float width);
    /// As near to `pixel` as the safe area allows. Returns where the middle went.
    Vec2 MoveTo(Vec2 pixel);
    /// Puts the box, unless it stays at rest, on `side` of the control, arranged as `only` allows. False when it has
    /// no room there. Without `around`, it hangs as it did.
    bool PlaceOn(Side side, const Rect& control, const HintSurroundings* around, bool evenWithoutRoom = false,
                 Arrangement only = Arrangement::any);
    Vec2 ArrowPlace(Side side, const Rect& control, float shift, float bob) const;
    /// From the middle of the control, across its side, to the near edge of a box that stands level with the arrow:
    /// clear of the arrow and of the control at the height of its pulse.
    float LevelAside(Side side, const Rect& control) const;
    Hidden HiddenBy(Side side, const Rect& control, float shift, const HintSurroundings& around) const;

    HintText text;
    Ref<Element> panel;
    Ref<Text> headingText;
    Ref<Text> bodyText;
    Ref<Element> arrow;
    Ref<Element> pinnedTo;
    bool prefersTop = false;
    Side approach = Side::above;
    /// Where the box went last.
    Vec2 boxMiddle{};
    /// Until the first placement after a pin, any side may be taken.
    bool approachChosen = false;
    /// When the sides are weighed again; in between, the hint only follows its control.
    double nextChoice = 0;
    /// How far the arrow stands from the middle of its side of the control, in breadths of the control.
    float arrowShift = 0;
    /// Where the box hangs beside its control: -1 to the left, 0 over the middle, 1 to the right.
    float hangingSide = 0;
    /// Whether the box stands only as far from its control as the arrow needs.
    bool comesNear = false;
    /// Whether the box stands beside the arrow, on the side that `hangingSide` gives, rather than behind it.
    bool levelWithArrow = false;
    /// What the words are held to, in units; 0 while they run at full length.
    float wordsWidth = 0;
    /// Whether the box rests, for want of room beside its control, and where, as a fraction of the safe area.
    bool restsInstead = false;
    Vec2 restsAt{};
    // What the controls' names were looked up for.
    DeviceKind writtenDevice = DeviceKind::Touch;
    bool writtenTopDown = false;
};

} // namespace ironhold
