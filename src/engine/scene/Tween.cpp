/*
 * Moves values of objects over time, one step in each Tweens phase. A starter wraps a getter and a
 * setter into one apply function with Toward, and Start appends the tween to a list for the whole
 * app. Advancing calls apply with the eased progress until the duration is reached, and then the
 * completion callback. Cancelling only marks a tween, and the sweep after the walk removes it.
 */
#include "engine/scene/Tween.h"

#include "engine/base/App.h"
#include "engine/base/Time.h"

#include <cmath>
#include <memory>
#include <vector>

namespace ironhold {

/// The app's tweens, in the order started.
class Tweens : public Tracked {
public:
    Tweens() { App::On(Phase::Tweens).Subscribe(this, &Tweens::Advance); }

    static std::vector<std::unique_ptr<Tween>>& All() { return App::Static<Tweens>().all; }

private:
    void Advance() {
        // The count is fixed first, so a tween that a setter or callback starts during the walk
        // gets its first step in the next phase.
        for (std::size_t i = 0, count = all.size(); i < count; ++i)
            if (Tween& tween = *all[i]; tween.IsAlive())
                tween.Advance(Time::Delta());
        std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
    }

    std::vector<std::unique_ptr<Tween>> all;
};

Tween& Tween::Position(Object& target, Vec3 to, float seconds) {
    // The lambdas hold the target by reference. That works because a tween is advanced only while
    // IsAlive finds its object and owner.
    return Start(target, &target, seconds,
                 Toward(
                     to, [&target] { return target.Position(); }, [&target](Vec3 at) { target.SetPosition(at); }));
}

Tween& Tween::LocalPosition(Object& target, Vec3 to, float seconds) {
    const auto get = [&target] { return target.LocalPosition(); };
    return Start(target, &target, seconds, Toward(to, get, [&target](Vec3 at) { target.SetLocalPosition(at); }));
}

Tween& Tween::Scale(Object& target, Vec3 to, float seconds) {
    const auto get = [&target] { return target.LocalScale(); };
    return Start(target, &target, seconds, Toward(to, get, [&target](Vec3 scale) { target.SetLocalScale(scale); }));
}

Tween& Tween::LocalRotation(Object& target, Vec3 toEuler, float seconds) {
    // Picks the start angle equal to the current one that lies within 180 degrees of the goal.
    // From 350 to 10 the difference is 340, its remainder -20, and so the tween runs from -10 up
    // to 10.
    const auto nearest = [&target, toEuler] {
        const Vec3 away = ToEuler(target.LocalRotation()) - toEuler;
        return toEuler +
               Vec3{std::remainder(away.x, 360.0f), std::remainder(away.y, 360.0f), std::remainder(away.z, 360.0f)};
    };
    const auto set = [&target](Vec3 euler) { target.SetLocalRotation(FromEuler(euler)); };
    return Start(target, &target, seconds, Toward(toEuler, nearest, set));
}

Tween& Tween::With(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::After(float delaySeconds) {
    // With a delay of 2 and steps of 0.5, three steps leave elapsed below zero and do nothing. The
    // fourth reaches 0 and applies for the first time.
    elapsed = -delaySeconds;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Cancel(const Object& target) {
    // Marks without erasing, so that setters and callbacks may cancel while the list is being
    // walked.
    for (const auto& tween : Tweens::All())
        if (tween->target == &target)
            tween->ended = true;
}

Tween& Tween::Start(Object& target, const Tracked* owner, float seconds, Apply apply) {
    Tween& tween = *Tweens::All().emplace_back(std::make_unique<Tween>());
    tween.target = target;
    tween.owner = owner;
    tween.duration = seconds;
    tween.apply = std::move(apply);
    return tween;
}

void Tween::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < 0)
        return;
    // Tested before the division, so a duration of 0 finishes at once instead of dividing by zero.
    const bool finished = elapsed >= duration;
    apply(finished ? 1 : Eased(ease, static_cast<float>(elapsed / duration)));
    // The setter may have cancelled the tween or ended its target, and then the callback must not
    // run.
    if (finished && IsAlive()) {
        ended = true;
        onComplete();
    }
}

} // namespace ironhold
