#pragma once

#include <map>

namespace ironhold {

class Match;

/// Replaces the fallen in every match of the current app, which is a host or a server, one character a match at a
/// time and no faster than a fixed rate. The game's own waves would let a match thin out to half.
class Reinforcements {
public:
    /// Characters on their feet, players included.
    static constexpr int fullMatch = 12;

    /// From now on, keeps each match that is there at the number of characters that stand in it now, in place of
    /// `fullMatch`.
    void HoldPresentStrength();

    /// Before each frame.
    void Send();

    /// Characters on their feet in all the current app's matches, players included.
    static int Standing();

private:
    double nextCount = 0;
    std::map<const Match*, int> strengths;
};

} // namespace ironhold
