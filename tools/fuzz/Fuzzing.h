#pragma once

#include "engine/base/App.h"
#include "engine/base/Random.h"
#include "engine/net/Wire.h"

#include <span>

// Each fuzzer defines the three functions of `Target`, and Fuzzing.cpp hands them to libFuzzer.

namespace ironhold {

namespace Target {

/// Made afresh by the game itself at each start, so that they never fall behind it.
std::vector<Bytes> MakeSeeds();
/// Changes `input` in ways that tend to keep it well-formed, drawing on `other`. Blind changes seldom get past a
/// reader.
Bytes Mutate(ByteView input, ByteView other, RandomStream& random);
/// Leaves nothing behind that a later input could notice, so that any finding can be replayed from its file.
void Run(ByteView input);

} // namespace Target

/// libFuzzer's own changes, which know no format. They leave at most `maxSize` bytes.
void MutateBlindly(Bytes& bytes, std::size_t maxSize);

template <class Range>
auto& PickFrom(Range& range, RandomStream& random) {
    return range[random.Next() % std::size(range)];
}

/// The numbers at which arithmetic and indexing go wrong.
inline constexpr std::array awkwardNumbers{0, 1, 2, 3, 4, 5, -1, -2, 100, 999, 10'000, 1 << 30, INT32_MAX, INT32_MIN};

/// Names of every sort that the game looks things up by, to be put where another sort belongs.
std::span<const std::string> AwkwardNames();

/// Stops the run with a finding.
void Require(bool condition, std::string_view what);

/// The whole game without a window, with an empty data folder of the given name. It replays exactly.
class FuzzedGame : public App {
public:
    /// A game that is `kept` finds whatever the last game of that folder left there.
    explicit FuzzedGame(std::string_view folder = "data", bool kept = false);

    /// Starts the managers of a player's device, and returns once they have loaded whatever save there is.
    void SignIn();
    void StepFrames(int count, float seconds);
};

} // namespace ironhold
