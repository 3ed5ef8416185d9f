#pragma once

namespace ironhold {

/// Something that can be lit up to catch the player's eye.
class Highlightable {
public:
    virtual void SetHightlight(bool active) = 0;

protected:
    ~Highlightable() = default;
};

} // namespace ironhold
