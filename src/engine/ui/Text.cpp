#include "engine/ui/Text.h"

#include "engine/ui/Typesetter.h"

namespace ironhold {

Vec2 Text::ContentSize(float maxWidth) {
    // Layout asks for the free width and then for the height at one width, each several times over.
    Measurement& kept = measurements[wrap && maxWidth != infinity];
    Fingerprint asked = Fingerprint{}.Add(wrap ? maxWidth : 0);
    DescribeSetting(asked);
    if (kept.asked.Update(asked))
        kept.size = Typesetter::For(*this).Measure(maxWidth);
    return kept.size;
}

void Text::Draw(DrawList& list, Vec2 size, float) {
    Typesetter& setter = Typesetter::For(*this);
    setter.Draw(list, {{}, size}, setter.Fit(size));
}

} // namespace ironhold
