/*
 * Opens an SDL window that OpenGL ES 3.0 can draw in, answers for its size and state, and shuts
 * SDL's video down with it. `Open` starts video, then makes the window, then the context, since
 * each needs the one before; the destructor undoes them in reverse. Once the `Window` object
 * exists, a failed return destroys it and with it whatever had been made so far.
 * `ShowStartupFailure` stands apart and needs no window.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <link.h>
#include <unistd.h>

namespace ironhold {
namespace {

constexpr Pixels minSize{640, 360};

/// Without a display SDL falls back on a driver that shows nothing, which is of no use unless it was asked for.
bool FellBackToNothing() {
    // SDL gives null here until video has started, and a string_view cannot be built from null, so
    // this may be called only after `InitVideoQuietly` has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

/// Without a display the system's window libraries print complaints of their own, which would bury our one message.
bool InitVideoQuietly() {
    // Keeps a second descriptor for the real stderr, to put it back afterwards. If either
    // descriptor cannot be had, the complaints are not hidden, but video starts all the same.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (errors >= 0) {
        dup2(errors, STDERR_FILENO);
        close(errors);
    }
    if (nowhere >= 0)
        close(nowhere);
    return initialised;
}

/// Graphics drivers never free what their globals point to, so unloading one with its window would leak all that.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    // Returning 0 carries the walk on to the next library; any other value would end it.
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    // RTLD_NOLOAD finds only what is already loaded and RTLD_NODELETE makes it stay, so `dlclose`
    // gives back just the reference taken here.
    for (const std::string& name : names)
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(library);
}

} // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    if (options.offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment.
        // `FellBackToNothing` reads the same hint, and so accepts the offscreen driver as asked
        // for.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool hasVideo = InitVideoQuietly();
    if (!hasVideo)
        return Failure{fmt::format("There is no display to open a window on ({}).", SDL_GetError())};
    // Made only after video has started, because its destructor quits the video subsystem and must
    // match a start that succeeded.
    std::unique_ptr<Window> result{new Window};
    if (FellBackToNothing())
        return Failure{"There is no display to open a window on."};

    // SDL reads these attributes as it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    // Without a window the context is null too, so one check covers both failures.
    result->context = result->window ? SDL_GL_CreateContext(result->window) : nullptr;
    if (!result->context)
        return Failure{fmt::format("This system cannot draw with OpenGL ES 3.0 ({}).", SDL_GetError())};

    // Only loaded libraries can be pinned, so this waits until creating the context has brought
    // the graphics driver in.
    KeepLibrariesLoaded();

    if (!options.offscreen) {
        // A window asked for at 320 by 400 gets a minimum of 320 by 360, so the minimum never
        // exceeds the size it opens with.
        const Pixels least = glm::min(minSize, options.size);
        SDL_SetWindowMinimumSize(result->window, least.x, least.y);
        // Wait for the display, but not when the frame is already late, where the driver can tell.
        if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
    }
    return result;
}

// Either pointer may be null, when `Open` gave up half way.
Window::~Window() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Pixels Window::Size() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::DesktopSize() const {
    Pixels size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // A side reported as 0 becomes 1, so dividing by it stays possible.
    return glm::max(size, 1);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test also holds for the mode set
    // below.
    const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void ShowStartupFailure(const std::string& text) {
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"))
        if (const std::string_view wanted = driver; wanted == "offscreen" || wanted == "dummy")
            return;
    // SDL allows this call even if video never started.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ironhold", text.c_str(), nullptr);
}

} // namespace ironhold
