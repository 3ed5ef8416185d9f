#pragma once

#include "core/util/Singleton.h"
#include "engine/base/Ease.h"
#include "engine/base/Event.h"
#include "items/records/ItemData.h"

#include <span>

namespace ironhold {

class AimControlManager;
class Camera;
class CanvasGroup;
class Catalogue;
class Element;
class Exit;
class FillBar;
class HitMarkers;
class Image;
class InteractUI;
class ItemUI;
class LevelStartUI;
class LoadingScreenUI;
class PromptUI;
class ResourceHolder;
class Text;
class WeaponUI;
class WeaponUISlot;

/// The head-up display of the colony and of raids. It holds no game state: the local player tells it of every change.
///
/// Its template also holds the loading screen, which starts showing, the pause menu and the revive prompt.
class PlayerUIManager : public Singleton<PlayerUIManager> {
public:
    static constexpr const char* templateKey = "Prefabs/HUD";
    /// The sort orders of its canvases: the HUD itself, then banners, overlays and the popup card, then the revive
    /// offer.
    static constexpr int hudOrder = 0;
    static constexpr int overlayOrder = 40;
    static constexpr int reviveOrder = 50;

    /// The start sequence has ended.
    static Event<>& OnUIReady();
    /// The match countdown has reached zero.
    static Event<>& OnMatchTimedOut();

    /// The fade is bound to the text's object.
    static void FadeText(Text& text, float targetAlpha, float targetTime, Ease ease, Callback<> onComplete = {},
                         float delay = 0);

    // Visibility and pause

    Ref<LoadingScreenUI> loadingScreen;
    Ref<CanvasGroup> ui;
    Ref<CanvasGroup> touchControls;
    Ref<AimControlManager> aimControlManager;
    Ref<Image> pauseButton;
    Ref<Object> pauseMenu;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Behind the pause menu the HUD stays hidden, and follows the last of these calls once that closes.
    void ShowUI();
    void HideUI();
    void ShowLoading();
    void UpdateCameraView();
    /// Opens or closes the pause menu.
    void OnPauseInput();

    // Start sequence and countdown

    Ref<LevelStartUI> levelStartUI;
    /// The countdown's text, with the plate that it is on.
    Ref<Object> matchCountdown;
    Ref<Text> matchCountdownTimer;
    /// Never below zero.
    float matchOverSecondsLeft = 0;

    void LoadingFinished(Ref<Object> player);
    /// False while a raid has not yet chosen its exit.
    bool Ready() const;
    void StartMatchTimeoutCountdown(float seconds);

    // The arrow

    Ref<Object> pointerInfo;
    Ref<Text> pointerText;
    /// Points down the screen until it is turned.
    Ref<Element> targetPointer;

    void SetupExitUI();
    void SetUIPointer(Ref<Object> target, std::string_view targetName);
    void HideUIPointer();

    // Bars and counters

    Ref<FillBar> healthBar;
    Ref<Image> healthBarImage;
    Ref<FillBar> xpBar;
    Ref<Text> levelText;
    Ref<ResourceHolder> weaponResources, colonyResources;

    void SetHealthBar(int newHealth, int maxHealth);
    void SetBerserkHealthBar(int newHealth, int maxHealth);
    void RemoveBerserkHealthBar(int newHealth, int maxHealth);
    void SetXPBar(int minXP, int maxXP, int currentXP);
    void SetLevelText(int level);
    void SetWeaponResourcesText(int amount);
    void AddWeaponResourcesText(int addedAmount, int total);
    void SetColonyResourcesText(int amount);
    void AddColonyResourcesText(int addedAmount, int total);
    /// Shows both counters for a few seconds.
    void PeekResources();

    // Interaction prompts

    Ref<InteractUI> interactUI;

    void SetPickupGunUI(const GunData& gunData);
    void SetSwapGunUI(const GunData& toSwap, const GunData& newGunData);
    void SetPickupExplosiveUI(const ExplosiveData& explosiveData);
    void SetSwapExplosiveUI(const ExplosiveData& toSwap, const ExplosiveData& newExplosiveData);
    void SetPickupArmorUI(const ArmorData& armorData);
    void SetSwapArmorUI(const ArmorData& toSwap, const ArmorData& newArmorData);
    void SetPickupConsumableUI(const ConsumableData& consumableData);
    void SetSwapConsumableUI(const ConsumableData& toSwap, const ConsumableData& newConsumableData);
    void HidePickupUI();
    void SetInteractLootUI(std::string_view lootName);
    void HideInteractLootUI();
    void SetInteractTableUI(std::string_view tableInteractText);
    void HideInteractTableUI();
    void SetInteractExecuteUI();
    void HideInteractExecuteUI();
    void SetInteractExitUI(const Exit& exit);
    void HideInteractExitUI();

    // The popup card. Headers, like banners, are rich text: pass a typed name through `Text::Literal`.

    Ref<PromptUI> promptUI;

    void ShowResourcesPrompt(std::string_view headerStr, int weaponAmount, int colonyAmount);
    void ShowItemPrompt(std::string_view headerStr, const IHasPrefabName& itemData);
    /// Runs once, when the card is next closed.
    void SetOnPromptClosed(Callback<> callback) { onPromptClosed = std::move(callback); }
    void OnPromptClosed() { onPromptClosed.CallOnce(); }

