#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextBlock.h"

namespace ironhold {

class Font;

/// Breaks a block of text into lines and turns them into triangles, in the units of its font size.
class Typesetter {
public:
    /// There is one to an app, so that its buffers are reused. It reads `block` until the next call.
    static Typesetter& For(const TextBlock& block);

    Vec2 Measure(float maxWidth);
    /// The largest share of the font size, 1 at most, at which the text fits `size`.
    float Fit(Vec2 size);
    /// White letters in `box`, at `share` of the font size. A box of no size is a point to align to.
    void Draw(DrawList& list, const Rect& box, float share);

private:
    struct Piece : TextPiece {
        float advance;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// That of its largest letter.
        float scale;
    };

    /// One coat of the letters: their shadow, their outline or their faces. Lengths are ems.
    struct Coat {
        Color color;
        Vec2 offset;
        float spread = 0;
        bool withSprites = false;
    };

    float AdvanceOf(const TextPiece& piece) const;
    float LineHeight() const;
    /// Fills `lines`, and returns their size. Both are in ems.
    Vec2 BreakLines(float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);
    void DrawCoat(DrawList& list, const Rect& box, float em, float height, const Coat& coat) const;
    void DrawLetter(DrawList& list, const Piece& piece, Vec2 pen, float em, const Coat& coat) const;

    const TextBlock* block = nullptr;
    Font* font = nullptr;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
};

} // namespace ironhold
