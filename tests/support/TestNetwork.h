#pragma once

#include "engine/net/SimulatedNetwork.h"
#include "support/TestApp.h"

#include <memory>
#include <vector>

namespace ironhold {

/// A server and its clients in one process, stepped in turn. Call `MakeCurrent` on an app before touching its objects.
class TestNetwork {
public:
    enum class Links { Simulated, Loopback };

    explicit TestNetwork(Links links = Links::Simulated) : links(links) {}

    /// Makes a `TestApp`, or something derived from one, which is then current.
    template <std::derived_from<TestApp> T = TestApp, class... Args>
    T& AddApp(Args&&... args) {
        auto app = std::make_shared<T>(std::forward<Args>(args)...);
        if (links == Links::Simulated)
            Transport::Use(simulated);
        apps.push_back(app);
        return *app;
    }

    /// Ends an app as quitting would.
    void RemoveApp(const TestApp& app) {
        std::erase_if(apps, [&](const auto& each) { return each.get() == &app; });
    }

    void StepFrames(int count = 1) {
        while (count-- > 0) {
            simulated->Advance(TestApp::frameSeconds);
            for (const auto& app : apps)
                app->StepFrames();
        }
    }
    void StepSeconds(float seconds) { StepFrames(FramesIn(seconds)); }

    /// Asks `condition` with `app` current, as it is afterwards. False when it has not come to hold in time.
    template <class Condition>
    [[nodiscard]] bool StepUntil(TestApp& app, Condition condition, float maxSeconds = 10) {
        for (int frames = FramesIn(maxSeconds);; StepFrames()) {
            app.MakeCurrent();
            if (condition())
                return true;
            if (frames-- == 0)
                return false;
        }
    }

    /// For delay, loss and cuts.
    const std::shared_ptr<SimulatedNetwork> simulated = std::make_shared<SimulatedNetwork>();

private:
    static int FramesIn(float seconds) { return static_cast<int>(seconds / TestApp::frameSeconds + 0.5f); }

    Links links;
    std::vector<std::shared_ptr<TestApp>> apps;
};

} // namespace ironhold
