#pragma once

namespace ironhold {

/// Replaces the fallen in every match of the current app, which is a host or a server. The game's own waves would let
/// a match thin out to half.
class Reinforcements {
public:
    /// Characters on their feet, players included.
    static constexpr int fullMatch = 12;

    /// Before each frame.
    void Send();

private:
    double nextCount = 0;
};

} // namespace ironhold
