// What becomes of a body.

#include "ai/AIHuman.h"

#include "engine/net/NetworkServer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {
namespace {

constexpr Seconds lyingTime{20};
constexpr float fadeSeconds = 4;
/// From the start of the fade, so that the body is removed 32 seconds after death.
constexpr Seconds removalDelay{12};

void FadeOut(const Object& body, Shader fading) {
    for (MeshRenderer* renderer : body.GetAllInChildren<MeshRenderer>()) {
        renderer->GetMaterial().shader = fading;
        const auto setOpacity = [renderer](float opacity) { renderer->GetMaterial().SetFloat("_Opacity", opacity); };
        Tween::Value(*renderer, 1, 0, fadeSeconds, setOpacity).With(Ease::InOutSine);
    }
}

} // namespace

Routine AIHuman::Despawn() {
    const Shader fading = FindShader("Comic/Fade Transparency");
    co_await lyingTime;
    // A server's copy is never seen, and would hold a material and a tween for every renderer of every body.
    if (Graphics::Device())
        FadeOut(GetObject(), fading);
    co_await removalDelay;
    if (auto* manager = NetworkManager::CurrentAs<NetworkMatchManager>())
        manager->OnAIHumanDeath(*Identity());
    NetworkServer::Destroy(GetObject());
}

} // namespace ironhold
