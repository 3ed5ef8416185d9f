#pragma once

#include "bench/Gauges.h"
#include "engine/render/Graphics.h"

namespace ironhold {

/// Stands between the current app and its graphics device, and keeps what is spent in there apart from the game's own.
class MeteredDevice final : public GraphicsDevice {
public:
    MeteredDevice() : device(*Graphics::Device()) { Graphics::SetDevice(this); }
    ~MeteredDevice() override { Graphics::SetDevice(&device); }

    /// This thread's time so far, less what it has spent drawing.
    double GameSeconds() const { return ThreadSeconds() - drawingSeconds; }

    void Draw(const RenderView& view) override {
        Meter([&] { device.Draw(view); });
    }
    void ClearScreen(Color color) override {
        Meter([&] { device.ClearScreen(color); });
    }
    void DrawOverlay(const DrawList& list) override {
        Meter([&] { device.DrawOverlay(list); });
    }
    FrameStatistics FinishFrame() override { return device.FinishFrame(); }
    void ReleaseUnused() override { device.ReleaseUnused(); }
    Result<Bitmap> Rasterise(const std::filesystem::path& file, int pixels) override {
        return device.Rasterise(file, pixels);
    }

private:
    template <class Call>
    void Meter(Call call) {
        const double start = ThreadSeconds();
        CountCAllocations(false);
        call();
        CountCAllocations(true);
        drawingSeconds += ThreadSeconds() - start;
    }

    GraphicsDevice& device;
    double drawingSeconds = 0;
};

} // namespace ironhold
