#pragma once

#include "platform/Platform.h"
#include "support/TestApp.h"

namespace ironhold {

/// A test app that draws through the real device, off screen, and only when a picture is asked for.
class ScreenApp : public TestApp {
public:
    explicit ScreenApp(Pixels size = {1280, 720}, std::filesystem::path dataDirectory = {})
        : TestApp(std::move(dataDirectory)) {
        Result<std::unique_ptr<Platform>> opened = Platform::Open({.size = size, .offscreen = true});
        if (!opened) {
            fmt::print(stderr, "{}\n", opened.Error());
            std::abort();
        }
        platform = std::move(*opened);
        platform->drawsEveryFrame = false;
    }

    Bitmap Capture() { return platform->Capture(); }
    void CaptureTo(const std::filesystem::path& file) { EXPECT_TRUE(platform->CaptureTo(file)); }

    std::unique_ptr<Platform> platform;
};

} // namespace ironhold
