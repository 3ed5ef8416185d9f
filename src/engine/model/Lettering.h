#pragma once

#include "engine/model/ModelShape.h"

#include <string_view>

namespace ironhold {

/// Sign-painter's capitals as flat strokes, centred on the origin and read from +z. They are narrowed to fit `room`,
/// which also gives their height. A character that has no strokes is a space.
std::vector<ModelShape> Lettering(std::string_view text, Vec2 room);

} // namespace ironhold
