#pragma once

#include "engine/base/App.h"

#include <memory>

namespace ironhold {

/// The base of a service interface `T`. An app has one provider of each: the local one, which `T::MakeLocal` makes on
/// first use, unless another was installed. Providers never answer inside the call that asks.
template <class T>
class Service : public Tracked {
public:
    static T& Get() {
        std::unique_ptr<T>& provider = App::Static<Slot>().provider;
        if (!provider)
            provider = T::MakeLocal();
        return *provider;
    }

    /// Replaces the provider, and with it every subscription to its events.
    template <std::derived_from<T> Provider, class... Args>
    static Provider& Install(Args&&... args) {
        App::Static<Slot>().provider = std::make_unique<Provider>(std::forward<Args>(args)...);
        return static_cast<Provider&>(Get());
    }

private:
    struct Slot {
        std::unique_ptr<T> provider;
    };
};

} // namespace ironhold
