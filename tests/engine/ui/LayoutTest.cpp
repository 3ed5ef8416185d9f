/*
 * Lays out trees of elements and compares their rectangles, in pixels with y pointing up, with
 * values worked out by hand. Tests mostly ask for a rectangle straight after a change, without
 * stepping a frame, so the query itself has to bring the layout up to date. The last test instead
 * counts how often the canvas lays out and paints, to check that unchanged work is not repeated.
 */
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Ui.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

Rect RectOf(Ui ui) {
    return ui.Get<Element>().ScreenRect();
}

// Compares both corners with a tolerance of 0.01, as scaling and rotation leave rounding errors.
auto Covers(Vec2 min, Vec2 max) {
    return testing::AllOf(testing::Field(&Rect::min, IsWithin(0.01f, min)),
                          testing::Field(&Rect::max, IsWithin(0.01f, max)));
}

struct UiLayout : testing::Test {
    TestApp app;
    Ui screen = Ui::Screen(Object::Create("Screen"));
};

TEST_F(UiLayout, AnchorsFollowTheDisplayAndTheReferenceAlwaysFits) {
    const Ui corner = screen.Child().Size(100, 50).At(Anchor::topRight, {-10, -20});
    const Ui page = screen.Child().Fill(10, 20, 30, 40);
    EXPECT_THAT(RectOf(corner), Covers({1170, 650}, {1270, 700}));
    // The margins are left, top, right and bottom: 1280 - 30 = 1250 and 720 - 20 = 700.
    EXPECT_THAT(RectOf(page), Covers({10, 40}, {1250, 700}));

    Display::SetSize({640, 480});
    // The smaller ratio sets the scale: 640 / 1280 = 0.5 against 480 / 720. The height then has
    // 480 / 0.5 = 960 units, more than the reference and never less.
    EXPECT_THAT(screen.Get<Element>().LaidOutSize(), IsNear(Vec2{1280, 960}));
    EXPECT_THAT(RectOf(corner), Covers({585, 445}, {635, 470}));
    Display::SetSize({3360, 1440});
    EXPECT_THAT(screen.Get<Element>().LaidOutSize(), IsNear(Vec2{1680, 720}));
}

TEST_F(UiLayout, ScreenPositionsHoldUnderScaleAndRotationEvenWhileInactive) {
    Display::SetSize({2560, 1440});
    const Ui parent = screen.Child().Size(200, 200).Scale(2).Rotate(90).Hidden();
    Element& element = parent.Child().Size(40, 20).Offset({10, 0}).Get<Element>();
    // The offset of 10 is doubled by the parent and again by the display, to 40 pixels, and the
    // rotation turns it upwards: 720 + 40 = 760.
    EXPECT_THAT(element.ScreenPosition(), IsNear(Vec2{1280, 760}));

    element.SetScreenPosition({100, 300});
    // 40 by 20 units become 160 by 80 pixels, and the rotation swaps them to 80 by 160 around
    // (100, 300).
    EXPECT_THAT(element.ScreenRect(), Covers({60, 220}, {140, 380}));
    EXPECT_THAT(element.ScreenToLocal({100, 320}), IsNear(Vec2{5, 0}));

    element.SetScreenPosition({-500, 1440});
    element.KeepOnScreen(5);
    // The margin of 5 is in units, so it takes 10 pixels here.
    EXPECT_THAT(element.ScreenRect(), Covers({10, 1270}, {90, 1430}));
}

TEST_F(UiLayout, RowsShareSpareRoomAndColumnsFitTheirActiveChildren) {
    const Ui column = screen.Column().At(Anchor::bottomLeft).Width(420).Padding(10, 5).Spacing(10);
    const Ui row = column.Row().Spacing(0);
    const Ui fixed = row.Child().Size(100, 40);
    const Ui one = row.Child().Grow();
    const Ui two = row.Child().Grow(2).Height(20);
    const Ui last = column.Child().Size(50, 30);
    // Anchored on its own, it stays out of the column's flow and adds nothing to its height.
    column.Child().Size(500, 500).At(Anchor::top);

    // The height is 5 + 40 + 10 + 30 + 5 = 90. In the row, 420 - 20 - 100 leaves 300 to share by 1
    // to 2, so 100 and 200.
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {420, 90}));
    EXPECT_THAT(RectOf(fixed), Covers({10, 45}, {110, 85}));
    EXPECT_THAT(RectOf(one), Covers({110, 45}, {210, 85}));
    EXPECT_THAT(RectOf(two), Covers({210, 55}, {410, 75}));
    EXPECT_THAT(RectOf(last), Covers({185, 5}, {235, 35}));

    last.Hidden();
    // The hidden child takes the spacing with it: 5 + 40 + 5 = 50.
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {420, 50}));
}

