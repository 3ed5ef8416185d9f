#pragma once

#include "engine/base/SmallFunction.h"
#include "engine/scene/Catalogue.h"

#include <vector>

namespace ironhold {

/// Makes what the catalogue holds. An asynchronous request never completes inside the call that makes it; requests
/// complete in order, and one whose callback has lost its owner, or whose parent has gone, is dropped.
class Assets : public Tracked {
public:
    Assets();

    /// Instantiates a template and, in the same step, calls back with it, or with null for an unknown key.
    static void Create(std::string_view key, Placement placement, Callback<Object*> onCreated);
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
    static void Enqueue(SmallFunction<void()> request);
    void CompleteRequests();

    /// Those of this frame are run from `due`, so that both lists keep their memory and what they ask for waits.
    std::vector<SmallFunction<void()>> requests;
    std::vector<SmallFunction<void()>> due;
};

} // namespace ironhold
