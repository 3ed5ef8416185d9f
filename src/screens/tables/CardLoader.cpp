/*
 * Creates cards under a list and pops each in; a card that fails to load is only logged.
 */
#include "screens/tables/CardLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Tween.h"

namespace ironhold {
namespace {

constexpr float popScale = 0.85f;
constexpr float popSeconds = 0.2f;

} // namespace

void CardLoader::Add(Object& list, std::string key, std::string error, std::function<void(Object&)> onCard) {
    const auto onCreated = [error = std::move(error), onCard = std::move(onCard)](Object* card) {
        if (!card)
            return Log::Error("{}", error);
        // The card grows from 0.85 to full size while onCard is already filling it in.
        card->SetLocalScale(Vec3{popScale});
        Tween::Scale(*card, Vec3{1}, popSeconds).With(Ease::OutQuad);
        onCard(*card);
    };
    Assets::Create(std::move(key), {.parent = list}, {&*requests, onCreated});
}

void CardLoader::Clear(Object& list) {
    // Add binds its callbacks to the object held here, so it is replaced before the list is
    // emptied.
    requests.emplace();
    for (Object* card : list.Children())
        card->Destroy();
}

} // namespace ironhold
