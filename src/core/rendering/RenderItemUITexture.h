#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <string>

namespace ironhold {

class Camera;
class Object;
class RawImage;
class RenderTexture;

/// Photographs items for the interface:
///
///     itemCamera = RenderItemUITexture::AddCamera(panel);
///     ...
///     RenderItemUITexture::RenderItem("AK47", *itemCamera, texture, *image,
///                                     {this, [=](Object& model) { model.Get<Gun>()->SetGunData(gunData); }});
namespace RenderItemUITexture {

/// A picture camera on a new child of `parent`, which may be inactive or scaled. It draws only when asked, on a
/// transparent background, and can serve any number of pictures at once.
Camera& AddCamera(Object& parent);

/// Loads the item's picture model and hands it to `onModel`. A frame later it is drawn to fill `itemRenderTexture`,
/// `itemImage` shows that, and `onDone` runs. A picture that is still on its way to the same image is dropped, and so
/// is this one when the camera or the image goes; a dropped picture calls back no more.
void RenderItem(const std::string& prefabName, Camera& itemCamera, std::shared_ptr<RenderTexture> itemRenderTexture,
                RawImage& itemImage, Callback<Object&> onModel = {}, Callback<> onDone = {}, bool fadeIn = false);

/// Drops the picture that is on its way to `itemImage`, if there is one.
void Cancel(RawImage& itemImage);

} // namespace RenderItemUITexture
} // namespace ironhold
