#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace ironhold {

/// Everything that the current app can make by name: scenes, templates and data assets. A key means nothing outside
/// it, so one that comes from a save or a peer can do no harm. Adding a key again replaces its entry.
class Catalogue {
public:
    static Catalogue& Get() { return App::Static<Catalogue>(); }

    /// `build` makes the scene's roots with `Object::Create`; no hook runs until it has returned.
    void AddScene(std::string name, std::function<void()> build) { scenes[std::move(name)] = std::move(build); }

    void AddTemplate(std::string key, Template build) { templates[std::move(key)] = std::move(build); }

    /// `make` is called on first use, and the app then keeps what it returned.
    template <class T>
    void AddAsset(std::string key, std::function<std::shared_ptr<T>()> make) {
        const auto erased = [make = std::move(make)] {
            return std::const_pointer_cast<std::remove_const_t<T>>(make());
        };
        assets.insert_or_assign(std::move(key), Asset{typeid(T), erased});
    }

    bool HasScene(std::string_view name) const { return scenes.contains(name); }
    bool HasTemplate(std::string_view key) const { return templates.contains(key); }

private:
    friend class Assets;
    friend class SceneLoader;

    struct Asset {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> value;
    };

    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, Asset, std::less<>> assets;
};

} // namespace ironhold
