/*
 * Draws widgets on a small screen and reads pixels back to check shapes, text, clipping and focus,
 * then lays out a large gallery to limit the number of draw calls. Widgets are built through
 * chained Ui handles, and Get reaches the element behind one for finer settings. Since layout and
 * input take effect when frames run, the tests step or capture before they look.
 */
#include "engine/base/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"
#include "support/ScreenApp.h"

namespace ironhold {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

// Compares by the summed difference of the three channels, which must stay below 12: 5, 5 and 1
// pass, 4, 4 and 4 do not. Alpha is ignored.
bool Is(Color32 pixel, Color color) {
    const Color32 wanted = Color32::From(color);
    return std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b) < 12;
}

std::ptrdiff_t Count(const Bitmap& picture, Color color) {
    return std::ranges::count_if(picture.pixels, [&](Color32 pixel) { return Is(pixel, color); });
}

/// Half the reference size, so that two units are a pixel.
struct InterfacePixels : testing::Test {
    // Built before the screen, whose object needs a running app.
    ScreenApp app{{640, 360}};
    Ui screen = Ui::Screen(Object::Create("Screen"));
};

TEST_F(InterfacePixels, ShapesFillFadeAndClip) {
    screen.Box(blue).Fill();
    Image& bar = screen.Bar(green, {400, 80}).At(Anchor::topLeft).Get<Image>();
    bar.fillAmount = 0.5f;
    Image& dial = screen.Circle(green, 200).At(Anchor::topRight).Get<Image>();
    dial.fillMode = FillMode::Radial;
    // 0.625 of a turn is 225 degrees, clockwise from the top.
    dial.fillAmount = 0.625f;
    screen.Layer().Group(0.5f).Box(red).Size(100, 100).At(Anchor::bottomLeft);
    // The cell is 500 units high but its parent is cut to 100, so most of the red box has to be
    // clipped away.
    const Ui list = screen.ScrollGrid({200, 500});
    list.Parent().Size(200, 100);
    list.Box(red);

    const Bitmap picture = app.Capture();
    // The bar is 200 pixels wide and half full, so the fill ends at x = 100, between this point
    // and the next.
    EXPECT_TRUE(Is(picture.At(90, 15), green));
    EXPECT_TRUE(Is(picture.At(110, 15), Theme::Get().night));
    // The dial's centre is at (590, 50). This point is about 198 degrees round and filled; the
    // next is about 252 degrees round and past the end.
    EXPECT_TRUE(Is(picture.At(580, 80), green));
    EXPECT_TRUE(Is(picture.At(560, 60), Theme::Get().night));
    // A group at half strength lays red over blue, giving half of each.
    EXPECT_TRUE(Is(picture.At(20, 340), {0.5f, 0, 0.5f}));
    // The list is 50 pixels high around the middle, from 155 to 205, so row 200 shows the box and
    // row 210 the background.
    EXPECT_TRUE(Is(picture.At(320, 200), red));
    EXPECT_TRUE(Is(picture.At(320, 210), blue));
}

TEST_F(InterfacePixels, TextHasAnOutlineAndThinsAwayWithIt) {
    screen.Box(blue).Fill();
    Text& text = screen.Title("Loot").FontSize(300).Tint(red).Get<Text>();
    const Bitmap whole = app.Capture();
    EXPECT_GT(Count(whole, red), 5000);
    EXPECT_GT(Count(whole, Theme::Get().ink), 5000);

    // Thinning the face has to take the outline along; otherwise an ink shape would stay behind
    // without its letters.
    text.faceDilate = -1;
    const Bitmap thinned = app.Capture();
    EXPECT_LT(Count(thinned, red) + Count(thinned, Theme::Get().ink), 50);
}

TEST_F(InterfacePixels, WorldTextTurnsToACameraWhosePictureReachesAnImage) {
    Object& sign = Object::Create("Sign");
    sign.SetPosition({0, 0, 2});
    // Turned a quarter, the sign is edge-on to the camera and shows no red until it faces the
    // camera.
    sign.SetRotation(AngleAxis(90, Axis::up));
    auto& text = sign.Add<WorldText>();
    text.text = "Exit";
    text.fontSize = 1;
    text.color = red;

    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.targetTexture = RenderTexture::Temporary({256, 256});
    // 512 units are 256 pixels here, so the texture is shown at its own size.
    screen.Picture({512, 512}).Get<RawImage>().texture = camera.targetTexture;
    EXPECT_EQ(Count(app.Capture(), red), 0);
    text.facesCamera = true;
    EXPECT_GT(Count(app.Capture(), red), 1000);
}

