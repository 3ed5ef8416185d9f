// Picking armor up, and wearing what the server's record names.

#include "characters/human/Human.h"

#include "characters/human/KnownItems.h"
#include "characters/items/Armor.h"
#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace ironhold {

// Bare characters accept any armor. Over tier 2, another tier 2 is refused because 2 < 2 is false,
// while tier 3 passes.
bool Human::IsValidArmorPickup(const Armor& armor) const {
    return !equippedArmor || equippedArmor->armorStats->armorTier < armor.armorStats->armorTier;
}

// True means only that the request was sent. The armor is worn later, when the server's new record
// reaches `SetArmorData`.
bool Human::AddArmor(Armor& armor) {
    if (!IsValidArmorPickup(armor))
        return false;
    CmdPickupArmor(armor.GetObject());
    return true;
}

void Human::OnCmdPickupArmor(Ref<Object> armorObj) {
    const Armor* armor = armorObj ? armorObj->Get<Armor>() : nullptr;
    if (!armor)
        return;
    // Must come before the record is overwritten, since the record is all that describes the armor
    // to be dropped.
    OnCmdDropArmor(armorData);
    armorData = armor->GetArmorData();
    NetworkDestroy(*armorObj);
}

void Human::OnCmdDropArmor(const ArmorData& droppedArmorData) {
    if (KnownItems::Accept(droppedArmorData))
        DropItem(droppedArmorData);
}

void Human::SetArmorData(const ArmorData&, const ArmorData& newArmorData) {
    WhenInitialized([this, newArmorData] {
        // Counted even when the new record brings no armor, so a load still running for an earlier
        // record goes out of date too.
        ++armorOrder;
        Armor* worn = std::exchange(equippedArmor, nullptr).Get();
        if (worn)
            worn->DestroyArmor();
        if (KnownItems::Accept(newArmorData))
            SpawnArmor(newArmorData);
        else if (worn)
            Controller().OnArmorDropped();
    });
}

void Human::SpawnArmor(const ArmorData& newArmorData) {
    // Each load remembers its number. If records 1 and 2 arrive close together and load 1 ends
    // last, `armorOrder` is already 2, so its object is destroyed and the newer armor stays on.
    const auto onCreated = [this, number = armorOrder](Object* object) {
        Armor* armor = object ? object->Get<Armor>() : nullptr;
        if (!armor)
            Log::Error("Error creating armor");
        if (armor && number == armorOrder)
            PickupArmor(*armor);
        else if (object)
            object->DestroyNow();
    };
    Assets::Create(ItemKeys::Carried(newArmorData.prefabName), {}, {this, onCreated});
}

void Human::PickupArmor(Armor& armor) {
    equippedArmor = armor;
    armor.Equip(body);
    PlayOneShot(equippedArmorAudio);
    Controller().OnArmorPickedUp(armor);
}

} // namespace ironhold
