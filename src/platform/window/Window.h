#pragma once

#include "engine/base/Result.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace ironhold {

struct WindowOptions {
    std::string title = "Ironhold";
    Pixels size{1280, 720};
    bool fullScreen = false;
    /// Draws into memory, and needs no display. The size is then fixed.
    bool offscreen = false;
};

/// A window with a current OpenGL ES 3.0 context. A process has one at a time.
class Window {
public:
    /// A failure is worded for the player.
    static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels, which a dense display has more of than the desktop counts.
    Pixels Size() const;
    /// As the desktop counts it, and the mouse with it.
    Vec2 DesktopSize() const;
    /// 0 when it is unknown.
    int RefreshRate() const;
    bool IsMinimized() const;
    void ToggleFullScreen();
    void Present();

    SDL_Window* Handle() const { return window; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// Shows a failure that stops the game before its window opens, to a player who started it from an icon and sees no
/// terminal, and waits until they close it. Off screen, or where no display can show it, it shows nothing.
void ShowStartupFailure(const std::string& text);

} // namespace ironhold
