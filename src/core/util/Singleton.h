#pragma once

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <string>
#include <typeinfo>

namespace ironhold {

/// A type's full name, as it is written in the source.
std::string TypeName(const std::type_info& type);

/// The base of a manager, of which an app has one at a time. A subclass that overrides `OnCreate` calls this one first.
template <class T>
class Singleton : public Component {
public:
    /// The registered manager, or else the first active one. Logs an error and returns null when there is none.
    static T* Instance() {
        Ref<T>& instance = App::Static<Registration>().instance;
        if (!instance)
            instance = World::Find<T>();
        if (!instance)
            Log::Error("Missing singleton object For: {}", TypeName(typeid(T)));
        return instance.Get();
    }

    /// For callers that can do without: null, and no error, when none is registered.
    static T* Registered() { return App::Static<Registration>().instance.Get(); }

    /// A second manager of the kind destroys its own object.
    void OnCreate() override {
        Ref<T>& instance = App::Static<Registration>().instance;
        if (instance && instance.Get() != this)
            GetObject().Destroy();
        else
            instance = static_cast<T*>(this);
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

} // namespace ironhold
