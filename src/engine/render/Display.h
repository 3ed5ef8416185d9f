#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace ironhold {

/// What only a real window can do.
class DisplayHost : public Tracked {
public:
    virtual void SetCursor(bool visible, bool confined) = 0;
    virtual void SetKeepAwake(bool value) = 0;
    virtual void CaptureScreen(const std::filesystem::path& file) = 0;
    virtual void OpenPage(std::string_view url) = 0;
};

/// The current app's screen. Without a window it is 1280 by 720 until told otherwise, and requests are only noted.
class Display {
public:
    static constexpr std::array<std::string_view, 6> qualityNames{"Very Low", "Low",       "Medium",
                                                                  "High",     "Very High", "Ultra"};
    static constexpr int defaultQuality = 2;

    /// What the window, or a test in its place, knows.
    struct Facts {
        Pixels size{1280, 720};
        /// The pixels that cut-outs take from the left and bottom edges, and from the right and top.
        Vec2 insetMin;
        Vec2 insetMax;
        int refreshRate = 60;
        int memoryMegabytes = 8192;
    };

    /// What the game has asked for.
    struct Requests {
        bool cursorVisible = true;
        bool cursorConfined = false;
        bool keepAwake = false;
        std::filesystem::path lastCapture;
        std::string lastPage;
    };

    /// In pixels. Touches and the interface use these, whatever the resolution.
    static Pixels Size() { return Get().facts.size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Rect SafeArea();
    static int RefreshRate() { return Get().facts.refreshRate; }
    static int MemoryMegabytes() { return Get().facts.memoryMegabytes; }

    /// The size at which the world is drawn before it is stretched over the screen.
    static Pixels Resolution();
    /// It is kept as a share of the screen's height, so it follows a window that is resized.
    static void SetResolution(Pixels value);

    static int QualityLevel() { return Get().quality; }
    /// Takes the nearest level that exists.
    static void SetQualityLevel(int level);
    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int value) { Get().targetFrameRate = value; }

    static bool HasFocus() { return Get().focused; }
    static Event<bool>& OnFocusChanged() { return Get().onFocusChanged; }

    static void SetCursor(bool visible, bool confined);
    static void SetKeepAwake(bool value);
    /// Saves this frame as a PNG. A relative path starts in the app's data folder.
    static void CaptureScreen(const std::filesystem::path& file);
    /// Shows a web page in the system's browser.
    static void OpenPage(std::string_view url);
    static const Requests& Requested() { return Get().requests; }

    // For the window and for tests.

    static Facts& EditFacts() { return Get().facts; }
    static void SetSize(Pixels value) { Get().facts.size = glm::max(value, 1); }
    static void SetFocus(bool value);
    static void SetHost(DisplayHost* value);

private:
    static Display& Get();

    Facts facts;
    Requests requests;
    Ref<DisplayHost> host;
    Event<bool> onFocusChanged;
    float renderScale = 1;
    int quality = defaultQuality;
    int targetFrameRate = 60;
    bool focused = true;
};

} // namespace ironhold
