#pragma once

#include "engine/base/App.h"

#include <functional>
#include <vector>

namespace ironhold {

/// What a provider has to say at the start of the next frame, in order.
class Answers : public Tracked {
public:
    Answers() { App::On(Phase::ServiceAnswers).Subscribe(this, &Answers::Deliver); }

    void Run(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    template <class... Args, class... Values>
    void Post(Callback<Args...> callback, Values... values) {
        Run([callback = std::move(callback), ... values = std::move(values)] { callback(values...); });
    }

private:
    void Deliver() {
        for (const std::function<void()>& answer : std::exchange(waiting, {}))
            answer();
    }

    std::vector<std::function<void()>> waiting;
};

} // namespace ironhold
