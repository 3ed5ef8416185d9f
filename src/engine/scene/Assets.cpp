#include "engine/scene/Assets.h"

namespace ironhold {

Assets::Assets() {
    App::On(Phase::Loads).Subscribe(this, &Assets::CompleteRequests);
}

void Assets::Create(std::string key, Placement placement, Callback<Object*> onCreated) {
    Enqueue([key = std::move(key), placement, onCreated = std::move(onCreated)] {
        if (onCreated && !placement.parent.IsStale())
            onCreated(CreateNow(key, placement));
    });
}

Object* Assets::CreateNow(std::string_view key, const Placement& placement) {
    const auto& templates = Catalogue::Get().templates;
    const auto entry = templates.find(key);
    if (entry == templates.end())
        return nullptr;
    const auto build = [&](Object& object) {
        object.templateKey = entry->first;
        object.name = key.substr(key.rfind('/') + 1);
        entry->second(object);
    };
    return &Instantiate(build, placement);
}

std::shared_ptr<void> Assets::Find(std::string_view key, std::type_index type) {
    auto& assets = Catalogue::Get().assets;
    const auto entry = assets.find(key);
    if (entry == assets.end() || entry->second.type != type)
        return nullptr;
    Catalogue::Asset& asset = entry->second;
    if (!asset.value)
        asset.value = asset.make();
    return asset.value;
}

void Assets::Enqueue(std::function<void()> request) {
    App::Static<Assets>().requests.push_back(std::move(request));
}

void Assets::CompleteRequests() {
    // What a callback asks for waits until the next frame.
    for (std::size_t count = requests.size(); count > 0; --count) {
        const std::function<void()> request = std::move(requests.front());
        requests.pop_front();
        request();
    }
}

} // namespace ironhold
