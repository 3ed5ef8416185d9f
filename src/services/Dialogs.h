#pragma once

#include "engine/base/App.h"

#include <deque>
#include <string>
#include <vector>

namespace ironhold {

/// Something to tell or ask the player, whatever scene is running.
struct Dialog {
    static constexpr int timedOut = -1;

    /// A small tag that says where it comes from.
    std::string label;
    std::string title;
    std::string body;
    /// The last is the one that goes ahead.
    std::vector<std::string> buttons;
    /// When positive, it ends by itself after this long at the front.
    float seconds = 0;
    /// Gets the index of a button, or `timedOut`.
    Callback<int> onAnswer;
    /// Lets whoever showed it take it back with `Withdraw`; empty for a dialog that stays until answered.
    std::string key;
};

/// Dialogs that take their turns. The queue keeps the time; showing them is up to the game.
class DialogQueue : public Tracked {
public:
    /// These cover the game until they are answered.
    static DialogQueue& Modal();
    /// These get in nobody's way. A touch on one answers with 0.
    static DialogQueue& Banners();

    DialogQueue();

    void Show(Dialog dialog);
    /// Null when none waits.
    const Dialog* Front() const { return dialogs.empty() ? nullptr : &dialogs.front(); }
    float SecondsLeft() const { return dialogs.empty() ? 0 : dialogs.front().seconds - secondsShown; }
    /// Ends the dialog at the front.
    void Answer(int button);
    /// Takes back the dialogs shown under `key`, on screen or waiting, without an answer: what they say no longer
    /// holds.
    void Withdraw(std::string_view key);

    Event<> onFrontChanged;

private:
    void CountDown();

    std::deque<Dialog> dialogs;
    float secondsShown = 0;
};

} // namespace ironhold
