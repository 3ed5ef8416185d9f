/*
 * Holds the display state of the current app behind static functions. Requests to the window are
 * written down first and then passed to the host if there is one, so they can be read back without
 * a window.
 */
#include "engine/render/Display.h"

#include "engine/base/App.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float minRenderScale = 0.25f;

} // namespace

Display& Display::Get() {
    return App::Static<Display>();
}

Rect Display::SafeArea() {
    const Facts& facts = Get().facts;
    return {facts.insetMin, Vec2{facts.size} - facts.insetMax};
}

Pixels Display::Resolution() {
    // Rounds to whole pixels and never falls below 1 by 1.
    return glm::max(Pixels{glm::round(Vec2{Size()} * Get().renderScale)}, 1);
}

void Display::SetResolution(Pixels value) {
    // Only the height counts. Asking for 360 on a 720 high screen stores 0.5, which gives 640 by
    // 360 at 1280 by 720.
    Get().renderScale = std::clamp(static_cast<float>(value.y) / static_cast<float>(Height()), minRenderScale, 1.0f);
}

void Display::SetQualityLevel(int level) {
    Get().quality = std::clamp(level, 0, static_cast<int>(qualityNames.size()) - 1);
}

void Display::SetCursor(bool visible, bool confined) {
    Display& display = Get();
    display.requests.cursorVisible = visible;
    display.requests.cursorConfined = confined;
    if (display.host)
        display.host->SetCursor(visible, confined);
}

void Display::SetKeepAwake(bool value) {
    Display& display = Get();
    display.requests.keepAwake = value;
    if (display.host)
        display.host->SetKeepAwake(value);
}

void Display::CaptureScreen(const std::filesystem::path& file) {
    Display& display = Get();
    // Joining with an absolute path yields that path alone, so the data folder then plays no part.
    display.requests.lastCapture = App::Current().Options().dataDirectory / file;
    if (display.host)
        display.host->CaptureScreen(display.requests.lastCapture);
}

void Display::OpenPage(std::string_view url) {
    Display& display = Get();
    display.requests.lastPage = url;
    if (display.host)
        display.host->OpenPage(url);
}

void Display::SetFocus(bool value) {
    // The new value is stored before listeners run, and repeating the current value raises
    // nothing.
    if (std::exchange(Get().focused, value) != value)
        Get().onFocusChanged.Raise(value);
}

void Display::SetHost(DisplayHost* value) {
    Get().host = value;
}

} // namespace ironhold