    // Weapons and items

    Ref<Image> fireButton, reloadButton;
    Ref<WeaponUISlot> primaryWeapon, secondaryWeapon, tertiaryWeapon;
    Ref<WeaponUI> rightShoulder, leftShoulder, rightHip;
    Ref<ItemUI> explosivesUI, consumablesUI, armorUI;

    void SetWeaponUI(Holsters holster, const GunData& weaponData, bool isActiveWeapon, int magCount);
    void RemoveWeaponUI(Holsters holster, Holsters newActiveWeapon);
    /// That holster's gun has been drawn.
    void SwapPrimary(Holsters toSwap);
    void UpdatePrimaryWeaponIcon(Holsters holster, const GunData& weaponData);
    void UpdatePrimaryWeaponHolstered(Holsters holster);
    void UpdatePrimaryAmmoText(const Magazine& magazine, int magCount);
    void UpdateAmmoText(Holsters holster, const Magazine& magazine, int magCount);
    /// 2 and 3 are the secondary and tertiary slots, and anything else the primary.
    Holsters GetHolsterForButton(int button) const;
    void UpdateExplosives(std::span<const ExplosiveData> explosives);
    void UpdateConsumables(std::span<const ConsumableData> consumables);
    void UpdateArmor(const ArmorData& armorData);
    void ClearArmor();

    Object& GetReloadObj() const;
    Object& GetPrimaryWeaponObj() const;

    // Effects

    Ref<Text> colonyText;
    Ref<Image> specialImage;
    Ref<Object> berserkObj;
    Ref<Text> stealthText;
    Ref<Element> deadEyeTop, deadEyeBottom;
    Ref<Object> bangOne, bangTwo, bangThree;
    Ref<Text> executionText;
    /// Says why a trigger pull did nothing.
    Ref<Text> blockedShotText;
    /// Says that a trigger pull found the gun put away, and how to draw it.
    Ref<Text> holsteredShotText;
    Ref<Text> lootingShotText;
    Ref<Element> reticleRectTransform;
    Ref<HitMarkers> hitMarkers;

    void SetSpecialBerserk() { SetSpecialSprite(berserkSprite); }
    void SetSpecialStealth() { SetSpecialSprite(stealthSprite); }
    void SetSpecialDeadeye() { SetSpecialSprite(deadEyeSprite); }
    void SetSpecialAvailable(bool available);
    void ShowBerserk(float scale, float time);
    void ShowStealth(int characters, float time);
    void SetDeadEyeHeight(float height);
    void EnableBang(int count);
    void DisableBangs();
    void OnExecutionUI();
    /// For a pull that the gun refused because its muzzle is at a wall, which would otherwise pass without a sign.
    void ShowBlockedShot();
    /// For a pull with the gun put away.
    void ShowHolsteredShot();
    /// A pull of the trigger while looting, which keeps the gun quiet until it ends.
    void ShowLootingShot();
    void ShowHitFrom(Object& attacker);
    void BubbleFireButton();
    /// These three do nothing outside the top-down view, and may be called every frame.
    void ShowReticle();
    void SetReticleTarget(const Object& target);
    void HideReticle();
    void ForceHideReticle();
    /// A banner of four seconds, which replaces a running one.
    void ShowColonyText(std::string_view colonyStr);

private:
    /// Swells a caption that says why a trigger pull did nothing.
    void ShowShotCaption(Text& caption);
    static constexpr std::string_view berserkSprite = "berserk", stealthSprite = "stealth", deadEyeSprite = "deadeye";

    // Visibility
    void UpdateVisibility();
    void ShowTouchControls();
    void HideTouchControls();

    // Timed behaviour
    Routine RunStartSequence();
    Routine CountDown(float seconds);
    Routine UpdatePointer();
    Routine Peek();

    // Weapons
    /// Dims the two lesser slots for good.
    void SetSecondaryGuns();
    WeaponUI* GetWeaponUIForHolster(Holsters holster) const;
    WeaponUISlot* GetWeaponUISlotForHolster(Holsters holster) const;
    WeaponUISlot& GetNextWeaponUISlot(Holsters holster) const;
    void MoveWeaponSlot(Holsters toMove, WeaponUISlot& moveTo);
    void ShowWeaponActions() { SetWeaponActions(true); }
    void HideWeaponActions() { SetWeaponActions(false); }
    void SetWeaponActions(bool shown);

    // Effects
    void SetSpecialSprite(std::string_view sprite);
    void PulseFireButton(int halfPulsesLeft);

    Ref<Object> playerTransform;
    Ref<Camera> playerCamera;
    Ref<Object> pointerTarget;
    RoutineHandle resourcesPeekRoutine;
    RoutineHandle targetPointerUpdate;
    RoutineHandle matchTimerCountdown;
    Callback<> onPromptClosed;
    bool uiWanted = true;
};

/// The HUD's template, of which the colony and each lobby create one.
void RegisterHud(Catalogue& catalogue);

} // namespace ironhold
