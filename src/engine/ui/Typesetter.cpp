/*
 * Turns a text block into pieces with advances, breaks those into lines and draws them in up to
 * three coats. For loads the shared setter, so it comes before Measure, Fit or Draw, and the next
 * call to it replaces the block. Each of those three breaks the lines anew for its own width.
 * Layout runs in ems of the block's font size, and is multiplied out at the end.
 */
#include "engine/ui/Typesetter.h"

#include "engine/base/App.h"
#include "engine/render/Icons.h"
#include "engine/ui/Font.h"
#include "engine/ui/Theme.h"

namespace ironhold {
namespace {

// All in ems.
constexpr float titleLineHeight = 1.0f;
constexpr float bodyLineHeight = 1.2f;
constexpr float capitalHeight = 0.69f;
constexpr float titleTracking = 0.025f;
constexpr float trackingPerOutline = 0.45f;
/// The comic face is drawn a little heavier than it is cut, to stand up to the ink around it.
constexpr float bodyWeight = 0.008f;
constexpr float boldWeight = 0.016f;
/// Half the thickest stroke: what a dilation of -1 takes away.
constexpr float halfStroke = 0.085f;
constexpr float italicLean = 0.16f;
constexpr float spriteSize = 0.9f;
constexpr float spriteAdvance = 1.3f;
constexpr float spriteRise = 0.14f;
/// Text that was measured must still fit when rounding has had its way with the result.
constexpr float slack = 0.01f;

constexpr float shrinkStep = 0.94f;
constexpr float smallestWrappedShare = 0.1f;

void DrawSprite(DrawList& list, std::string_view name, Vec2 pen, float em) {
    const Icon& icon = Icons::Get(name);
    if (!icon.texture)
        return;
    // The width is fixed and the height follows from the aspect: at an em of 20, an icon of aspect
    // 2 is 18 wide and 9 high.
    const float half = spriteSize * em / 2;
    list.SetPicture(icon.texture);
    list.AddSprite({.position = {pen + Vec2{half, spriteRise * em}, 0}, .fill = Fill::Picture}, {half, 0, 0},
                   {0, half / icon.aspect, 0}, icon.uv);
}

} // namespace

Typesetter& Typesetter::For(const TextBlock& block) {
    Typesetter& setter = App::Static<Typesetter>();
    setter.block = &block;
    setter.font = &Font::Of(block.typeface);
    setter.pieces.clear();
    // Block and font must be set by now, since AdvanceOf reads both.
    for (RichText reader{block.text, block.fontSize}; const auto piece = reader.Next();)
        setter.pieces.push_back({*piece, setter.AdvanceOf(*piece)});
    return setter;
}

float Typesetter::AdvanceOf(const TextPiece& piece) const {
    if (piece.IsGap())
        return piece.gap;
    if (piece.IsSprite())
        return spriteAdvance * piece.scale;
    // A newline has no width, but stays in the list for BreakLines to find.
    if (piece.character < ' ')
        return 0;
    // Outlined and bold letters are set wider apart to make room for their extra ink. A bold title
    // with an outline of 0.1 gets 0.025 + 0.045 + 0.016 = 0.086 em.
    const float tracking = (block->typeface == Typeface::Title ? titleTracking : 0) +
                           block->outline * trackingPerOutline + (piece.bold ? boldWeight : 0);
    return (font->Advance(piece.character) + tracking) * piece.scale;
}

float Typesetter::LineHeight() const {
    return block->typeface == Typeface::Title ? titleLineHeight : bodyLineHeight;
}

// Lines

Vec2 Typesetter::BreakLines(float maxWidth) {
    lines.clear();
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char32_t character = pieces[i].character;
        width += pieces[i].advance;
        if (character == ' ') {
            lastSpace = i;
        } else if (character == '\n' || (block->wrap && width > maxWidth + slack && lastSpace > begin)) {
            // Wrapping steps back to the last space, and the letters after it are measured again
            // on the next line. With advances of 0.5 and a limit of 2, "ab cd" overflows at the d
            // and restarts at the c. The space or newline belongs to neither line. A word with no
            // space before it on its line is left whole, however wide.
            i = character == '\n' ? i : lastSpace;
            AddLine(begin, i);
            begin = i + 1;
            width = 0;
        }
    }
    // Runs for empty text too, so there is always at least one line.
    AddLine(begin, pieces.size());

    Vec2 size;
    for (const Line& line : lines)
        size = {std::max(size.x, line.width), size.y + line.scale * LineHeight()};
    return size;
}

void Typesetter::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end, 0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += pieces[i].advance;
        if (pieces[i].character != 0)
            line.scale = std::max(line.scale, pieces[i].scale);
    }
    // A line without characters would otherwise have no height, and blank lines would collapse.
    if (line.scale == 0)
        line.scale = 1;
    lines.push_back(line);
}

Vec2 Typesetter::Measure(float maxWidth) {
    return BreakLines(maxWidth / block->fontSize) * block->fontSize;
}

