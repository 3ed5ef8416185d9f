/*
 * Keeps the tree of objects and carries each change of activity, partition, layer or parent to the
 * components it concerns. Changes of activity pass through `RefreshActivity`, which first settles
 * the flags of the whole subtree and then runs hooks, so no hook sees a half-updated tree.
 * Destruction uses the same path to disable components before it destroys them. Changes of
 * structure stamp the root, which tells holders of a kept walk that it is out of date.
 */
#include "engine/scene/Object.h"

#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace ironhold {

Object& Object::Create(std::string_view name) {
    Object& object = World::Get().NewObject(name);
    object.RefreshActivity();
    return object;
}

Object& Object::CreateChild(std::string_view childName) {
    Object& child = World::Get().NewObject(childName);
    if (IsGone()) {
        // The caller gets something to work on, which goes the way of its parent.
        child.RetireTree();
        return child;
    }
    // Set directly, without the setters, as the new child has no components to tell.
    child.layer = layer;
    child.partition = partition;
    child.Link(this);
    child.RefreshActivity();
    return child;
}

namespace {

// Bits 3, 4 and 5, so 8 + 16 + 32 = 56.
constexpr std::uint8_t contactHooks = 1 << static_cast<int>(Hook::ContactEnter) |
                                      1 << static_cast<int>(Hook::ContactStay) |
                                      1 << static_cast<int>(Hook::ContactExit);

/// A list of components kept for its capacity, one for each `Use`, since activity, partitions and destruction list
/// them all the time. A hook that comes back into the same use finds it taken, and makes do with a new one.
template <class Use>
class SpareComponents {
public:
    // Taking the list leaves an empty one behind, which is what a nested use then gets.
    SpareComponents() : list(std::exchange(App::Static<Spare>().list, {})) {}
    ~SpareComponents() {
        list.clear();
        App::Static<Spare>().list = std::move(list);
    }
    SpareComponents(const SpareComponents&) = delete;
    SpareComponents& operator=(const SpareComponents&) = delete;

    std::vector<Component*> list;

private:
    struct Spare {
        std::vector<Component*> list;
    };
};

} // namespace

void Object::Destroy() {
    DestroyAfter(0);
}

void Object::DestroyAfter(float seconds) {
    World::Get().doomedObjects.push_back({this, Time::Now() + seconds});
}

// Setting `dying` first makes `RefreshActivity` turn the subtree inactive, so the `OnDisable`
// hooks of running components come before the first `OnDestroy`. The list includes inactive
// objects, because their components may have been created earlier; `DestroyIfCreated` passes over
// those that never were.
void Object::DestroyNow() {
    if (dying)
        return;
    dying = true;
    RefreshActivity();
    struct Dying {};
    SpareComponents<Dying> all;
    GetAllInChildren(all.list, Inactive::Include);
    for (Component* component : all.list)
        component->DestroyIfCreated();
    // A hook may have destroyed an ancestor, which has then finished the job.
    if (!IsGone()) {
        // Unlinked first, so that the former parent no longer lists an object that is in the
        // graveyard.
        Link(nullptr);
        RetireTree();
    }
}

void Object::RetireTree() {
    World& world = World::Get();
    ForEachInTree([&](Object& object) {
        object.dying = true;
        for (const auto& component : object.components)
            component->Retire();
        object.Retire();
        // Splicing moves the list node itself, so the object's address and `entry` stay valid, and
        // a caller can still return through its methods.
        world.graveyard.splice(world.graveyard.end(), world.objects, object.entry);
    });
}

void Object::SetLayer(int value) {
    if (std::exchange(layer, value) == value)
        return;
    for (const auto& component : components)
        if (component->IsRunning())
            component->OnLayerChanged();
}

void Object::SetLayerRecursively(int value) {
    ForEachInTree([value](Object& object) { object.SetLayer(value); });
}

