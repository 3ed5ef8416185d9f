#pragma once

#include "playtest/Playtest.h"
#include "support/GameApp.h"

namespace ironhold {

/// The whole game just after its launch, with a bot. It runs at the game's default frame rate.
class Launched : private OwnFolder, public Playtest {
public:
    /// In a folder of its own, unless it is given one to share with an earlier run.
    explicit Launched(std::uint64_t seed, const std::filesystem::path& dataDirectory = {})
        : Playtest({.dataDirectory = dataDirectory.empty() ? ownFolder.path : dataDirectory,
                    .seed = seed,
                    .frameSeconds = 1.0f / 30,
                    .logToConsole = std::getenv("IRONHOLD_TEST_LOG") != nullptr}) {
        Config::Get().region = Config::Region::Eea;
        EXPECT_TRUE(Launch());
    }

    testing::AssertionResult Plays(Script script) {
        const Status status = Play(std::move(script));
        return status ? testing::AssertionSuccess() : testing::AssertionFailure() << status.Error();
    }
};

} // namespace ironhold
