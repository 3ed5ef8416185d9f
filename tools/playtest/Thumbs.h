#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace ironhold {

/// One finger on the touch screen.
class Finger {
public:
    explicit Finger(std::int64_t id) : id(id) {}

    bool IsDown() const { return down; }
    Vec2 Origin() const { return origin; }
    Vec2 Position() const { return position; }

    void Press(Vec2 pixel);
    // These two do nothing while it is off the screen.
    void MoveTo(Vec2 pixel);
    void Lift();

private:
    std::int64_t id;
    bool down = false;
    Vec2 origin;
    Vec2 position;
};

/// Works the HUD with two thumbs. The left one walks. The right one either turns or taps, and takes time to go from the
/// one to the other. Walking and turning go on only for as long as they are asked for in every frame.
class Thumbs {
public:
    Finger left{0};
    Finger right{1};

    /// `direction` is the world's, and its length, up to 1, the speed.
    void Walk(Vec3 direction);
    void Face(Vec3 direction);
    /// False while the right thumb is busy, or the button cannot be pressed.
    bool Tap(const Object& button);
    bool IsTapping() const { return tapEndTime.has_value(); }

    /// Ends the frame: lifts whichever thumb has nothing more to do.
    void Update();
    void LiftBoth();

private:
    void Drag(const Object& pad, float degrees);

    bool walking = false;
    bool turning = false;
    std::optional<double> tapEndTime;
    /// When the right thumb can next come down.
    double readyTime = 0;
};

} // namespace ironhold
