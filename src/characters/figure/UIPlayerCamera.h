#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace ironhold {

class Camera;
class Catalogue;
class RawImage;
class UIPlayer;

/// Films one `UIPlayer` for a screen. It stands on a root of its own, far from the world and from the other cameras.
class UIPlayerCamera : public Component {
public:
    static constexpr const char* templateKey = "Prefabs/UIPlayerCamera";

    Ref<Camera> camera;
    /// Empty until the figure has been created.
    Ref<UIPlayer> uiPlayer;

    /// Replaces the figure, also one that is still on its way. Once the new one stands, it fades into `image` and
    /// `onReady` runs.
    void Show(std::string skin, RawImage& image, Callback<> onReady = {});

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Clear();

    Ref<RawImage> shownIn;
    int order = 0;
};

/// The figure and its camera.
void RegisterFigure(Catalogue& catalogue);

} // namespace ironhold
