/*
 * Registers a builder in the catalogue for each form of an item: 16 templates, from three armors
 * in three forms, three consumables in two, and the hammer. A builder first makes the bare item,
 * with its model and stats. The networked form then goes through BuildPickup and the picture form
 * through PoseForPicture, and both need the model's children to exist by then.
 */
#include "characters/items/ItemTemplates.h"

#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/items/ItemBuilding.h"
#include "core/rendering/Outlines.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Catalogue.h"
#include "items/inventory/InventoryItem.h"

namespace ironhold {
namespace {

// One row for each kind of armor. The name is used for the object, the model file, the stats and
// the catalogue keys alike, so a changed name has to match in all of them.
struct ArmorDesign {
    const char* prefabName;
    Armor& (*add)(Object&);
};

constexpr std::array armorDesigns{
    ArmorDesign{"LightArmor", AddAs<Armor, LightArmor>},
    ArmorDesign{"MediumArmor", AddAs<Armor, MediumArmor>},
    ArmorDesign{"HeavyArmor", AddAs<Armor, HeavyArmor>},
};
constexpr GroundPose armorOnGround{.scale = 1.25f, .rotation = {-90, 0, 0}};

struct ConsumableDesign {
    const char* prefabName;
    Consumable& (*add)(Object&);
    GroundPose onGround;
};

constexpr std::array consumableDesigns{
    ConsumableDesign{"Bandage", AddAs<Consumable, Bandage>, {.scale = 2.4f}},
    ConsumableDesign{"FirstAid", AddAs<Consumable, FirstAid>, {.scale = 2, .rotation = {-90, 0, 0}}},
    ConsumableDesign{"MedKit", AddAs<Consumable, MedKit>, {.scale = 1.8f, .rotation = {-90, 0, 0}}},
};

constexpr Vec3 hammerInHand{-0.035f, -0.1f, 0};
constexpr Vec3 hammerTurn{90, 0, 0};

Armor& BuildArmor(Object& object, const ArmorDesign& design) {
    object.name = design.prefabName;
    const auto addPiece = [&](const ModelPart& part, std::string_view name) {
        Object& piece = object.CreateChild(name);
        piece.SetLocal(part.placement);
        piece.Add<MeshRenderer>(part.mesh);
    };
    // The model must have at least three parts in a fixed order, the vest first and then the left
    // and right shoulders, since they are picked by index.
    const std::vector<ModelPart>& parts = ItemModel(design.prefabName).parts;
    addPiece(parts[1], "LeftShoulder");
    addPiece(parts[2], "RightShoulder");
    addPiece(parts[0], "Vest");

    Armor& armor = design.add(object);
    armor.armorStats = ItemTuning::Stats<ArmorStats>(design.prefabName);
    return armor;
}

Consumable& BuildConsumable(Object& object, const ConsumableDesign& design) {
    object.name = design.prefabName;
    // The mesh goes on a child because BuildPickup scales, turns and centres only children. On the
    // object itself it would keep its size and miss the pose.
    object.CreateChild("Model").Add<MeshRenderer>(ItemModel(design.prefabName).Merged());
    Consumable& consumable = design.add(object);
    consumable.consumableStats = ItemTuning::Stats<ConsumableStats>(design.prefabName);
    return consumable;
}

void BuildHammer(Object& object) {
    object.name = "CraftingHammer";
    // The hammer has no pickup form, so its mesh can sit on the object itself, whose own placement
    // is the offset from the hand.
    object.SetLocal({hammerInHand, FromEuler(hammerTurn)});
    object.Add<MeshRenderer>(ItemModel("CraftingHammer").Merged());
}

} // namespace

void RegisterItemTemplates(Catalogue& catalogue) {
    for (const ArmorDesign& design : armorDesigns) {
        // The builders keep a reference to the row and may run long after this loop. That holds
        // because the design tables have static storage; rows copied into a local would be gone by
        // then.
        catalogue.AddTemplate(ItemKeys::Carried(design.prefabName),
                              [&design](Object& object) { BuildArmor(object, design); });
        catalogue.AddTemplate(ItemKeys::Networked(design.prefabName), [&design](Object& object) {
            BuildPickup(BuildArmor(object, design), armorOnGround);
            object.Add<ArmorOutline>();
        });
        catalogue.AddTemplate(ItemKeys::Picture(design.prefabName), [&design](Object& object) {
            BuildArmor(object, design);
            PoseForPicture(object, PictureView::ThreeQuarter);
        });
    }
    for (const ConsumableDesign& design : consumableDesigns) {
        catalogue.AddTemplate(ItemKeys::Networked(design.prefabName), [&design](Object& object) {
            BuildPickup(BuildConsumable(object, design), design.onGround);
        });
        catalogue.AddTemplate(ItemKeys::Picture(design.prefabName), [&design](Object& object) {
            BuildConsumable(object, design);
            PoseForPicture(object, PictureView::ThreeQuarter);
        });
    }
    catalogue.AddTemplate("Prefabs/CraftingHammer", BuildHammer);
}

} // namespace ironhold
