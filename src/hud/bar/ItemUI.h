#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace ironhold {

class Camera;
class Image;
class RawImage;
class RenderTexture;
class Text;
class Ui;

/// A disc with the picture of the next item of a kind and the number of further ones. It is unseen while there is none.
class ItemUI : public Component {
public:
    /// Takes over `disc`, which stays a button if it is one.
    static ItemUI& Build(const Ui& disc);

    Ref<Image> backgroundImage;
    Ref<RawImage> itemImage;
    Ref<Text> itemText;

    void Show(const std::string& prefabName, std::size_t count);
    void Clear();

private:
    Ref<Camera> itemCamera;
    std::shared_ptr<RenderTexture> itemRenderTexture;
    /// The item whose picture is shown or on its way, so that a change of the count alone keeps it.
    std::string shownPrefab;
    bool isButton = false;
};

} // namespace ironhold
