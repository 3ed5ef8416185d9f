#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Result.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace ironhold {

class DrawList;
struct Quality;
struct RenderView;

/// The cost of one frame, with every pass and every picture taken during it.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Spent inside the device, and so mostly in the driver.
    double deviceSeconds = 0;
};

/// Turns what the engine has gathered into pixels.
class GraphicsDevice : public Tracked {
public:
    virtual void Draw(const RenderView& view) = 0;
    /// For a frame that no camera fills.
    virtual void ClearScreen(Color color) = 0;
    virtual void DrawOverlay(const DrawList& list) = 0;
    /// Ends the frame and tells what it cost.
    virtual FrameStatistics FinishFrame() = 0;
    /// Once a frame of a new scene has been drawn: frees what is kept for drawing and was not used in it.
    virtual void ReleaseUnused() {}
    /// Makes ahead what drawing at `quality` may need, such as the shaders, so that a frame does not wait for it.
    virtual void Prepare(const Quality& quality) { (void)quality; }

    /// An SVG file with `pixels` along its longer side.
    virtual Result<Bitmap> Rasterise(const std::filesystem::path& file, int pixels) = 0;
};

} // namespace ironhold
