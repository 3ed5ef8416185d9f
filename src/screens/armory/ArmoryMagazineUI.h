/*
 * Declares the row that ties a shared magazine to the gun kind that prices its refill; the row is
 * built first and gets its data later through Init.
 */
#pragma once

#include "engine/scene/Object.h"
#include "items/records/Magazine.h"

namespace ironhold {

class AmmoInfo;
class Button;
class GunKind;
class Text;

/// One magazine in the armory, with a button that refills it.
class ArmoryMagazineUI : public Component {
public:
    static constexpr const char* templateKey = "Prefabs/ArmoryMagazineUI";
    static constexpr const char* refillStr = "Refill";
    static constexpr const char* fullStr = "Mag Full";

    Ref<AmmoInfo> ammoInfo;
    // The price tag, hidden while the magazine is full.
    Ref<Object> magRefillHolder;
    Ref<Button> magazineRefillButton;
    Ref<Text> magazineRefillButtonText;
    Ref<Text> magRefillAmountText;

    static void Build(Object& root);

    void Init(SharedMagazine armoryMagazine, GunKind& kind);

    void OnCreate() override;

private:
    void OnUpdate();
    void UpdateRefillButton();
    void RefillMagazine();

    // Both stay empty until Init, and until then updates and clicks do nothing.
    SharedMagazine magazine;
    Ref<GunKind> inventoryGun;
};

} // namespace ironhold
