#pragma once

#include "engine/base/Transform.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ironhold {

class Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

/// Moving objects meet only those of their own partition; static geometry belongs to all.
enum class Partition : int { Default };

/// Sets some objects' local transforms when they are read, so that bones nobody looks at cost nothing.
class Poser : public Component {
public:
    /// Called before every read, so it returns at once when nothing has changed.
    virtual void UpdatePose() = 0;
    /// The object's transform in the world, as the ancestors' posed locals would give it, if the poser knows it
    /// without walking them.
    virtual std::optional<Transform> PosedWorldTransform() { return std::nullopt; }
};

enum class Keep { WorldPlacement, LocalPlacement };
enum class Inactive { Skip, Include };

/// A node of a scene: a transform, children and components. The world owns it; everyone else holds a `Ref`.
class Object final : public Tracked {
public:
    /// A new root of the active scene. Outside `Instantiate` it is live at once, and so is each component added to it.
    static Object& Create(std::string_view name);
    Object& CreateChild(std::string_view name);

    /// At the end of the frame, with its descendants.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Runs the hooks and empties references at once. The caller may still return through the object's methods.
    void DestroyNow();

    std::string name;
    std::string tag;
    int Layer() const { return layer; }
    /// Tells the object's own components, which may keep it where queries look.
    void SetLayer(int value);
    /// The catalogue key that this object was made from, if it is the root of such a template.
    std::string_view TemplateKey() const { return templateKey; }

    void SetLayerRecursively(int value);

    /// Shared by a whole tree: a child takes its parent's.
    Partition GetPartition() const { return partition; }
    void SetPartition(Partition value);

    // Activity

    /// Runs the hooks of the whole tree below at once, and may be called from one of them.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Tree

    Object* Parent() const { return parent; }
    Object& Root();
    /// Valid until the children next change.
    std::span<Object* const> Children() const { return children; }
    /// Changes whenever an object of this one's tree gains or loses a child or a component, or is activated or
    /// deactivated itself: whatever a walk of the tree would find. No two trees ever have the same stamp, so a walk
    /// can be kept until its root's stamp changes.
    std::uint64_t TreeStamp() { return Root().treeStamp; }
    /// The descendant at a path of names such as "Root/Hips", active or not.
    Object* FindChild(std::string_view path) const;
    /// The first descendant called `childName` at any depth, active or not.
    Object* FindDescendant(std::string_view childName) const;
    /// Makes this the last child of `newParent`, or a root of the scene that it is in.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPlacement);
    Scene& GetScene();

    /// Calls `visit` with this object and each descendant, parents first. It must not change the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (Object* child : children)
            child->ForEachInTree(visit);
    }

    // Placement

    const Transform& Local() const;
    Vec3 LocalPosition() const { return Local().position; }
    Quat LocalRotation() const { return Local().rotation; }
    Vec3 LocalScale() const { return Local().scale; }
    void SetLocal(const Transform& value) { local = value; }
    void SetLocalPosition(Vec3 value) { local.position = value; }
    void SetLocalRotation(Quat value) { local.rotation = value; }
    void SetLocalScale(Vec3 value) { local.scale = value; }

    /// Worked out from the ancestors on each call.
    Transform WorldTransform() const;
    Vec3 Position() const { return parent ? WorldTransform().position : Local().position; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    /// A direction of the world as this object sees it.
    Vec3 ToLocalDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    void SetPoser(Poser* value) { poser = value; }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return result;
    }

    /// The first component that is a `T`, which may also be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = Match<T>(*component))
                return match;
        return nullptr;
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// On this object or the first descendant.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i)
            if (children[i]->activeSelf || inactive == Inactive::Include)
                match = children[i]->GetInChildren<T>(inactive);
        return match;
    }

    /// On this object and its descendants, parents first.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Collect(matches, inactive);
        return matches;
    }

    /// The same into `matches`, emptied first, which keeps its capacity for the next call.
    template <class T>
    void GetAllInChildren(std::vector<T*>& matches, Inactive inactive = Inactive::Skip) const {
        matches.clear();
        Collect(matches, inactive);
    }

    /// Whether a component that was added to it overrides `hook`, though it may have gone since.
    bool MayRun(Hook hook) const { return (hooksOfComponents >> static_cast<int>(hook) & 1) != 0; }

    /// Calls `visit` with each `T` on this object, in the order added. It may add or remove components.
    template <class T = Component, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t i = 0, count = components.size(); i < count; ++i)
            if (T* match = Match<T>(*components[i]))
                visit(*match);
    }

private:
    friend class Assets;
    friend class Component;
    friend class World;

    template <class T>
    static T* Match(Component& component) {
        return component.IsGone() ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& matches, Inactive inactive) const {
        ForEach<T>([&](T& match) { matches.push_back(&match); });
        for (const Object* child : children)
            if (child->activeSelf || inactive == Inactive::Include)
                child->Collect(matches, inactive);
    }

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void Link(Object* newParent);
    void RefreshActivity();
    void MarkTreeChanged();
    /// Brings `activeInHierarchy` up to date from here down, and lists the components whose object changed.
    void PropagateActivity(std::vector<Component*>& affected);
    static void RunActivityHooks(std::span<Component* const> affected);
    void RetireTree();

    Transform local;
    Ref<Poser> poser;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Ref<Scene> scene;                  // Of a root only.
    std::string_view templateKey;      // The catalogue keeps the text.
    std::list<Object>::iterator entry; // In the world's list.
    std::uint64_t treeStamp = 0;       // Of a root only.
    Partition partition = Partition::Default;
    int layer = 0;
    std::uint8_t hooksOfComponents = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool dying = false;
};

inline const Transform& Object::Local() const {
    if (Poser* driver = poser.Get())
        driver->UpdatePose();
    return local;
}

inline Transform Object::WorldTransform() const {
    if (Poser* driver = poser.Get())
        if (const std::optional<Transform> posed = driver->PosedWorldTransform())
            return *posed;
    return parent ? parent->WorldTransform() * Local() : Local();
}

inline Quat Object::Rotation() const {
    if (Poser* driver = poser.Get())
        if (const std::optional<Transform> posed = driver->PosedWorldTransform())
            return posed->rotation;
    return parent ? parent->Rotation() * Local().rotation : Local().rotation;
}

} // namespace ironhold
