#include "platform/gl/GlDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Recycled.h"
#include "engine/render/Display.h"
#include "platform/gl/ViewUniforms.h"
#include "platform/window/ImageFiles.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <chrono>

namespace ironhold {
namespace {

constexpr int maxIdleWorkspaceFrames = 120;
/// While a window is being resized, every frame has a new size.
constexpr std::size_t maxWorkspaces = 6;

/// Adds the time for which it lives to a total.
class Stopwatch {
public:
    explicit Stopwatch(double& seconds) : seconds(seconds) {}
    ~Stopwatch() { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    double& seconds;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A shader that a batch's fills do not use would still cost every pixel its texture reads, since the software
/// renderer shades both ways of a branch. Pictures cost little and come with every program, so that four programs
/// serve every batch: each linked costs about a megabyte of the software renderer's memory.
Features FillsOf(const DrawList::Batch& batch) {
    const auto uses = [&](Fill fill) { return (batch.fills >> static_cast<unsigned>(fill) & 1) != 0; };
    return Feature::pictures | Feature::If(uses(Fill::Glyph), Feature::glyphs) |
           Feature::If(uses(Fill::Disc), Feature::discs);
}

} // namespace

GlDevice::GlDevice() {
    glFrontFace(GL_CW); // Space is left-handed.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), nullptr, GL_STREAM_DRAW);
}

void GlDevice::Draw(const RenderView& view) {
    const Stopwatch stopwatch{statistics.deviceSeconds};
    const auto& texture = view.camera.targetTexture;
    const GlTarget& destination = texture ? textures.ForDrawing(texture) : Screen();
    // Drawing at twice the size smooths the ink lines too, which multisampling would not.
    const Pixels size = view.size * (texture && texture->Samples() > 1 ? 2 : 1);
    Workspace& workspace = WorkspaceFor(size);

    const ViewUniforms uniforms = ViewUniforms::From(view, size);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);

    DrawShadows(view);
    // Under a cover one pixel is enough to have every program, mesh and target ready for the frame that shows.
    covering = view.covered;
    Unclip();
    DrawSolids(view, workspace.scene);

    const bool direct =
        !texture && size == destination.size && !HasEffects(view) && view.camera.background != Background::Keep;
    if (!direct && !workspace.inked.framebuffer)
        workspace.inked = GlTarget::Create(size, GlTarget::Kind::ColorAndDepth);
    (direct ? destination : workspace.inked).Bind();
    DrawInk(view, workspace.scene);
    DrawTranslucents(view);
    DrawShapes(view.shapes, view.viewProjection, Feature::hiddenByScene);
    DrawShapes(view.shapesOnTop, view.viewProjection, 0);
    if (!direct)
        DrawEffects(view, workspace, destination);
    covering = false;
    Unclip();
}

void GlDevice::ClearScreen(Color color) {
    Screen().Bind();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::DrawOverlay(const DrawList& list) {
    const Stopwatch stopwatch{statistics.deviceSeconds};
    Screen().Bind();
    const Vec2 size{screen.size};
    DrawShapes(list, glm::ortho(0.0f, size.x, 0.0f, size.y), 0);
}

FrameStatistics GlDevice::FinishFrame() {
    textures.Sweep();
    meshes.Sweep();
    // One that a new size has replaced, as when the resolution changes, would otherwise stay for many frames beside
    // its successor; it goes once a frame has passed without it.
    workspaces.remove_if([](Workspace& workspace) {
        return (workspace.replaced && workspace.idleFrames > 0) || ++workspace.idleFrames > maxIdleWorkspaceFrames;
    });
    return std::exchange(statistics, {});
}

void GlDevice::ReleaseUnused() {
    meshes.ReleaseUnused();
    workspaces.remove_if([](const Workspace& workspace) { return workspace.idleFrames > 1; });
    ReleaseFreedMemory();
}

Result<Bitmap> GlDevice::Rasterise(const std::filesystem::path& file, int pixels) {
    return ImageFiles::ReadSvg(file, pixels);
}

Bitmap GlDevice::ReadScreen() {
    Screen().Bind();
    Bitmap bitmap{screen.size, std::vector<Color32>(static_cast<std::size_t>(screen.size.x * screen.size.y))};
    glReadPixels(0, 0, screen.size.x, screen.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::Error("OpenGL reports error {:#x}", error);

    const auto row = [&](int y) { return bitmap.pixels.begin() + y * screen.size.x; };
    for (int y = 0; y < screen.size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(screen.size.y - 1 - y));
    for (Color32& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

const GlTarget& GlDevice::Screen() {
    screen.size = Display::Size();
    return screen;
}

GlDevice::Workspace& GlDevice::WorkspaceFor(Pixels size) {
    const auto found = std::ranges::find(workspaces, size, [](const Workspace& each) { return each.scene.size; });
    if (found != workspaces.end()) {
        workspaces.splice(workspaces.begin(), workspaces, found);
    } else {
        for (Workspace& other : workspaces)
            other.replaced = other.idleFrames > 0;
        workspaces.push_front({GlTarget::Create(size, GlTarget::Kind::ColorAndDepth)});
    }
    if (workspaces.size() > maxWorkspaces)
        workspaces.pop_back();
    workspaces.front().idleFrames = 0;
    workspaces.front().replaced = false;
    return workspaces.front();
}

void GlDevice::DrawShapes(const DrawList& list, const Mat4& transform, Features features) {
    if (list.IsEmpty())
        return;
    shapes.Fill(list);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.indexCount == 0)
            continue;
        BindTexture(TextureUnit::Source, textures.ForSampling(batch.picture));
        BindTexture(TextureUnit::Glyphs, textures.ForSampling(batch.glyphs));
        const GlProgram& program = programs.Use(ShaderFile::Shape, features | FillsOf(batch));
        glUniformMatrix4fv(program.transform, 1, GL_FALSE, &transform[0][0]);
        if (batch.clip) {
            const Pixels corner{glm::round(batch.clip->min)};
            const Pixels extent = glm::max(Pixels{glm::round(batch.clip->max)} - corner, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(corner.x, corner.y, extent.x, extent.y);
        }
        DrawTriangles(batch.firstIndex, batch.indexCount);
        if (batch.clip)
            Unclip();
    }
    glDisable(GL_BLEND);
}

void GlDevice::Unclip() {
    if (!covering) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
}

void GlDevice::CoverTarget() {
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
    ++statistics.triangles;
}

void GlDevice::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indexCount / 3);
}

} // namespace ironhold
