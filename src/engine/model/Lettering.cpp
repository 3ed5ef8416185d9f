/*
 * Turns text into flat four-cornered shapes, one for each straight brush stroke. Lettering finds a
 * character's path in a table, walks it point by point and has Stroke widen each segment.
 * Everything is laid out in grid steps and scaled to the room only when corners are written, so
 * the brush narrows along with the letters.
 */
#include "engine/model/Lettering.h"

#include <algorithm>
#include <cctype>

namespace ironhold {
namespace {

// A character's index here picks its entry in `strokes`, so both must keep the same order; the
// assertion below compares only their lengths.
constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// Each pair of digits is a place on a grid, from 00 at the bottom left to 46. A space lifts the brush.
constexpr std::string_view strokes[] = {"000516364540 0242",
                                        "00063645443342413000 0333",
                                        "4536160501103041",
                                        "00063645413000",
                                        "46060040 0333",
                                        "460600 0333",
                                        "45361605011030414323",
                                        "0006 4046 0343",
                                        "1030 2026 1636",
                                        "4641301001",
                                        "0006 461340 0313",
                                        "060040",
                                        "0006234640",
                                        "00064046",
                                        "100105163645413010",
                                        "00063645433202",
                                        "100105163645413010 2240",
                                        "00063645443303 2340",
                                        "453616050413334241301001",
                                        "0646 2620",
                                        "060110304146",
                                        "062046",
                                        "0610233046",
                                        "0046 0640",
                                        "062346 2320",
                                        "06460040",
                                        "100105163645413010",
                                        "152620 1030",
                                        "05163645440040",
                                        "06462433424130 3000",
                                        "060242 3530",
                                        "460603334241 413000",
                                        "361605011030414233 3303",
                                        "064610",
                                        "13040516364544331302011030414233",
                                        "103041453616050413 1343"};
static_assert(std::size(strokes) == characters.size());

// In steps of the grid.
constexpr Vec2 letterSize{4, 6};
// Letters are 4 steps wide, which leaves 2 between the edges of neighbours.
constexpr float advance = 6;
constexpr float brushWidth = 1.2f;

ModelShape Stroke(Vec2 from, Vec2 to, Vec2 step) {
    // An upright stroke from {0, 0} to {0, 6} has `along` {0, 0.6} and `across` {-0.6, 0}. With
    // its overhang of 0.48 it covers x from -0.6 to 0.6 and y from -0.48 to 6.48.
    const Vec2 along = Normalized(to - from) * (brushWidth / 2);
    const Vec2 across{-along.y, along.x};
    // An overhang fills the corners between upright and level strokes, and would stick out of the others.
    const Vec2 overhang = along * (from.x == to.x || from.y == to.y ? 0.8f : 0.4f);
    ModelShape::Ring ring;
    // The corners run round the outline; in another order its edges would cross.
    for (const Vec2& corner :
         {from - overhang + across, from - overhang - across, to + overhang - across, to + overhang + across})
        ring.emplace_back(corner * step, 0);
    return {{ring}};
}

} // namespace

std::vector<ModelShape> Lettering(std::string_view text, Vec2 room) {
    // The last letter needs no gap after it: three letters span 6 * 2 + 4 = 16 steps.
    const Vec2 span{advance * (static_cast<float>(text.size()) - 1) + letterSize.x, letterSize.y};
    // The brush reaches half its width past the grid on each side. For three letters, a room of
    // {8.6, 7.2} gives {8.6 / 17.2, 7.2 / 7.2} = {0.5, 1}, so they are drawn at half width. A
    // wider room does not stretch them, because the smaller value is used for x.
    const Vec2 most = room / (span + brushWidth);
    const Vec2 step{-std::min(most.x, most.y), most.y}; // Seen from +z, x runs to the left.

    std::vector<ModelShape> shapes;
    Vec2 corner = -span / 2.0f;
    // toupper is undefined for negative values, hence the unsigned type. Each byte takes up one
    // letter's width, also within a multi-byte character.
    for (const unsigned char character : text) {
        const std::size_t index = characters.find(static_cast<char>(std::toupper(character)));
        std::string_view path = index == std::string_view::npos ? "" : strokes[index];
        const auto placeAt = [&](std::size_t i) { return corner + Vec2{path[i] - '0', path[i + 1] - '0'}; };
        // "0646 2620" draws 06 to 46 and drops two digits. "46 2620" then has a space third, so
        // three characters go without a stroke. "2620" draws the second stroke, and the remaining
        // "20" is too short to go on.
        while (path.size() >= 4) {
            const bool lifts = path[2] == ' ';
            if (!lifts)
                shapes.push_back(Stroke(placeAt(0), placeAt(2), step));
            path.remove_prefix(lifts ? 3 : 2);
        }
        corner.x += advance;
    }
    return shapes;
}

} // namespace ironhold
