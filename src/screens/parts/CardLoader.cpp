/*
 * Requests cards by template key and ties each request to `requests`, so that replacing this one
 * object drops all that are pending.
 */
#include "screens/parts/CardLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"
#include "screens/parts/PopUp.h"

namespace ironhold {

void CardLoader::Add(Object& list, std::string key, std::string error, std::function<void(Object&)> onCard) {
    const auto onCreated = [error = std::move(error), onCard = std::move(onCard)](Object* card) {
        if (!card)
            return Log::Error("{}", error);
        PopUp::Play(*card);
        onCard(*card);
    };
    Assets::Create(std::move(key), {.parent = list}, {&*requests, onCreated});
}

void CardLoader::Clear(Object& list) {
    // Comes before the children go: it cuts off the cards still on their way, which would
    // otherwise land in a list that has been emptied or filled anew.
    requests.emplace();
    for (Object* card : list.Children())
        card->Destroy();
}

} // namespace ironhold
