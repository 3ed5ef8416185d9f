#pragma once

#include "engine/render/Graphics.h"

namespace ironhold {

/// A device that draws nothing, for what exists only where there is a screen.
struct BlindDevice : GraphicsDevice {
    BlindDevice() { Graphics::SetDevice(this); }

    void Draw(const RenderView&) override {}
    void ClearScreen(Color) override {}
    void DrawOverlay(const DrawList&) override {}
    FrameStatistics FinishFrame() override { return {}; }
    Result<Bitmap> Rasterise(const std::filesystem::path&, int) override { return Bitmap{}; }
};

} // namespace ironhold
