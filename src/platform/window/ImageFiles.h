#pragma once

#include "engine/base/Result.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace ironhold::ImageFiles {

/// With `pixels` along its longer side, and alpha not premultiplied.
Result<Bitmap> ReadSvg(const std::filesystem::path& file, int pixels);

Status WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace ironhold::ImageFiles
