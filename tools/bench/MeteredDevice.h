#pragma once

#include "bench/Gauges.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderView.h"

namespace ironhold {

/// Stands between the current app and its graphics device, and keeps what is spent in there apart from the game's own.
class MeteredDevice final : public GraphicsDevice {
public:
    MeteredDevice() : device(*Graphics::Device()) { Graphics::SetDevice(this); }
    ~MeteredDevice() override { Graphics::SetDevice(&device); }

    /// This thread's time so far, less what it has spent drawing.
    double GameSeconds() const { return ThreadSeconds() - drawingSeconds; }

    /// While set, each view is drawn bare: its passes over the whole picture, with no mesh, shadow or shape, and no
    /// overlay; what a picture of that size costs whatever it shows.
    bool bare = false;
    /// Wall time spent in the device, so far.
    double WallSeconds() const { return drawingWallSeconds; }

    void Draw(const RenderView& view) override {
        if (!bare) {
            Meter([&] { device.Draw(view); });
            return;
        }
        RenderView empty{.camera = view.camera,
                         .post = view.post,
                         .imageEffect = view.imageEffect,
                         .size = view.size,
                         .viewpoint = view.viewpoint,
                         .projection = view.projection,
                         .viewProjection = view.viewProjection,
                         .quality = view.quality,
                         .atmosphere = view.atmosphere,
                         .time = view.time};
        for (ShadowView* shadow : {&empty.sceneryShadow, &empty.movingShadow})
            shadow->pixels = 0;
        Meter([&] { device.Draw(empty); });
    }
    void ClearScreen(Color color) override {
        Meter([&] { device.ClearScreen(color); });
    }
    void DrawOverlay(const DrawList& list) override {
        if (!bare)
            Meter([&] { device.DrawOverlay(list); });
    }
    FrameStatistics FinishFrame() override { return device.FinishFrame(); }
    void ReleaseUnused() override { device.ReleaseUnused(); }
    void Prepare(const Quality& quality) override {
        Meter([&] { device.Prepare(quality); });
    }
    Result<Bitmap> Rasterise(const std::filesystem::path& file, int pixels) override {
        return device.Rasterise(file, pixels);
    }

private:
    template <class Call>
    void Meter(Call call) {
        const double start = ThreadSeconds();
        const double wallStart = ironhold::WallSeconds();
        CountCAllocations(false);
        call();
        CountCAllocations(true);
        drawingSeconds += ThreadSeconds() - start;
        drawingWallSeconds += ironhold::WallSeconds() - wallStart;
    }

    GraphicsDevice& device;
    double drawingSeconds = 0;
    double drawingWallSeconds = 0;
};

} // namespace ironhold