void Object::SetPartition(Partition value) {
    if (partition == value)
        return;
    // The whole subtree changes before the first hook, so a hook finds its relatives already in
    // the new partition.
    ForEachInTree([value](Object& object) { object.partition = value; });
    struct Moving {};
    SpareComponents<Moving> all;
    GetAllInChildren(all.list);
    // `IsRunning` is asked right before each call, since an earlier hook may have stopped a later
    // component.
    for (Component* component : all.list)
        if (component->IsRunning())
            component->OnPartitionChanged();
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value)
        return;
    // Stamped even if an inactive parent keeps `activeInHierarchy` as it was, because walks that
    // skip inactive objects go by `activeSelf`.
    MarkTreeChanged();
    RefreshActivity();
}

void Object::RefreshActivity() {
    struct Affected {};
    SpareComponents<Affected> affected;
    PropagateActivity(affected.list);
    RunActivityHooks(affected.list);
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !underConstruction && !dying && (!parent || parent->activeInHierarchy);
    // An unchanged object ends the descent, since its descendants depend on it alone: below a
    // child with `activeSelf` false, activating the parent changes nothing.
    if (active == activeInHierarchy)
        return;
    activeInHierarchy = active;
    ForEach([&](Component& component) {
        if (!active)
            component.StopAllRoutines();
        affected.push_back(&component);
    });
    // No hook runs during this walk, so the lists of children hold still.
    for (Object* child : children)
        child->PropagateActivity(affected);
}

// Every `OnCreate` that is due comes before the first `OnEnable`, so an `OnEnable` can use its
// neighbours. When the objects have become inactive, the first loop does nothing and the second
// disables.
void Object::RunActivityHooks(std::span<Component* const> affected) {
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->UpdateRunning();
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

Object* Object::FindChild(std::string_view path) const {
    // For "Root/Hips" the slash is at 4: children are compared with "Root", and "Hips" is sought
    // below. If one match lacks the rest of the path, the next sibling of that name is tried.
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        if (Object* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Depth first: a match deep below the first child wins over the second child itself.
Object* Object::FindDescendant(std::string_view childName) const {
    for (Object* child : children)
        if (Object* found = child->name == childName ? child : child->FindDescendant(childName))
            return found;
    return nullptr;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (IsGone() || (newParent && newParent->IsGone()))
        return;
    // Worked out before `Link`, while the old ancestors still give the present world placement.
    if (keep == Keep::WorldPlacement)
        local = newParent ? newParent->WorldTransform().Relative(WorldTransform()) : WorldTransform();
    // Also read before `Link`, which cuts the way to the old root. An object that becomes a root
    // needs a scene of its own.
    scene = Root().scene;
    Link(newParent);
    if (parent)
        SetPartition(parent->partition);
    RefreshActivity();
}

void Object::Link(Object* newParent) {
    // Stamps the tree being left; the call at the end stamps the one joined, or this object as a
    // new root. With the counter at 7 they get 8 and 9.
    MarkTreeChanged();
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    MarkTreeChanged();
}

void Object::MarkTreeChanged() {
    Root().treeStamp = ++World::Get().lastTreeStamp;
}

Scene& Object::GetScene() {
    return *Root().scene;
}

void Object::SetPosition(Vec3 value) {
    local.position = parent ? parent->WorldTransform().Undo(value) : value;
}

void Object::SetRotation(Quat value) {
    // World rotation is the parent's times the local one, so the conjugate, which is the inverse
    // at unit length, takes the parent's part away.
    local.rotation = glm::normalize(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::Attach(std::unique_ptr<Component> added, std::uint8_t hooks) {
    Component& component = *components.emplace_back(std::move(added));
    MarkTreeChanged();
    component.object = this;
    component.hooks = hooks;
    // Those already running learn of the first listener to contacts, so that whoever asks them need not ask anew.
    const std::uint8_t grown = hooks & ~hooksOfComponents;
    hooksOfComponents |= hooks;
    // The count leaves out the new component and those that the hooks add. Indexing goes on
    // working if such an addition reallocates the vector.
    if ((grown & contactHooks) != 0)
        for (std::size_t i = 0, count = components.size() - 1; i < count; ++i)
            if (components[i]->IsRunning())
                components[i]->OnContactListenerAdded();
    // On an active object both hooks run here, before `Add` returns; otherwise they wait for
    // `RunActivityHooks`.
    component.CreateIfDue();
    component.UpdateRunning();
}

} // namespace ironhold
