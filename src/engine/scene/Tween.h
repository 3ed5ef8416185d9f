#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ease.h"
#include "engine/base/Recycled.h"
#include "engine/base/SmallFunction.h"
#include "engine/scene/Object.h"

namespace ironhold {

/// A value on its way somewhere. It is bound to an object, runs whether or not that is active, and dies with it. Of two
/// tweens of one value the later wins. The reference that starting one returns is for chaining, not for keeping:
///
///     Tween::Scale(card, Vec3{1}, 0.4f).With(Ease::InOutCirc).After(2).OnComplete({this, &PromptUI::Hide});
class Tween : public RecycledMemory {
public:
    /// Calls `apply` with values from `from` to `to`. It is bound to `target`'s object and also dies with `target`, so
    /// `apply` may capture that.
    template <class Apply>
    static Tween& Value(Component& target, float from, float to, float seconds, Apply apply) {
        return Property(
            target, to, seconds, [from] { return from; }, std::move(apply));
    }

    /// Like `Value`, from wherever `get` says that the value is once the delay is over.
    template <class T, class Get, class Set>
    static Tween& Property(Component& target, T to, float seconds, Get get, Set set) {
        return Start(target.GetObject(), &target, seconds, Toward(to, get, set));
    }

    // These too start from wherever the object is once the delay is over.
    static Tween& Position(Object& target, Vec3 to, float seconds);
    static Tween& LocalPosition(Object& target, Vec3 to, float seconds);
    static Tween& Scale(Object& target, Vec3 to, float seconds);
    /// Each Euler angle goes the short way round.
    static Tween& LocalRotation(Object& target, Vec3 toEuler, float seconds);

    Tween& With(Ease value);
    Tween& After(float delaySeconds);
    Tween& OnComplete(Callback<> callback);

    /// Stops the tweens bound to `target` where they are, without completing them.
    static void Cancel(const Object& target);

private:
    friend class Tweens;

    /// Room for the largest that `Toward` makes, which holds two values, a getter and a setter.
    static constexpr std::size_t applyBytes = 64;
    using Apply = SmallFunction<void(float progress), applyBytes>;

    template <class T, class Get, class Set>
    static Apply Toward(T to, Get get, Set set) {
        return [=, from = to, begun = false](float progress) mutable {
            if (!std::exchange(begun, true))
                from = get();
            set(progress == 1 ? to : Lerp(from, to, progress));
        };
    }

    static Tween& Start(Object& target, const Tracked* owner, float seconds, Apply apply);
    bool IsAlive() const { return !ended && target && owner; }
    void Advance(float seconds);

    Ref<Object> target;
    Owner owner;
    Apply apply;
    Callback<> onComplete;
    Ease ease = Ease::Linear;
    float duration = 0;
    double elapsed = 0; // Negative during the delay.
    bool ended = false;
};

} // namespace ironhold
