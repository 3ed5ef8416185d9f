#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace ironhold {

class Camera;
class RawImage;
class Ui;
struct PictureLook;

/// An item's photograph on a stage of beams.
class ItemPicture : public Component {
public:
    /// A tile's picture, which the armory's cards share, is the largest. A slot's is the cheapest, and does not fade
    /// in.
    enum class Use { Tile, Picker, Slot };

    Ref<RawImage> itemImage;
    Ref<Camera> itemCamera;

    /// Takes the width of its column, and the height that is left over in it.
    static Ui Build(const Ui& parent, const PictureLook& look, Use use);

    /// `onModel` may dress and read the model before it is drawn. Without a model, `error` and the name are logged.
    void Show(const std::string& prefabName, std::string_view error, Callback<Object&> onModel);
    /// Empties the stage, and drops a picture that is on its way.
    void Clear();

private:
    Use use = Use::Tile;
    Pixels size;
    std::string shownName;
    std::shared_ptr<RenderTexture> itemRenderTexture;
};

} // namespace ironhold