// Smaller letters leave more ems to a line, so wrapped text may break differently at each share
// and is tried at 1, 0.94, 0.88 and so on until it fits or the share falls below the smallest.
// Unwrapped text breaks the same at any share, so one pass is enough: 10 ems in a room of 5 give
// about 0.5.
float Typesetter::Fit(Vec2 size) {
    const Vec2 room = size / block->fontSize;
    for (float share = 1;; share *= shrinkStep) {
        // The largest share at which this breaking fits, on each axis. The lower bound keeps empty
        // text, which has no width, from dividing by zero.
        const Vec2 fit = (room + slack) / glm::max(BreakLines(room.x / share), slack);
        const float most = std::min(fit.x, fit.y);
        if (most >= share || !block->wrap || share < smallestWrappedShare)
            return std::min(most, share);
    }
}

// Drawing

void Typesetter::Draw(DrawList& list, const Rect& box, float share) {
    const float em = block->fontSize * share;
    // A box without width sets no limit, so lines end only at newlines.
    const float height = BreakLines(box.Size().x > 0 ? box.Size().x / em : infinity).y * em;

    // The ink thins with the letters, so that nothing is left of either at -1.
    const float remaining = Clamp01(1 + block->faceDilate);
    const float outline = block->outline * remaining;
    const Color ink = Theme::Get().ink;
    // Whole coats go from back to front, so that one letter's ink never covers its neighbour's
    // face. The shadow takes the outline's spread as well, to match the outlined shape.
    if (block->shadow > 0)
        DrawCoat(list, box, em, height, {ink, Vec2{1, -1} * block->shadow * remaining, outline});
    if (block->outline > 0)
        DrawCoat(list, box, em, height, {ink, {}, outline});
    DrawCoat(list, box, em, height, {.withSprites = true});
}

void Typesetter::DrawCoat(DrawList& list, const Rect& box, float em, float height, const Coat& coat) const {
    // Counted afresh for each coat, so that all of them stop at the same letter.
    int visible = block->maxVisibleCharacters;
    // With y up, this is the upper edge of the text. In a box 100 high, text of 40 at align 0.5
    // starts at 70 and ends at 30.
    float top = box.min.y + height + (box.Size().y - height) * block->align.y;
    for (const Line& line : lines) {
        const float lineEm = line.scale * em;
        // The pen sits on the baseline, placed so that capitals are centred in the line: for body
        // text 0.945 em below its top, which leaves 0.255 em above and below them.
        Vec2 pen{box.min.x + (box.Size().x - line.width * em) * block->align.x,
                 top - (LineHeight() + capitalHeight) / 2 * lineEm};
        top -= LineHeight() * lineEm;

        for (const Piece& piece : std::span{pieces}.subspan(line.begin, line.end - line.begin)) {
            // Gaps are free, but spaces and sprites use up the count, even in coats that leave
            // sprites out.
            if (!piece.IsGap() && visible-- <= 0)
                return;
            const Vec2 at = pen + Vec2{0, piece.rise * em};
            if (piece.character > ' ')
                DrawLetter(list, piece, at, piece.scale * em, coat);
            else if (piece.IsSprite() && coat.withSprites)
                DrawSprite(list, piece.source, at, piece.scale * em);
            pen.x += piece.advance * em;
        }
        visible = std::max(visible - 1, 0); // The space or newline that ended the line.
    }
}

void Typesetter::DrawLetter(DrawList& list, const Piece& piece, Vec2 pen, float em, const Coat& coat) const {
    const Font::Picture& picture = font->PictureOf(piece.character);
    if (!picture.texture)
        return;

    const float weight = (block->typeface == Typeface::Body ? bodyWeight : 0) + (piece.bold ? boldWeight : 0);
    // Dilation is scaled by the half stroke with its added weight, so that -1 removes exactly all
    // of it: for regular body text 0.008 - 0.093 = -0.085.
    const float spread = weight + coat.spread + block->faceDilate * (halfStroke + weight);
    const float lean = block->italic ? italicLean : 0;
    const Vec2 centre = picture.bounds.Center();
    const Vec2 half = picture.bounds.Size() / 2.0f * em;
    // The lean pivots at half the capital height, so italics do not drift sideways from upright
    // letters.
    const Vec2 position = pen + (centre + coat.offset + Vec2{(centre.y - capitalHeight / 2) * lean, 0}) * em;

    // The field ends at its reach, and the fringe that smooths the edge needs some of that.
    constexpr float mostDilation = 0.4f;
    list.SetGlyphs(picture.texture);
    list.AddSprite({.position = {position, 0},
                    .color = Color32::From(coat.color),
                    .fill = Fill::Glyph,
                    .dilate = std::min(spread / Font::fieldReach / 2, mostDilation)},
                   {half.x, 0, 0}, {half.y * lean, half.y, 0}, picture.uv);
}

} // namespace ironhold
