#pragma once

#include "engine/scene/Catalogue.h"

#include <deque>

namespace ironhold {

/// Makes what the catalogue holds. An asynchronous request never completes inside the call that makes it; requests
/// complete in order, and one whose callback has lost its owner, or whose parent has gone, is dropped.
class Assets : public Tracked {
public:
    Assets();

    /// Instantiates a template and, in the same step, calls back with it, or with null for an unknown key.
    static void Create(std::string key, Placement placement, Callback<Object*> onCreated);
    /// The same at once, for templates that hold others and for the engine.
    static Object* CreateNow(std::string_view key, const Placement& placement = {});

    /// Calls back with a data asset, or with null when `key` is unknown or names another type.
    template <class T>
    static void Load(std::string key, Callback<std::shared_ptr<T>> onLoaded) {
        Enqueue([key = std::move(key), onLoaded = std::move(onLoaded)] {
            if (onLoaded)
                onLoaded(Find<T>(key));
        });
    }
    /// The same at once, for wiring a template.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view key) {
        return std::static_pointer_cast<T>(Find(key, typeid(T)));
    }

private:
    static std::shared_ptr<void> Find(std::string_view key, std::type_index type);
    static void Enqueue(std::function<void()> request);
    void CompleteRequests();

    std::deque<std::function<void()>> requests;
};

} // namespace ironhold
