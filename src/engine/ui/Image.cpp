/*
 * Describes and draws two kinds of picture: shapes and sprites go through an `ImagePainter` made
 * for the one drawing, a raw texture becomes a single centred quad.
 */
#include "engine/ui/Image.h"

#include "engine/ui/ImagePainter.h"

namespace ironhold {

void Image::DescribeLook(Fingerprint& look) const {
    look.Add(style.shape, style.face, style.border, style.shadow, style.slant, style.halftone, style.shade);
    look.Add(sprite, spriteScale, slice, fillMode, fillAmount);
}

void Image::Draw(DrawList& list, Vec2 size, float pixelsPerUnit) {
    ImagePainter painter{list, *this, size, pixelsPerUnit};
    painter.PaintShape();
    painter.PaintSprite();
}

void RawImage::DescribeLook(Fingerprint& look) const {
    look.Add(texture.get(), keepAspect);
}

void RawImage::Draw(DrawList& list, Vec2 size, float) {
    if (!texture)
        return;
    const Vec2 pixels{texture->Size()};
    // A 200 by 100 texture in a 100 by 100 element scales by 0.5, so the half extents are 50 and
    // 25.
    const Vec2 half = (keepAspect ? pixels * std::min(size.x / pixels.x, size.y / pixels.y) : size) / 2.0f;
    list.SetPicture(texture);
    list.AddSprite({.position = {size / 2.0f, 0}, .fill = Fill::Picture}, {half.x, 0, 0}, {0, half.y, 0},
                   {{0, 0}, {1, 1}});
}

} // namespace ironhold
