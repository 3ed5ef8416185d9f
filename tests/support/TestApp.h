#pragma once

#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ironhold {

/// A folder that is removed with all that it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "ironhold-test-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

/// An app that replays exactly. Any error in its log that the test does not claim with `TakeErrors` fails the test.
class TestApp : public App {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit TestApp(std::filesystem::path dataDirectory = {}, std::uint64_t seed = 1)
        : App({.dataDirectory = std::move(dataDirectory),
               .seed = seed,
               .wallClockStart = std::chrono::sys_days{std::chrono::year{2030} / 6 / 15} + std::chrono::hours{12},
               .logToConsole = std::getenv("IRONHOLD_TEST_LOG") != nullptr}) {
        Log::OnLine().Subscribe(&owner, [this](const Log::Line& line) {
            if (line.level == Log::Level::Error)
                errors.push_back(line.text);
        });
    }
    ~TestApp() { EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged"; }

    void StepFrames(int count = 1) {
        while (count-- > 0)
            Step(frameSeconds);
    }
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / frameSeconds + 0.5f)); }

    /// False when `condition` has not come to hold within `maxSeconds` of game time.
    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition, float maxSeconds = 10) {
        MakeCurrent();
        for (const double end = Time::Now() + maxSeconds; !condition(); StepFrames())
            if (Time::Now() >= end)
                return false;
        return true;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// For the test's own callbacks.
    Tracked owner;

private:
    std::vector<std::string> errors;
};

} // namespace ironhold
