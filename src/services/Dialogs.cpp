/*
 * Runs two first-in, first-out queues per app, in which only the front dialog is timed. When the
 * front leaves, the clock restarts for the next one.
 */
#include "services/Dialogs.h"

#include "engine/base/Time.h"

namespace ironhold {
namespace {

struct Queues {
    DialogQueue modal;
    DialogQueue banners;
};

} // namespace

DialogQueue& DialogQueue::Modal() {
    return App::Static<Queues>().modal;
}

DialogQueue& DialogQueue::Banners() {
    return App::Static<Queues>().banners;
}

DialogQueue::DialogQueue() {
    App::On(Phase::ServiceAnswers).Subscribe(this, &DialogQueue::CountDown);
}

void DialogQueue::Show(Dialog dialog) {
    dialogs.push_back(std::move(dialog));
    // A size of one means the queue was empty; otherwise the newcomer waits unannounced.
    if (dialogs.size() == 1)
        onFrontChanged.Raise();
}

void DialogQueue::Answer(int button) {
    if (dialogs.empty())
        return;
    // Taken out before the pop destroys its dialog, and run last, so an answer that shows another
    // dialog finds the queue already moved on.
    const Callback<int> onAnswer = std::move(dialogs.front().onAnswer);
    dialogs.pop_front();
    secondsShown = 0;
    onFrontChanged.Raise();
    onAnswer(button);
}

void DialogQueue::Withdraw(std::string_view key) {
    if (key.empty() || dialogs.empty())
        return;
    // Read before the erase, which may remove the front.
    const bool frontGoes = dialogs.front().key == key;
    std::erase_if(dialogs, [key](const Dialog& dialog) { return dialog.key == key; });
    if (!frontGoes)
        return;
    secondsShown = 0;
    onFrontChanged.Raise();
}

void DialogQueue::CountDown() {
    if (dialogs.empty() || dialogs.front().seconds <= 0)
        return;
    secondsShown += Time::Delta();
    if (SecondsLeft() <= 0)
        Answer(Dialog::timedOut);
}

} // namespace ironhold
