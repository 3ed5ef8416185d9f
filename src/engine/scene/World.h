#pragma once

#include "engine/base/App.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Object.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace ironhold {

/// A named group of root objects that are unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;
};

/// Builds and wires an object and its descendants. No hook runs until it has returned.
using Template = std::function<void(Object&)>;

/// Where a new object goes. Without a position or rotation, which are the world's, it keeps its template's local ones.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// For a root; a child takes its parent's.
    Partition partition = Partition::Default;
};

/// Builds a template and runs its create and enable hooks. Inside another template it becomes a part of that one.
Object& Instantiate(const Template& build, const Placement& placement = {});

/// Every object and scene of the current app.
class World : public Tracked {
public:
    World();
    static World& Get() { return App::Static<World>(); }

    // Finding skips inactive objects and goes in creation order. It walks the whole world: keep what it finds.

    template <class T>
    static T* Find() {
        for (const Object& object : Get().objects)
            if (T* match = object.IsActiveInHierarchy() ? object.Get<T>() : nullptr)
                return match;
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> matches;
        for (const Object& object : Get().objects)
            if (object.IsActiveInHierarchy())
                object.ForEach<T>([&](T& match) { matches.push_back(&match); });
        return matches;
    }

    static Object* FindByTag(std::string_view tag);
    static std::size_t ObjectCount() { return Get().objects.size(); }

    // Scenes. `SceneLoader` brings them in.

    /// Where new roots go. Before the first load it is an empty scene without a name.
    static Scene& ActiveScene() { return *Get().activeScene; }
    static Scene* FindScene(std::string_view name);
    /// Makes `object` a root of `scene`.
    static void MoveToScene(Object& object, Scene& scene);
    /// Makes `object` a root that no scene change destroys.
    static void KeepAcrossScenes(Object& object) { MoveToScene(object, Get().survivors); }
    /// Moves every object of `source` into `destination`, which becomes the active scene, and unloads `source`.
    static void MergeScenes(Scene& source, Scene& destination);
    /// True while a scene change, or the end of the app, destroys everything.
    static bool IsClearing() { return Get().clearing; }
    /// Raised once the new scene's create and enable hooks have run.
    static Event<const Scene&>& OnActiveSceneChanged() { return Get().onActiveSceneChanged; }

private:
    friend class Component;
    friend class Object;
    friend class SceneLoader;
    friend Object& Instantiate(const Template&, const Placement&);

    struct Doomed {
        Ref<Object> object;
        double time;
    };

    Object& NewObject(std::string_view name);
    /// Runs `build` with all hooks held back, and then, unless it is nested, those of the objects that it made.
    void Build(const std::function<void()>& build);
    void BuildScene(std::string_view name, bool replaceOthers, const std::function<void()>& build);
    void DestroyRoots(bool includeSurvivors);
    void DestroyDoomed();

    HookLists hookLists;
    std::list<Scene> scenes;
    Scene survivors{"Survivors"};
    Ref<Scene> activeScene;
    Ref<Scene> sceneBeingBuilt;
    Event<const Scene&> onActiveSceneChanged;

    std::list<Object> objects;   // In creation order.
    std::list<Object> graveyard; // Gone, and freed at the end of the frame.
    std::vector<Object*> underConstruction;
    int buildDepth = 0;
    std::uint64_t lastTreeStamp = 0;
    bool clearing = false;
    /// A scene was replaced this frame, and what it held goes back to the system once freed.
    bool replacedScene = false;

    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Object>> objectsToSweep; // They hold components that are gone.
};

} // namespace ironhold
