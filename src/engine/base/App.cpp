/*
 * Drives an app from construction to teardown: a frame walks ranges of phases, raising the event
 * of each. Constructor, destructor, `Step` and `AskToQuit` first make the app current, as
 * listeners find their state through that pointer.
 */
#include "engine/base/App.h"

#include "engine/base/Recycled.h"
#include "engine/base/Time.h"

namespace ironhold {

App::App(AppOptions options) : options(std::move(options)) {
    KeepHeapCompact();
    MakeCurrent();
}

App::~App() {
    App* const other = current == this ? nullptr : current;
    MakeCurrent();
    tearingDown = true;
    Run(Phase::Teardown, Phase::Teardown);
    while (!ownedStatics.empty()) {
        // The entry leaves the list first but its slot is nulled last, so a destructor can still
        // reach its own static. One created meanwhile is appended and destroyed by this same loop.
        auto [index, value] = std::move(ownedStatics.back());
        ownedStatics.pop_back();
        value.reset();
        statics[index] = nullptr;
    }
    current = other;
}

void App::AskToQuit() {
    MakeCurrent();
    bool quit = true;
    onQuitAsked.Raise(quit);
    if (quit)
        RequestQuit();
}

void App::Step(float seconds) {
    MakeCurrent();
    Time& time = Static<Time>();
    time.BeginFrame(seconds);
    Run(Phase::ServiceAnswers, Phase::FirstFrameHooks);
    while (time.BeginPhysicsStep())
        Run(Phase::PhysicsStepHooks, Phase::PhysicsStepWaits);
    Run(Phase::FrameHooks, Phase::Drawing);
}

void App::AddStatic(std::size_t index, std::shared_ptr<void> value) {
    // Indexes are shared by all apps, so a new app may meet index 5 first: the table grows to 6,
    // with nulls before it.
    if (index >= statics.size())
        statics.resize(index + 1);
    statics[index] = value.get();
    ownedStatics.emplace_back(index, std::move(value));
}

void App::Run(Phase first, Phase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase)
        phases[phase].Raise();
}

} // namespace ironhold
