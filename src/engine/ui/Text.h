#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace ironhold {

/// Text on a canvas, sharp at any size. `color` is the letters'; their outline stays ink and fades with them.
class Text : public Graphic, public TextBlock {
public:
    Vec2 ContentSize(float maxWidth) override;
    void DescribeContent(Fingerprint& content) const override { DescribeSetting(content); }

    bool TintsEverything() const override { return false; }

private:
    struct Measurement {
        Fingerprint asked;
        Vec2 size;
    };

    void DescribeLook(Fingerprint& look) const override { DescribeInk(look); }
    void Draw(DrawList& list, Vec2 size, float pixelsPerUnit) override;

    std::array<Measurement, 2> measurements;
};

} // namespace ironhold
