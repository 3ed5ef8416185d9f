/*
 * Shows what was taken as a picture of a text on a single particle. `AddTo` builds the emitter, a
 * camera and a text sheet in front of it; `ShowLootText` renders the sheet once into a temporary
 * texture, gives that to the particle's material and emits. A routine lets the texture go
 * afterwards. Without a graphics device none of these parts exist, and showing a text does
 * nothing.
 */
#include "raid/loot/LootText.h"

#include "core/rendering/RenderItemUITexture.h"
#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/WorldText.h"

namespace ironhold {
namespace {

// The same 2 to 1 shape as the camera's picture, at 96 pixels to a unit, so the letters are not
// stretched.
constexpr Pixels textureSize{384, 192};
constexpr int textureSamples = 2;
constexpr Seconds lootRenderTextureLifeTime{1.6f};

/// In the camera's picture, which is 4 by 2.
constexpr Vec2 textArea{3.8f, 1.9f};
constexpr float fontSize = 0.95f;
constexpr float inkWidth = 0.11f;
constexpr Color textColor = Color::Hex(0xFFE14D);

} // namespace

LootText& LootText::AddTo(Object& container, float height) {
    LootText& self = container.Add<LootText>();
    // The text is drawn by a camera of its own and only ever shown: a server makes neither, for any container.
    if (!Graphics::Device())
        return self;
    Object& emitter = container.CreateChild("LootText");
    emitter.SetLocal({Axis::up * height, LookRotation(Axis::up, Axis::forward)});
    self.lootTextParticles = emitter.Add<ParticleSystem>("lootText");
    self.lootCamera = RenderItemUITexture::AddCamera(container);

    Object& sheet = self.lootCamera->GetObject().CreateChild("Text");
    sheet.SetLayer(LayerMasks::weaponTextureLayer);
    sheet.SetLocalPosition(Axis::forward);
    WorldText& text = sheet.Add<WorldText>();
    text.size = textArea;
    text.fontSize = fontSize;
    text.outline = inkWidth;
    text.color = textColor;
    text.wrap = true;
    // Enabled only during the render in `ShowLootText`, so no other render picks the sheet up.
    text.SetEnabled(false);
    self.lootText = text;
    return self;
}

void LootText::ShowLootText(std::string text) {
    if (!lootText)
        return;
    lootText->text = std::move(text);
    if (!Graphics::Device())
        return;
    lootCamera->targetTexture = RenderTexture::Temporary(textureSize, textureSamples);
    lootText->SetEnabled(true);
    lootCamera->Render();
    lootText->SetEnabled(false);

    // The exchange also leaves the camera without a target, so resetting the material's texture
    // later drops the last reference held here.
    lootTextParticles->GetMaterial().mainTexture = std::exchange(lootCamera->targetTexture, nullptr);
    lootTextParticles->Emit(1);
    // The last text's release must not take this one's texture.
    StopAllRoutines();
    // For a text shown 1 second after another, the old routine would have dropped the new texture
    // after 0.6 seconds instead of 1.6.
    StartRoutine(ReleaseRenderTexture());
}

Routine LootText::ReleaseRenderTexture() {
    co_await lootRenderTextureLifeTime;
    lootTextParticles->GetMaterial().mainTexture.reset();
}

} // namespace ironhold
