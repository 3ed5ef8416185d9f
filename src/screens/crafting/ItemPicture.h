#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace ironhold {

class Camera;
class RawImage;
class RenderTexture;
class Ui;

/// An item's photograph on a stage of beams, as tiles and cards show it.
class ItemPicture : public Component {
public:
    Ref<RawImage> itemImage;
    Ref<Camera> itemCamera;

    /// Takes the width of its column, and the height that is left over in it. A picture is twice as wide as
    /// it is high, so that of a compact item may be `zoom` times as wide as the stage: its sides are clear.
    static Ui Build(const Ui& parent, float minHeight, Color stage, float zoom = 1);

    /// `onModel` may dress and read the model before it is drawn. Without a model, `error` and the name are logged.
    void Show(const std::string& prefabName, std::string_view error, Callback<Object&> onModel);

private:
    std::shared_ptr<RenderTexture> itemRenderTexture;
};

} // namespace ironhold
