/*
 * Plays a banner as overlapping tweens on one text: a swell over the whole time, and a fade in
 * whose completion starts the thinning and the fade out.
 */
#include "hud/widgets/BannerText.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "hud/PlayerUIManager.h"

namespace ironhold {
namespace {

constexpr float bannerTime = 4;
constexpr float fadeTime = 1;
constexpr float thinningTime = 2;

// Runs one second in, so its delays count from there. Thinning waits 4 - 1 - 2 = 1 and spans
// seconds 2 to 4; the fade out waits 4 - 2 = 2 and spans seconds 3 to 4.
void ThinAway(Text& text) {
    Tween::Value(text, 0, -1, thinningTime, [&text](float dilate) { text.faceDilate = dilate; })
        .With(Ease::InOutSine)
        .After(bannerTime - fadeTime - thinningTime);
    PlayerUIManager::FadeText(text, 0, fadeTime, Ease::OutQuad, {}, bannerTime - 2 * fadeTime);
}

} // namespace

void TweenText(Text& text, float scale) {
    Object& object = text.GetObject();
    Tween::Cancel(object);
    text.faceDilate = 0;
    object.SetLocalScale(Vec3{1});
    Tween::Scale(object, Vec3{scale}, bannerTime);
    PlayerUIManager::FadeText(text, 1, fadeTime, Ease::Linear, {&text, [&text] { ThinAway(text); }});
}

} // namespace ironhold
