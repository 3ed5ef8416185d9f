#include "platform/Platform.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/gl/GlDevice.h"
#include "platform/input/SdlInput.h"
#include "platform/window/ImageFiles.h"

#include <SDL.h>

#include <thread>

namespace ironhold {
namespace {

/// After a longer stall the game slows down rather than leaps.
constexpr float maxFrameSeconds = 0.1f;

} // namespace

Result<std::unique_ptr<Platform>> Platform::Open(const WindowOptions& options) {
    Result<std::unique_ptr<Window>> window = Window::Open(options);
    if (!window)
        return Failure{window.Error()};
    return std::unique_ptr<Platform>{new Platform{std::move(*window), options.offscreen}};
}

Platform::Platform(std::unique_ptr<Window> opened, bool offscreen)
    : app(App::Current()), offscreen(offscreen), window(std::move(opened)), device(std::make_unique<GlDevice>()) {
    Graphics::SetDevice(device.get());
    Display::SetHost(this);
    ReadDisplay();
    // Off screen the machine must not show through, or a run would not replay on another.
    if (!offscreen) {
        Display::EditFacts().memoryMegabytes = SDL_GetSystemRAM();
        input = std::make_unique<SdlInput>();
        Mixer::Get().SetDevice(OpenAlDevice::OpenSpeakers());
    }
    App::On(Phase::ServiceAnswers).Subscribe(this, &Platform::PumpEvents);
    App::On(Phase::Drawing).Subscribe(this, &Platform::EndFrame);
}

Platform::~Platform() = default;

void Platform::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!app.IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
        app.Step(std::clamp(elapsed.count(), 1e-4f, maxFrameSeconds));

        const int rate = Display::TargetFrameRate() > 0 ? Display::TargetFrameRate() : Display::RefreshRate();
        // Counting from when the last frame was due keeps the rate exact, but time lost is not made up.
        due = std::max(due + Clock::duration{std::chrono::seconds{1}} / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

Bitmap Platform::Capture() {
    app.MakeCurrent();
    Graphics::DrawFrame(Graphics::Redraw::Always);
    return device->ReadScreen();
}

Status Platform::CaptureTo(const std::filesystem::path& file) {
    return ImageFiles::WritePng(Capture(), file);
}

void Platform::Finish() {
    glFinish();
}

void Platform::SetCursor(bool visible, bool confined) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetWindowMouseGrab(window->Handle(), confined ? SDL_TRUE : SDL_FALSE);
}

void Platform::SetKeepAwake(bool value) {
    value ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Platform::CaptureScreen(const std::filesystem::path& file) {
    wantedCapture = file;
}

void Platform::OpenPage(std::string_view url) {
    // The system would just as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("Not opening \"{}\", which is not a web page", url);
    else if (!offscreen && SDL_OpenURL(std::string{url}.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Platform::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        if (input)
            input->Translate(event, window->DesktopSize());
    }
    if (input)
        input->UpdateTextEntry();
}

void Platform::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        app.AskToQuit();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        window->ToggleFullScreen();
    } else if (event.type == SDL_WINDOWEVENT) {
        ReadDisplay();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Display::SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

void Platform::ReadDisplay() {
    Display::SetSize(window->Size());
    if (const int rate = window->RefreshRate(); rate > 0)
        Display::EditFacts().refreshRate = rate;
}

void Platform::EndFrame() {
    if (!wantedCapture.empty()) {
        const std::filesystem::path file = std::exchange(wantedCapture, {});
        if (const Status status = CaptureTo(file); !status)
            Log::Warning("Cannot save {}: {}", file.string(), status.Error());
    }
    if (drawsEveryFrame && !window->IsMinimized() && Graphics::DrawFrame())
        window->Present();
}

} // namespace ironhold
