#include "raid/loot/LootTemplates.h"

#include "characters/items/ItemBuilding.h"
#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/model/Model.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/scene/Catalogue.h"
#include "items/inventory/InventoryItem.h"
#include "raid/loot/Loot.h"
#include "raid/loot/LootNetwork.h"
#include "raid/loot/LootText.h"

namespace ironhold {
namespace {

constexpr std::array crateNames{"CrateSmall", "CrateMedium", "CrateLarge", "CrateExtraLarge"};
constexpr const char* backpackName = "Backpack";

constexpr Vec3 openLid{0, 70, 0};
/// Above the head of whoever crouches over it.
constexpr float textHeight = 1.9f;

Loot& BuildContainer(Object& object, const char* prefabName) {
    object.name = prefabName;
    object.SetLayer(LayerMasks::lootLayer);
    // A container is measured by its model, not by what draws it, so a server needs neither its meshes nor its lid.
    const bool drawn = Graphics::Device() != nullptr;
    const Model& model = ItemModel(prefabName);
    model.AddTo(object, drawn ? ModelUse::Drawn : ModelUse::Placed);
    const Bounds bounds = model.Merged()->bounds;
    object.Add<BoxCollider>(bounds.Size(), bounds.Center());
    object.Add<NetworkIdentity>();

    Loot& loot = object.Add<Loot>();
    loot.lootData = ItemTuning::Loot(prefabName);
    loot.highlight = object.Add<Highlight>();
    loot.lootNetwork = object.Add<LootNetwork>();
    loot.lootText = LootText::AddTo(object, textHeight);
    if (!drawn)
        return loot;

    Object& top = object.CreateChild("Glint");
    top.SetLocalPosition(Axis::up * bounds.max.y);
    loot.glint = top.Add<ParticleSystem>("glint");
    return loot;
}

void BuildCrate(Object& object, const char* prefabName) {
    Loot& loot = BuildContainer(object, prefabName);
    loot.lid = object.FindChild("Lid");
    loot.lidRot = openLid;
    loot.contents = object.FindChild("Contents");
    const Vec3 size = object.Get<BoxCollider>()->size;
    object.Add<NavObstacle>(std::max(size.x, size.z) / 2);
}

void BuildBackpack(Object& object) {
    BuildContainer(object, backpackName).lootNetwork->despawnAfterLooted = true;
    // Characters pass through rigid bodies, so it cannot trap an owner who is revived on top of it.
    object.Add<RigidBody>().SetKinematic(true);
}

} // namespace

void RegisterLootTemplates(Catalogue& catalogue) {
    for (const char* name : crateNames)
        catalogue.AddTemplate(ItemKeys::Networked(name), [name](Object& object) { BuildCrate(object, name); });
    catalogue.AddTemplate(ItemKeys::Networked(backpackName), BuildBackpack);
}

} // namespace ironhold
