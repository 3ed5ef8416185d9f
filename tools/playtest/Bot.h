#pragma once

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Result.h"
#include "playtest/Script.h"
#include "playtest/Thumbs.h"

#include <functional>
#include <optional>

namespace ironhold {

class Player;

/// The scripted player of the current app. It may read the world to decide, but acts only through input events. It
/// never steps the app, so any number of bots can share a process: call `Act` before each of the app's frames.
///
/// The first error in the log, or the first thing that does not happen in time, stops it for good.
class Bot : public Tracked {
public:
    /// How long it waits for anything that a player would not expect to take long, an ad included.
    static constexpr float patienceSeconds = 30;

    explicit Bot(std::uint64_t seed);

    /// For its own choices, which leave the game's random numbers alone.
    RandomStream random;
    Thumbs thumbs;
    /// Whether it stops whatever it is doing to see an ad out, or to go ahead with a dialog.
    bool answersDialogs = true;
    /// Raised at moments that are worth a picture, with a name that suits a file.
    Event<std::string_view> onMoment;

    // Running a script

    /// Replaces the one that runs.
    void Start(Script newScript);
    void Act();
    bool IsPlaying() const { return script && !failure; }
    Status Outcome() const;
    /// The script is not resumed after its next wait.
    void Fail(std::string_view why);

    // For scripts

    /// The local player, unless there is none or something has taken the controls away.
    static Player* FreePlayer();
    static bool InScene(std::string_view name);

    void Note(std::string_view moment) { onMoment.Raise(moment); }
    /// Lets the screen settle first, as a player would.
    Script LookAt(std::string moment);
    Script WaitFor(std::string what, std::function<bool()> condition, float seconds = patienceSeconds);
    /// Taps what `find` gives as soon as that can be pressed, after swiping it into view if need be.
    Script Tap(std::string what, std::function<const Object*()> find);
    Script Tap(Ref<Component> control);
    /// The frontmost control that reads `label`.
    Script TapText(std::string label);
    /// One try, which scrolls toward a control that is out of view.
    Script TapIfPossible(Ref<const Object> control);
    Script TapAt(Vec2 pixel);
    /// Rests before it lifts, so that a list does not glide on.
    Script Swipe(Vec2 from, Vec2 to);

private:
    Script ScrollToward(Ref<const Object> target);
    Script AnswerDialog();

    Finger finger{2};
    std::optional<Script> script;
    std::optional<Script> interruption;
    std::optional<std::string> failure;
};

} // namespace ironhold