TEST_F(UiLayout, EveryChangeToTheTreeShowsInTheNextQuery) {
    const Ui column = screen.Column().At(Anchor::bottomLeft).Width(100).Spacing(0);
    const Ui other = screen.Column().At(Anchor::bottomRight).Width(100);
    const Ui first = column.Child().Size(100, 50);
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 50}));

    const Ui added = column.Child().Size(100, 30);
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 80}));
    added.GetObject().SetActive(false);
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 50}));
    // Asked while inactive, it is laid out as if it were active; the column is not, for what is drawn.
    EXPECT_THAT(RectOf(added), Covers({0, 0}, {100, 30}));
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 50}));

    Object& loose = Object::Create("Loose");
    Ui{loose}.Size(100, 20);
    loose.SetParent(&column.GetObject());
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 70}));
    loose.DestroyNow();

    added.GetObject().SetActive(true);
    added.GetObject().SetParent(&other.GetObject());
    EXPECT_THAT(RectOf(column), Covers({0, 0}, {100, 50}));
    EXPECT_THAT(RectOf(other), Covers({1180, 0}, {1280, 30}));

    // Removes just the element and leaves its object in the tree, yet the column must no longer
    // count it.
    first.Get<Element>().RemoveNow();
    EXPECT_THAT(RectOf(column).Size().y, 0);
    added.GetObject().DestroyNow();
    EXPECT_THAT(RectOf(other).Size().y, 0);
}

TEST_F(UiLayout, TemplatesCreatedLaterFlowIntoAGrid) {
    Catalogue::Get().AddTemplate("Tile", [](Object& root) { Ui{root}.AsCard(); });
    const Ui grid = screen.Grid({100, 50}).Spacing(10).Width(320).At(Anchor::topLeft);
    Ref<Object> last;
    for (int i = 0; i < 4; ++i)
        Assets::Create("Tile", {.parent = grid}, {&app.owner, [&](Object* tile) { last = tile; }});
    app.StepFrames(2);

    // Three cells and two gaps fill the width: 3 * 100 + 2 * 10 = 320. The fourth tile starts the
    // second row, 50 + 10 below the top, so it spans 610 to 660.
    EXPECT_THAT(RectOf(Ui{*last}), Covers({0, 610}, {100, 660}));
    EXPECT_THAT(RectOf(grid), Covers({0, 610}, {320, 720}));
}

TEST_F(UiLayout, AParagraphMakesItsColumnAsTallAsItsLines) {
    // Wide enough for the text to fit on one line, which gives the height to compare with.
    const Ui column = screen.Column().Width(2000);
    column.Paragraph("Raiders guard the crates, so keep to cover and reload before you need to.");
    const float oneLine = RectOf(column).Size().y;
    EXPECT_NEAR(RectOf(column.Width(320)).Size().y, 3 * oneLine, 0.01f);
}

TEST_F(UiLayout, OnlyWhatChangedIsDoneAgain) {
    const Ui dialog = screen.Dialog("Paused");
    Text& text = dialog.Label("Day 3").Get<Text>();
    const Canvas& canvas = screen.Get<Canvas>();
    // Steps a frame, draws the overlay and returns how many layouts and paints that took. The
    // single batch is expected even when nothing was painted anew.
    const auto work = [&] {
        const std::pair before{canvas.LayoutCount(), canvas.PaintCount()};
        app.StepFrames();
        DrawList overlay;
        Graphics::OnDrawOverlay().Raise(overlay);
        EXPECT_EQ(overlay.Batches().size(), 1u);
        return std::pair{canvas.LayoutCount() - before.first, canvas.PaintCount() - before.second};
    };

    EXPECT_EQ(work(), std::pair(1, 1));
    EXPECT_EQ(work(), std::pair(0, 0));
    text.color.a = 0.5f;
    // A colour does not affect any size, so painting is enough.
    EXPECT_EQ(work(), std::pair(0, 1));
    // Moving and scaling the dialog leaves the sizes within it alone, so this needs no layout
    // either.
    dialog.Offset({5, 5}).Scale(2);
    EXPECT_EQ(work(), std::pair(0, 1));
    // Other text may have another size, so here the layout is due as well.
    text.text = "Day 4";
    EXPECT_EQ(work(), std::pair(1, 1));
}

} // namespace
} // namespace ironhold
