#pragma once

#include "engine/render/DrawList.h"

namespace ironhold {

/// `vertex`'s colour under a graphic's `tint`, of which sprites and ink in a text take the alpha alone.
inline Color Tinted(const DrawVertex& vertex, Color tint, bool tintsEverything) {
    const Color32 own = vertex.color;
    const Color color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f};
    if (tintsEverything || (vertex.fill == Fill::Glyph && own == Color32{}))
        return color * tint;
    // Ink lies under the letters too, and would turn them grey if it faded no faster than they do.
    return color.WithAlpha(vertex.fill == Fill::Glyph ? tint.a * tint.a * tint.a : tint.a);
}

/// Adds a copy of `drawing` to `list`, under the list's own clip, with `adjust` applied to each vertex.
template <class Adjust>
void Stamp(DrawList& list, const DrawList& drawing, std::vector<DrawVertex>& scratch, Adjust adjust) {
    scratch.assign(drawing.Vertices().begin(), drawing.Vertices().end());
    for (DrawVertex& vertex : scratch)
        adjust(vertex);
    for (const DrawList::Batch& batch : drawing.Batches()) {
        list.SetPicture(batch.picture);
        list.SetGlyphs(batch.glyphs);
        list.Add(scratch, drawing.Indices().subspan(batch.firstIndex, batch.indexCount));
    }
}

} // namespace ironhold
