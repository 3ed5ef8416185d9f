#pragma once

#include "engine/base/App.h"
#include "engine/base/Result.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <filesystem>

namespace ironhold {

class Camera;
class Platform;

struct SheetLayout {
    int columns = 1;
    int rows = 1;
    Pixels cell{320, 320};
};

/// Where a studio picture is taken from, in degrees.
struct Angles {
    /// 0 looks at the subject's front, and 90 at its right side.
    float around = 0;
    float above = 0;
};

/// A page of captioned pictures. It brings an app of its own, which is current while it lives: build the subjects in
/// that, and take their pictures one after another.
class ContactSheet {
public:
    explicit ContactSheet(const SheetLayout& layout);
    ~ContactSheet();

    App& GetApp() { return app; }

    /// Fills the next cell with what `camera` sees now.
    void Add(std::string_view caption, Camera& camera);
    /// Fills the next cell with whatever is active, in studio light, seen so that all of `frame` shows.
    void Add(std::string_view caption, const Bounds& frame, Angles angles);

    Status Save(const std::filesystem::path& file);

private:
    App app;
    Pixels cellSize;
    Result<std::unique_ptr<Platform>> platform;
    Ref<Object> grid;
    Ref<Camera> studioCamera;
};

} // namespace ironhold
