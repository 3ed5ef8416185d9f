/*
 * Builds a page of captioned pictures offscreen and saves it as an image. The constructor prepares
 * a grid and a studio camera, each Add renders one picture and hangs it in the next cell, and Save
 * lays out the page and captures it. If the platform can't be opened, the error waits in
 * `platform` until Save returns it.
 */
#include "sheets/ContactSheet.h"

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "platform/Platform.h"

namespace ironhold {
namespace {

constexpr int captionHeight = 26;
constexpr float captionFontSize = 18;
constexpr int pictureSamples = 4;
constexpr float studioDistance = 10;
/// The room left round a subject.
constexpr float studioMargin = 1.06f;

// Three columns and four rows of 640 by 360 make 1920 by 1544, as each row is 26 higher for its
// caption.
Pixels PageSize(const SheetLayout& layout) {
    return (layout.cell + Pixels{0, captionHeight}) * Pixels{layout.columns, layout.rows};
}

} // namespace

ContactSheet::ContactSheet(const SheetLayout& layout)
    : app({.seed = 1}), cellSize(layout.cell), platform(Platform::Open({.size = PageSize(layout), .offscreen = true})) {
    if (platform)
        (*platform)->drawsEveryFrame = false;

    const Ui screen = Ui::Screen(Object::Create("Sheet"));
    screen.Get<Canvas>().referenceResolution = PageSize(layout);
    screen.Box(Theme::Get().paper).Fill();
    grid = screen.Grid(cellSize + Pixels{0, captionHeight}, layout.columns).Spacing(0).At(Anchor::topLeft);

    // The subject is in the middle of the depth range, 10 from the camera, which sees as far as
    // 20.
    studioCamera = Object::Create("Studio").Add<Camera>(
        CameraSettings{.orthographic = true, .farClip = 2 * studioDistance, .background = Background::Color});
    studioCamera->SetEnabled(false);
}

ContactSheet::~ContactSheet() = default;

void ContactSheet::Add(std::string_view caption, Camera& camera) {
    // Each cell needs a texture of its own, because the page isn't drawn until Save.
    const auto picture = std::make_shared<RenderTexture>(cellSize, pictureSamples);
    const auto usualTarget = std::exchange(camera.targetTexture, picture);
    camera.Render();
    camera.targetTexture = usualTarget;

    const Ui cell = Ui{*grid}.Child();
    cell.Picture(cellSize).At(Anchor::top).Get<RawImage>().texture = picture;
    cell.Label(caption)
        .FontSize(captionFontSize)
        .Size(static_cast<float>(cellSize.x), captionHeight)
        .At(Anchor::bottom);
}

void ContactSheet::Add(std::string_view caption, const Bounds& frame, Angles angles) {
    const Quat rotation = FromEuler({angles.above, 180 + angles.around, 0});
    // The size of the frame as the camera sees it. If that is 4 wide and 1 high in a cell of 440
    // by 170, the width decides: it needs a height of 1.55, and half of that with the margin is
    // 0.82.
    const Vec3 seen = frame.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Size();
    const Vec2 cell = cellSize;
    studioCamera->orthographicSize = std::max(seen.y, seen.x * cell.y / cell.x) / 2 * studioMargin;
    studioCamera->GetObject().SetLocal({frame.Center() - rotation * Axis::forward * studioDistance, rotation});
    Add(caption, *studioCamera);
}

Status ContactSheet::Save(const std::filesystem::path& file) {
    if (!platform)
        return Failure{platform.Error()};
    app.Step(0); // Lays the page out.
    return (*platform)->CaptureTo(file);
}

} // namespace ironhold
