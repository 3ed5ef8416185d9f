/*
 * Queues requests to create objects and runs them in the app's load phase, so that a callback
 * never runs inside the Create call that asked for it. Requests gather in one shared instance and
 * run in order. Find stands apart: it answers at once and makes an asset on first use.
 */
#include "engine/scene/Assets.h"

namespace ironhold {

Assets::Assets() {
    App::On(Phase::Loads).Subscribe(this, &Assets::CompleteRequests);
}

void Assets::Create(std::string_view key, Placement placement, Callback<Object*> onCreated) {
    // The parent is checked when the request runs, as it may be gone by then; the callback is then
    // not called.
    const auto request = [placement, onCreated = std::move(onCreated)](std::string_view known) {
        if (onCreated && !placement.parent.IsStale())
            onCreated(CreateNow(known, placement));
    };
    // A known key is held as the catalogue's own, which lasts as long as the app, so that the request copies no text.
    const auto& templates = Catalogue::Get().templates;
    if (const auto entry = templates.find(key); entry != templates.end())
        return Enqueue([request, known = std::string_view{entry->first}] { request(known); });
    Enqueue([request, unknown = std::string{key}] { request(unknown); });
}

Object* Assets::CreateNow(std::string_view key, const Placement& placement) {
    const auto& templates = Catalogue::Get().templates;
    const auto entry = templates.find(key);
    if (entry == templates.end())
        return nullptr;
    const auto build = [&](Object& object) {
        object.templateKey = entry->first;
        // "a/b" gives "b". Without a slash, `npos + 1` wraps to 0 and keeps the whole key.
        object.name = key.substr(key.rfind('/') + 1);
        entry->second(object);
    };
    return &Instantiate(build, placement);
}

std::shared_ptr<void> Assets::Find(std::string_view key, std::type_index type) {
    auto& assets = Catalogue::Get().assets;
    const auto entry = assets.find(key);
    // A wrong type counts as not found, because the returned pointer no longer carries one.
    if (entry == assets.end() || entry->second.type != type)
        return nullptr;
    Catalogue::Asset& asset = entry->second;
    if (!asset.value)
        asset.value = asset.make();
    return asset.value;
}

void Assets::Enqueue(SmallFunction<void()> request) {
    App::Static<Assets>().requests.push_back(std::move(request));
}

void Assets::CompleteRequests() {
    // What a callback asks for waits until the next frame.
    due.swap(requests);
    for (const SmallFunction<void()>& request : due)
        request();
    due.clear();
}

} // namespace ironhold
