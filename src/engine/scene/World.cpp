/*
 * Creates, groups and destroys the app's objects. Objects made during a build are collected, and
 * only when the outermost build returns are they released and their activity hooks run, so that
 * hooks meet finished trees. A scene is a label that objects refer to; replacing scenes destroys
 * the roots outside the survivors first and then builds the new one. Destruction that was asked
 * for earlier waits in the doomed lists until the Destruction phase, which also empties the
 * graveyard.
 */
#include "engine/scene/World.h"

#include "engine/base/Recycled.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace ironhold {

Object& Instantiate(const Template& build, const Placement& placement) {
    Object* object = nullptr;
    World::Get().Build([&] {
        object = placement.parent ? &placement.parent->CreateChild({}) : &Object::Create({});
        if (!placement.parent)
            object->SetPartition(placement.partition);
        // A template looks the same wherever it is put.
        object->SetLayer(0);
        build(*object);
        // Set after the template has run, so that a given placement wins over the template's own,
        // yet still inside the build, so that hooks see the final place.
        if (placement.position)
            object->SetPosition(*placement.position);
        if (placement.rotation)
            object->SetRotation(*placement.rotation);
    });
    return *object;
}

// Relies on scenes being declared before activeScene in the class, since members are initialised
// in that order.
World::World() : activeScene(scenes.emplace_back("")) {
    App::On(Phase::Destruction).Subscribe(this, &World::DestroyDoomed);
    App::On(Phase::Teardown).Subscribe(this, [this] {
        DestroyRoots(true);
        graveyard.clear();
    });
}

Object* World::FindByTag(std::string_view tag) {
    std::list<Object>& objects = Get().objects;
    const auto found = std::ranges::find_if(
        objects, [&](const Object& object) { return object.IsActiveInHierarchy() && object.tag == tag; });
    return found == objects.end() ? nullptr : &*found;
}

Scene* World::FindScene(std::string_view name) {
    for (Scene& scene : Get().scenes)
        if (scene.name == name)
            return &scene;
    return nullptr;
}

void World::MoveToScene(Object& object, Scene& scene) {
    // DestroyRoots looks only at the scenes of roots, so the object must become one for its new
    // scene to count.
    if (object.Parent())
        object.SetParent(nullptr);
    object.scene = scene;
}

void World::MergeScenes(Scene& source, Scene& destination) {
    World& world = Get();
    if (&source == &destination)
        return;
    for (Object& object : world.objects)
        if (object.scene == &source)
            object.scene = destination;
    // Removed only after its objects have moved, so that none of them is left referring to a scene
    // that is gone.
    world.scenes.remove_if([&](const Scene& scene) { return &scene == &source; });
    // Raises the event only on a real change. If the source was active, its reference no longer
    // matches the destination; if the destination was active already, nothing is raised.
    if (std::exchange(world.activeScene, destination) != &destination)
        world.onActiveSceneChanged.Raise(destination);
}

Object& World::NewObject(std::string_view name) {
    Object& object = objects.emplace_back();
    object.entry = std::prev(objects.end());
    object.name = name;
    object.treeStamp = ++lastTreeStamp;
    // The scene being built comes first, so that the objects of an additive build do not land in
    // the active scene.
    object.scene = sceneBeingBuilt ? sceneBeingBuilt : activeScene;
    object.underConstruction = buildDepth > 0;
    if (object.underConstruction)
        underConstruction.push_back(&object);
    return object;
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    build();
    // An Instantiate inside a template takes the depth from 1 to 2 and back to 1, and leaves here.
    // Its objects wait for the outer build.
    if (--buildDepth > 0)
        return;

    // Taken out before any hook runs, because a hook may instantiate again, which is an outermost
    // build with a list of its own.
    const std::vector<Object*> built = std::exchange(underConstruction, {});
    for (Object* object : built)
        object->underConstruction = false;
    std::vector<Component*> affected;
    for (Object* object : built)
        object->PropagateActivity(affected);
    Object::RunActivityHooks(affected);
}

void World::BuildScene(std::string_view name, bool replaceOthers, const std::function<void()>& build) {
    if (replaceOthers) {
        DestroyRoots(false);
        // The survivors' scene is a separate member and not in this list, so kept objects still
        // have their scene.
        scenes.clear();
        replacedScene = true;
    }
    const Ref<Scene> scene = scenes.emplace_back(std::string{name});
    if (replaceOthers)
        activeScene = scene;
    Build([&] {
        sceneBeingBuilt = scene;
        build();
        // Cleared before Build runs the hooks, so that new roots which these create go to the
        // active scene even after an additive build.
        sceneBeingBuilt = nullptr;
    });
    // A hook may have replaced or merged the scene meanwhile, hence the test of the reference.
    if (replaceOthers && scene)
        onActiveSceneChanged.Raise(*scene);
}

void World::DestroyRoots(bool includeSurvivors) {
    clearing = true;
    // Destroy hooks may leave new roots behind.
    for (std::vector<Object*> roots;; roots.clear()) {
        // Roots are gathered before any is destroyed, as hooks may change the object list. The
        // rounds go on until one finds no root to destroy.
        for (Object& object : objects)
            if (!object.parent && !object.dying && (includeSurvivors || object.scene != &survivors))
                roots.push_back(&object);
        if (roots.empty())
            break;
        for (Object* root : roots)
            root->DestroyNow();
    }
    clearing = false;
}

void World::DestroyDoomed() {
    // Both lists may grow while they are walked.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i)
        if (Component* component = doomedComponents[i].Get())
            component->RemoveNow();
    doomedComponents.clear();

    // Works on a copy, since growth of the vector would move the entry. One whose time is still to
    // come stays for a later frame.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i)
        if (const Doomed doomed = doomedObjects[i]; doomed.object && doomed.time <= Time::Now())
            doomed.object->DestroyNow();
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });

    for (const Ref<Object>& object : objectsToSweep)
        if (object)
            std::erase_if(object->components, [](const auto& component) { return component->IsGone(); });
    objectsToSweep.clear();
    graveyard.clear();
    // Comes after the graveyard is emptied, because the memory of the replaced scene's objects is
    // not free before that.
    if (std::exchange(replacedScene, false))
        ReleaseFreedMemory();
}

} // namespace ironhold
