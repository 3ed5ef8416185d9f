#pragma once

#include "engine/render/Display.h"
#include "platform/window/Window.h"

union SDL_Event;

namespace ironhold {

class App;
class GlDevice;
class SdlInput;

/// Gives the current app a window: its events come in at the start of each frame, and the frame is drawn at the end.
/// Open it before the first scene, since pictures taken without it stay empty, and destroy it before the app.
class Platform final : public DisplayHost {
public:
    /// A failure is worded for the player.
    static Result<std::unique_ptr<Platform>> Open(const WindowOptions& options = {});
    ~Platform() override;

    /// Steps the app in real time, at the display's target frame rate, until it asks to quit.
    void Run();

    /// Draws the scene as it stands.
    Bitmap Capture();
    Status CaptureTo(const std::filesystem::path& file);
    /// Waits until all that has been asked for is drawn, for those who time it.
    void Finish();

    /// A tool that only wants captures clears this, and its frames then cost no drawing.
    bool drawsEveryFrame = true;

    void SetCursor(bool visible, bool confined) override;
    void SetKeepAwake(bool value) override;
    void CaptureScreen(const std::filesystem::path& file) override;
    void OpenPage(std::string_view url) override;

private:
    Platform(std::unique_ptr<Window> window, bool offscreen);

    void PumpEvents();
    void Handle(const SDL_Event& event);
    void ReadDisplay();
    void EndFrame();

    App& app;
    bool offscreen;
    std::unique_ptr<Window> window;
    std::unique_ptr<GlDevice> device;
    std::unique_ptr<SdlInput> input; // None off screen.
    std::filesystem::path wantedCapture;
};

} // namespace ironhold
