/*
 * Runs a real screen app to check what the platform does for the game: captures, web pages, the
 * main loop, SVG pictures and icons. Results are read from files, bitmaps, the frame count and the
 * log, and failures have to be reported without stopping the app.
 */
#include "engine/base/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/Icons.h"
#include "support/ScreenApp.h"

#include <fstream>

namespace ironhold {
namespace {

using namespace testing;

TEST(Platform, SavesAScreenCaptureInTheDataFolderAndSurvivesOneThatCannotBeSaved) {
    const TemporaryDirectory folder;
    ScreenApp app{{64, 48}, folder.path};
    EXPECT_EQ(Display::Size(), Pixels(64, 48));

    Display::CaptureScreen("Screenshot.png");
    // The request alone need not write anything; the file is looked for after a frame has run.
    app.StepFrames();
    EXPECT_TRUE(std::filesystem::exists(folder.path / "Screenshot.png"));

    Display::CaptureScreen("missing/Screenshot.png");
    // The folder does not exist. Two frames and one log entry show that the failed save is not
    // tried again each frame.
    app.StepFrames(2);
    EXPECT_EQ(Log::Count("Cannot save"), 1);
}

TEST(Platform, OpensNothingButWebPages) {
    ScreenApp app{{64, 48}};
    Display::OpenPage("https://example.com/privacy");
    Display::OpenPage("file:///bin/sh");
    EXPECT_EQ(Log::Count("not a web page"), 1);
}

TEST(Platform, RunsUntilTheAppAsksToQuit) {
    ScreenApp app{{64, 48}};
    app.platform->drawsEveryFrame = true;
    int drawn = 0;
    Graphics::OnDrawOverlay().Subscribe(&app.owner, [&](DrawList&) {
        if (++drawn == 3)
            app.RequestQuit();
    });
    app.platform->Run();
    EXPECT_EQ(Time::Frame(), 3);
}

TEST(Platform, RasterisesAnSvgAtTheSizeAskedForAndRefusesAMissingOne) {
    const TemporaryDirectory folder;
    std::ofstream{folder.path / "flag.svg"}
        << R"(<svg viewBox="0 0 20 10"><rect width="20" height="5" fill="#f00"/></svg>)";
    ScreenApp app{{64, 48}};

    const Result<Bitmap> flag = Graphics::Device()->Rasterise(folder.path / "flag.svg", 128);
    ASSERT_TRUE(flag);
    // The view box is 20 by 10, so a width of 128 gives a height of 64. The rectangle covers its
    // upper half, rows 0 to 31: row 10 is red and row 50 is transparent.
    EXPECT_EQ(flag->size, Pixels(128, 64));
    EXPECT_EQ(flag->At(120, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(flag->At(120, 50).a, 0);
    EXPECT_FALSE(Graphics::Device()->Rasterise(folder.path / "missing.svg", 128));
}

TEST(Platform, EveryIconDrawsSomethingAndAllShareOneTexture) {
    ScreenApp app{{64, 64}};
    Icon icon;
    Graphics::OnDrawOverlay().Subscribe(&app.owner, [&](DrawList& list) {
        list.AddSprite({.color{255, 0, 255, 255}}, {64, 0, 0}, {0, 64, 0}, {}); // No icon is this colour.
        list.SetPicture(icon.texture);
        list.AddSprite({.position{32, 32, 0}, .fill = Fill::Picture}, {32, 0, 0}, {0, 32, 0}, icon.uv);
    });
    // The icon is still empty here, so this is the background that each icon's capture has to
    // differ from.
    const Bitmap blank = app.Capture();

    std::set<const Texture*> textures;
    for (const auto& [name, file] : Content::List("icons", ".svg")) {
        icon = Icons::Get(name);
        textures.insert(icon.texture.get());
        EXPECT_TRUE(app.Capture().pixels != blank.pixels) << name;
    }
    EXPECT_THAT(textures, SizeIs(1));

    EXPECT_FALSE(Icons::Get("NoSuchIcon").texture);
    // Asked for twice, yet the missing icon leaves one error.
    EXPECT_FALSE(Icons::Get("NoSuchIcon").texture);
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
}

} // namespace
} // namespace ironhold