/// Every widget and icon. IRONHOLD_GALLERY names a PNG file in which to keep the picture.
TEST(InterfaceGallery, TakesAHandfulOfDrawCalls) {
    ScreenApp app{{1920, 1080}};
    const Theme& theme = Theme::Get();
    const Ui screen = Ui::Screen(Object::Create("Gallery"));
    screen.Backdrop();

    const Ui dialog = screen.Child().Fill(0, 0, 760, 190).Dialog("Settings", 460);
    dialog.Parent().Alpha(0);
    dialog.Paragraph("Raiders guard the crates. Grab what you can and <b>get out alive</b>!");
    dialog.Toggle("Aim Assist", true);
    dialog.InputField("Colony name");
    dialog.Dropdown({"Low", "Medium", "High"});
    const Ui buttons = dialog.Row();
    buttons.PlainButton("Back", "back").Grow();
    buttons.Button("Raid", "gun").Grow();

    const Ui page = screen.Column().Fill(540, 16, 20, 200);
    const Ui tabs = page.Tabs();
    tabs.Tab("Loadout", "stash", true);
    tabs.Tab("Guns", "gun");
    // One tab is disabled so that its look is in the gallery as well.
    tabs.Tab("Armor", "armor").Get<Toggle>().interactable = false;
    tabs.Tab("Meds", "heal");
    const Ui list = page.Panel().Grow().Padding(20, 6).ScrollGrid({200, 190});
    for (const char* icon : {"rifle", "grenade", "armor", "heal", "gun"}) {
        const Ui card = list.Card();
        card.Icon(icon, 64);
        card.Heading(icon);
        card.Button("120", "WeaponResources").Height(52);
    }
    const Ui hud = page.Row();
    const Ui bars = hud.Column().Spacing(6);
    bars.Bar(theme.good).Get<Image>().fillAmount = 0.7f;
    bars.Bar(theme.info).Get<Image>().fillAmount = 0.3f;
    // One label mixes raised, enlarged and negatively spaced pieces with a sprite, so text and
    // icon markup are drawn together.
    bars.Plate()
        .Label("<voffset=0.2em><size=160%><sprite=\"ColonyResources\" index=0></voffset><size=100%>"
               "<space=-0.6em>+250 <size=80%>x <size=100%><b>3")
        .Outlined();
    hud.Burst(theme.accent, {190, 130}).Rotate(8).Title("Bang!").Tint(theme.danger);
    hud.TouchButton("fire", "<Gamepad>/buttonSouth", 110);
    hud.IconButton("reload", 80);
    hud.IconButton("stealth").Alpha(0.25f);

    const Ui icons = screen.Grid({56, 56}).Spacing(6).Fill(10, 530, 10, 0);
    for (const auto& [name, file] : Content::List("icons", ".svg"))
        icons.Box(theme.paper).Icon(name, 52);
    app.StepFrames();

    const Bitmap picture = app.Capture();
    EXPECT_GT(Count(picture, theme.accent), 10000);
    // The many widgets, icons and texts have to share calls; a widget that breaks the batches
    // shows up here.
    EXPECT_LE(Graphics::Statistics().drawCalls, 5);
    if (const char* file = std::getenv("IRONHOLD_GALLERY"))
        app.CaptureTo(file);
}

TEST_F(InterfacePixels, TheGamepadsFocusShowsAsAnInkRingThatATouchTakesAway) {
    const Theme& theme = Theme::Get();
    screen.Box(theme.paper).Fill();
    const Element& button = screen.Button("Go").Get<Element>();
    // The button's rectangle is read after a frame, when layout has placed it.
    app.StepFrames();
    const Rect rect = button.ScreenRect();
    // The row just above the button, clear of its own border and shadow.
    const auto ringInk = [&] {
        const Bitmap picture = app.Capture();
        int ink = 0;
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
            ink += Is(picture.At(x, static_cast<int>(rect.max.y) + 3), theme.ink) ? 1 : 0;
        return ink;
    };
    // Counted before any focus, so that ink already in this row is not taken for the ring.
    const int before = ringInk();

    Input::Inject(GamepadEvent{"dpadUp", {1, 0}});
    app.StepFrames();
    ASSERT_NE(UiSystem::Focused(), nullptr);
    // The ring has to add ink along more than nine tenths of the button's width, which a stray
    // mark or a corner could not do.
    EXPECT_GT(ringInk(), before + rect.Size().x * 0.9f);

    // The touch lands in a corner away from the button, so it is the change of input, not a press,
    // that removes the ring.
    Input::Inject(TouchEvent{0, PointerPhase::Down, {5, 5}});
    app.StepFrames();
    EXPECT_EQ(ringInk(), before);
}

} // namespace
} // namespace ironhold
