#include "colony/tutorial/Pupil.h"

#include "characters/weapons/Gun.h"
#include "colony/screens/ColonistInventoryUI.h"
#include "colony/screens/ColonyUI.h"
#include "colony/tutorial/TableSteps.h"
#include "core/settings/SettingsManager.h"
#include "engine/base/Random.h"
#include "hud/InteractUI.h"
#include "hud/widgets/AmmoInfo.h"
#include "hud/widgets/FillBar.h"
#include "hud/widgets/ResourceHolder.h"
#include "raid/exits/Exit.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/crafting/GunItemUI.h"
#include "screens/loadout/EditInventoryItemUI.h"
#include "screens/loadout/InventoryUI.h"
#include "screens/loadout/LoadoutItemUI.h"
#include "screens/parts/ItemPicture.h"
#include "screens/pouch/MagPouchUI.h"
#include "screens/pouch/MagazinesUI.h"
#include "screens/stats/StatsUI.h"

namespace ironhold {
namespace {

using testing::Contains;

int OpenExits() {
    return static_cast<int>(std::ranges::count_if(World::FindAll<Exit>(), &Exit::IsOpen));
}

std::vector<Control*> UsableControls() {
    std::vector<Control*> controls = World::Find<TableUI>()->GetObject().GetAllInChildren<Control>();
    std::erase_if(controls, [](const Control* control) { return !control->IsUsable(); });
    return controls;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Within a pixel, they only touch.
    return a.min.x + 1 < b.max.x && b.min.x + 1 < a.max.x && a.min.y + 1 < b.max.y && b.min.y + 1 < a.max.y;
}

/// The controls other than the one pointed at that can be pressed but are hidden by `part` of the step's hint.
std::vector<std::string> ControlsUnder(const Element& part, const TutorialStep& step) {
    const Rect hint = part.ScreenRect();
    std::vector<std::string> covered;
    for (const Control* control : World::FindAll<Control>()) {
        const Object& object = control->GetObject();
        const Rect rect = object.Get<Element>()->ScreenRect();
        // The areas that take drags lie under everything.
        const bool button = rect.Size().y < Display::Size().y / 3.0f;
        if (&object != step.PointedControl() && Overlap(hint, rect) && button && UiSystem::FindTapPoint(object))
            covered.push_back(object.name);
    }
    return covered;
}

/// Whether the tip of the arrow, at the end of `pointer` nearest to the step's control, lies on that control, where
/// nobody could take it to point at another.
bool TouchesItsControl(const Rect& pointer, const TutorialStep& step) {
    const Object& pointed = *step.PointedControl();
    const Rect target = pointed.Get<Element>()->ScreenRect();
    const Vec2 tip = glm::clamp(target.Center(), pointer.min, pointer.max);
    // The arrow bobs: at the far end of it, its tip stands a little off.
    const float reach = 20.0f * static_cast<float>(Display::Size().y) / 720;
    const Vec2 inward = glm::normalize(target.Center() - tip + Vec2{0.001f});
    for (float step = 0; step <= reach; step += 2) {
        const Object* hit = UiSystem::HitTest(tip + inward * step);
        const Control* control = hit ? hit->GetInParents<Control>() : nullptr;
        if (!control)
            continue;
        for (const Object* each = &control->GetObject(); each; each = each->Parent())
            if (each == &pointed)
                return true;
        for (const Object* each = &pointed; each; each = each->Parent())
            if (each == &control->GetObject())
                return true;
        return false;
    }
    return false;
}

const Object* Find(const Ref<Object>& object) {
    return object.Get();
}

template <class T>
const Object* Find(const Ref<T>& part) {
    return part ? &part->GetObject() : nullptr;
}

/// What each step's words speak of, and what else the player must see to follow them: its hint may cover none of it.
/// Found on the screens themselves, whatever the step keeps in view.
std::vector<const Object*> KeptClear(const TutorialStep& step) {
    std::vector<const Object*> kept;
    const auto keep = [&](const auto&... parts) { (kept.push_back(Find(parts)), ...); };
    const TableUI* table = World::Find<TableUI>();
    if (!table)
        return kept;
    // Whoever spends watches the balances, and the store sells more.
    keep(table->weaponResources, table->colonyResources, table->openStoreButton);
    const std::string& name = step.GetName();
    if (const CraftingUI* crafting = World::Find<CraftingUI>()) {
        // Where the player is, and where to go next, wherever the screen leaves room to keep clear of them.
        if (name == "OpenGunMenu" || name == "OpenLoadoutMenu" || name == "CraftFirstGun" ||
            name == "OpenMagazineMenu" || name == "CraftMagStep" || name == "CloseMagStep" ||
            name == "OpenArmoryMenu" || name == "ReloadGunStep" || name == "UpgradeSightGun" ||
            name == "UpgradeStockGun")
            keep(crafting->inventoryToggle, crafting->gunsToggle, crafting->explosivesToggle, crafting->armorToggle,
                 crafting->consumablesToggle);
        const Object& list = *crafting->gunCraftingUI->gunListContent;
        const GunItemUI* tile = list.GetInChildren<GunItemUI>();
        const GunItemUI* next = list.Children().size() > 1 ? list.Children()[1]->Get<GunItemUI>() : nullptr;
        const ArmoryGunUI* card = tile ? tile->armoryItemsList->GetInChildren<ArmoryGunUI>() : nullptr;
        const InventoryUI& editor = *crafting->inventoryUI;
        const LoadoutGunUI& hip = *editor.rightHipGun;
        if (name == "CraftFirstGun" || name == "OpenMagazineMenu" || name == "OpenArmoryMenu") {
            keep(tile->itemName, tile->picture, tile->viewMagazinesButton, tile->viewItemsArmoryButton);
            // "Unlocks at Level 2", beside it.
            if (next && next->levelGateObj->IsActiveInHierarchy())
                kept.push_back(next->unlockLevelText->GetObject().Parent()->Parent());
        }
        // The figures of the gun that the step is about.
        if (name == "CraftFirstGun" || name == "OpenMagazineMenu" || name == "OpenArmoryMenu")
            keep(tile->stats);
        if ((name == "CraftMagStep" || name == "CloseMagStep") && !tile->magazineList->Children().empty())
            kept.push_back(tile->magazineList->Children()[0]);
        if (name == "CraftMagStep" || name == "CloseMagStep")
            keep(tile->magazineCountText);
        if (card && (name == "ReloadGunStep" || name == "UpgradeSightGun" || name == "UpgradeStockGun"))
            keep(card->picture);
        if (card && (name == "UpgradeSightGun" || name == "UpgradeStockGun"))
            keep(card->stats, card->sightUpgradeButton, card->stockUpgradeButton);
        if (name == "OpenGunSelectMenu" || name == "OpenModifyMenu")
            keep(hip.itemName, hip.picture, hip.emptyIcon, hip.ammoTypeText, hip.ammoInfo);
        // The first grenade slots, shown with the hip slot, and their Add buttons.
        if (name == "OpenGunSelectMenu" || name == "OpenModifyMenu")
            for (const Ref<LoadoutExplosiveUI>& slot : editor.loadoutExplosives)
                keep(slot);
        if (name == "AddMagazineToPouch") {
            const EditInventoryItemUI& modify = *editor.editInventoryItemUI;
            if (modify.IsRunning()) {
                keep(modify.titleText, modify.armoryGunUI->picture, modify.armoryGunUI->stats);
            } else if (const MagazinesUI* row = editor.magPouch->FindRow(hip.ammoType)) {
                // The spare, the gun that it is for, the pouch that it goes in, and the rest of what is carried.
                keep(row->ammoTypeText, row->magCountText, row->roundsCountText, hip.itemName, hip.picture,
                     editor.magPouch->refillMagsButton);
                for (const Ref<LoadoutExplosiveUI>& slot : editor.loadoutExplosives)
                    keep(slot);
                for (const Ref<LoadoutConsumableUI>& slot : editor.loadoutConsumables)
                    keep(slot);
            }
        }
        // What is all set: the gun on the hip and its spare.
        if (name == "CloseCraftingTableStep" && crafting->inventoryToggle->IsOn()) {
            keep(hip.itemName, hip.picture, hip.ammoTypeText);
            if (const MagazinesUI* row = editor.magPouch->FindRow(hip.ammoType))
                keep(row->magCountText, row->roundsCountText);
        }
    }
    if (const ColonyUI* colony = World::Find<ColonyUI>(); colony && name == "HealColonistStep")
        keep(colony->colonistInventoryUI->healthText, colony->colonistInventoryUI->healthBar);

    // The control itself, or what holds it, is where the arrow touches.
    const Object* pointed = step.PointedControl();
    std::erase_if(kept, [&](const Object* object) {
        if (!object || !object->IsActiveInHierarchy())
            return true;
        for (const Object* each = pointed; each; each = each->Parent())
            if (each == object)
                return true;
        return false;
    });
    return kept;
}

void Press(TestApp& app, const std::string& key) {
    Input::Inject(KeyEvent{key});
    app.StepFrames();
    Input::Inject(KeyEvent{key, false});
    app.StepFrames();
}

struct TutorialTest : testing::Test {
    void PlayUntil(std::string_view step) {
        EnterHub(app);
        ASSERT_TRUE(pupil.PlayUntil(step)) << "Stuck at " << Pupil::StepName();
    }

    [[nodiscard]] bool AwaitTutorial(int index) {
        return app.StepUntil([index] { return TutorialData::Live().tutorialIndex == index; });
    }

    GameApp app;
    Pupil pupil{app};
};

/// A whole tutorial on a screen of one shape, as a player meets it from the start: a small one, one nearly square,
/// and a wide one.
struct TutorialScreen : TutorialTest, testing::WithParamInterface<Pixels> {};

TEST_P(TutorialScreen, ANewPlayerIsLedThroughEveryStep) {
    Display::SetSize(GetParam());
    std::vector<std::string> steps;
    // What the hint was last looked at for: a step that moves on to another control, as the pouch does once the
    // gun's card is closed, is looked at again.
    Ref<Object> checkedControl;
    const auto checkHint = [&](TutorialStep& step) {
        SCOPED_TRACE(step.GetName() + " at " + (step.PointedControl() ? step.PointedControl()->name : "nothing"));
        checkedControl = step.PointedControl() ? Ref<Object>{*step.PointedControl()} : Ref<Object>{};
        if (!dynamic_cast<ControlStep*>(&step) && !step.PointedControl())
            return;

        // Once the hint has settled.
        app.StepSeconds(0.5f);
        const Element& box = *step.hint->GetObject().Get<Element>();
        const Object* arrow = step.hint->GetObject().Parent()->FindChild("Arrow");
        EXPECT_THAT(ControlsUnder(box, step), testing::IsEmpty());
        if (arrow->IsActiveInHierarchy()) {
            EXPECT_THAT(ControlsUnder(*arrow->Get<Element>(), step), testing::IsEmpty());
        }
        if (!dynamic_cast<ControlStep*>(&step))
            return;
        ASSERT_TRUE(step.PointedControl());
        EXPECT_EQ(UsableControls().size(), step.GetName() == "NameColonistStep" ? 2u : 1u);
        const Rect hint = box.ScreenRect();
        const Rect control = step.PointedControl()->Get<Element>()->ScreenRect();
        const Rect screen{{}, Vec2{Display::Size()}};
        EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max));
        EXPECT_FALSE(Overlap(hint, control));
        // Nor what the step is about, and the arrow stands by its own control only.
        for (const Object* kept : KeptClear(step)) {
            const Rect rect = kept->Get<Element>()->ScreenRect();
            EXPECT_FALSE(Overlap(hint, rect)) << "The box hides " << kept->name;
            if (arrow->IsActiveInHierarchy()) {
                EXPECT_FALSE(Overlap(arrow->Get<Element>()->ScreenRect(), rect)) << "The arrow hides " << kept->name;
            }
        }
        if (arrow->IsActiveInHierarchy()) {
            const Rect pointer = arrow->Get<Element>()->ScreenRect();
            EXPECT_TRUE(screen.Contains(pointer.min) && screen.Contains(pointer.max));
            EXPECT_FALSE(Overlap(hint, pointer));
            EXPECT_TRUE(TouchesItsControl(pointer, step));
        }
        const Object* touched = UiSystem::HitTest(hint.Center());
        EXPECT_FALSE(touched && touched->GetInParents<TutorialStep>());
    };
    pupil.onStep = [&](TutorialStep& step) {
        steps.push_back(step.GetName());
        EXPECT_EQ(OpenExits(), step.GetName() == "ShowExitsStep" ? 3 : 0) << step.GetName();
        checkHint(step);
    };
    pupil.actFirst = [&](TutorialStep& step) {
        if (step.PointedControl() && step.PointedControl() != checkedControl.Get() && World::Find<TableUI>())
            checkHint(step);
        return false;
    };
    PlayUntil("");

    EXPECT_EQ(steps.size(), 34u) << testing::PrintToString(steps);
    EXPECT_EQ(OpenExits(), 3);
    EXPECT_EQ(TutorialData::Live().tutorialIndex, tutorialCount);
    const GunData gun = Player::Local()->GetGunData(Holsters::RightHip);
    EXPECT_EQ(gun.sightTier, 1);
    EXPECT_EQ(gun.stockTier, 1);
    ASSERT_EQ(ColonyManager::GetColonistCount(), 1);
    EXPECT_TRUE(ColonyManager::GetColonistAtIndex(0)->IsFullHealth());

    EnterHub(app);
    app.StepFrames();
    EXPECT_FALSE(TutorialManager::Registered());
    EXPECT_EQ(app.CountEvents("tutorial_begin"), tutorialCount);
    EXPECT_EQ(app.CountEvents("tutorial_step"), 34 - tutorialCount);
    EXPECT_EQ(app.CountEvents("tutorial_complete"), tutorialCount + 1);
}

INSTANTIATE_TEST_SUITE_P(, TutorialScreen, testing::Values(Pixels{1280, 720}, Pixels{1024, 768}, Pixels{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(TutorialTest, QuittingAtAnyStepLeavesAGameThatCanBePlayedOn) {
    const TemporaryDirectory saves;
    std::vector<std::string> steps;
    std::array<int, 5> lastProgress{};
    pupil.onStep = [&](TutorialStep& step) {
        // A step that changed nothing would leave the same save as the one before.
        const InventoryManager& inventory = *InventoryManager::Instance();
        const std::array progress{TutorialData::Live().tutorialIndex, InventoryManager::WeaponResources(),
                                  InventoryManager::ColonyResources(), inventory.GetCraftedGunCount(),
                                  static_cast<int>(inventory.GetLoadout().magazines.size())};
        if (std::exchange(lastProgress, progress) == progress)
            return;
        SaveManager::Instance()->Save();
        app.StepFrames(10);
        std::filesystem::copy(app.DataDirectory(), saves.path / step.GetName(),
                              std::filesystem::copy_options::recursive);
        steps.push_back(step.GetName());
    };
    PlayUntil("");

    for (const std::string& step : steps) {
        GameApp nextRun{Managers::Standing, saves.path / step};
        EnterHub(nextRun);
        EXPECT_TRUE(Pupil{nextRun}.PlayUntil()) << "Quit at " << step << ", stuck at " << Pupil::StepName();
        EXPECT_EQ(OpenExits(), 3) << step;
    }
}

TEST_F(TutorialTest, TheColonyTableOpensFromItsEndAfterKeysPressedWhileLooting) {
    bool looted = false;
    pupil.actFirst = [&](TutorialStep& step) {
        if (looted || step.GetName() != "LootBackpack" || !Player::Local()->nearbyLoot)
            return false;
        Press(app, "f");
        app.StepSeconds(0.5f);
        Press(app, "r");
        Press(app, "f");
        looted = true;
        return true;
    };
    PlayUntil("GoToColonyTableStep");
    ASSERT_TRUE(looted);
    ASSERT_TRUE(app.StepUntil([] { return !Player::Local()->IsBusy(); }));

    // Up to one end of the bench, well off its middle, and on into it.
    const Vec3 table = World::Find<ColonyTable>()->GetObject().Position();
    const Vec3 beside = table + Vec3{-3, 0, 0.4f};
    for (int stride = 0; stride < 100 && glm::distance(Flat(Player::Local()->Position()), Flat(beside)) > 0.2f;
         ++stride)
        pupil.WalkToward(beside);
    for (int stride = 0; stride < 12; ++stride)
        pupil.WalkStraightAt(table + Vec3{0, 0, 0.4f});
    app.StepSeconds(0.5f);
    const Vec3 offset = Player::Local()->Position() - table;
    EXPECT_NEAR(offset.x, -1.32f, 0.05f) << "Against the bench";
    EXPECT_NEAR(offset.z, 0.4f, 0.05f);

    ASSERT_EQ(Pupil::StepName(), "OpenColonyTableStep");
    EXPECT_TRUE(PlayerUIManager::Instance()->interactUI->craftUI->IsActiveInHierarchy());
    Press(app, "f");
    EXPECT_TRUE(app.StepUntil([] { return World::Find<TableUI>() != nullptr; }));
    EXPECT_TRUE(pupil.PlayUntil());
}

TEST_F(TutorialTest, StrayTapsAtTheTablesSpendAndCloseNothing) {
    RandomStream random{7};
    pupil.onStep = [&](TutorialStep& step) {
        // A tap can finish the step, and its object may be gone by the next one.
        const Ref<TutorialStep> current{step};
        for (int tap = 0; tap < 200 && current && current->IsRunning() && dynamic_cast<ControlStep*>(current.Get());
             ++tap)
            TapAt(app, Vec2{random.Value(), random.Value()} * Vec2{Display::Size()});
    };
    PlayUntil("");
    EXPECT_EQ(app.CountEvents("tutorial_complete"), tutorialCount + 1);
}

TEST_F(TutorialTest, HintsNameTheControlsOfTheDeviceInUse) {
    PlayUntil("MoveStep");
    const std::pair<DeviceKind, std::string> hints[]{
        {DeviceKind::KeyboardAndMouse, "Use WASD to walk."},
        {DeviceKind::Gamepad, "Use Left stick to walk."},
        {DeviceKind::Touch, "Drag on the left half of the screen to walk."}};
    for (const auto& [device, text] : hints) {
        Input::SetLastDevice(device);
        app.StepFrames(2);
        EXPECT_THAT(ScreenTexts(), Contains(text));
    }
}

TEST_F(TutorialTest, ASlightTurnPastNorthIsNoLookAround) {
    PlayUntil("LookStep");
    pupil.Turn(-10);
    app.StepSeconds(1);
    EXPECT_EQ(Pupil::StepName(), "LookStep");
}

TEST_F(TutorialTest, TheRaiderCanBeAimedAtWithoutAimAssist) {
    SettingsManager::SetAimAssistOn(false);
    PlayUntil("AimAtRaider");
    // Whoever puts the gun away again is asked to draw it.
    Player::Local()->ToggleEquipActiveGun();
    ASSERT_TRUE(app.StepUntil([] { return !Player::Local()->equippedGun; }));
    EXPECT_TRUE(pupil.PlayUntil("ExecuteRaider"));
}

TEST_F(TutorialTest, TutorialsThatCannotBeFinishedArePassedOver) {
    TutorialData::Live().tutorialIndex = 1;
    SetBalance(ResourceType::Weapon, 0);
    // Enough for the recruit, but not for healing it.
    SetBalance(ResourceType::Colony, 1899);
    EnterHub(app);
    EXPECT_TRUE(AwaitTutorial(tutorialCount));
    EXPECT_EQ(app.CountEvents("tutorial_begin"), 0);
    EXPECT_EQ(OpenExits(), 3);
}

TEST_F(TutorialTest, RunningOutOfResourcesFreesTheScreenAndTheExits) {
    PlayUntil("UpgradeSightGun");
    const Ref<Object> pulsed = TutorialManager::CurrentStep()->PointedControl();
    SetBalance(ResourceType::Weapon, 0);
    ASSERT_TRUE(AwaitTutorial(2));
    EXPECT_EQ(pulsed->LocalScale(), Vec3{1});
    EXPECT_EQ(OpenExits(), 3);

    // The next one waits for the player to leave the table.
    app.StepSeconds(1);
    EXPECT_EQ(Pupil::StepName(), "");
    EXPECT_THAT(ScreenTexts(), Contains("Never mind, boss"));
    Tap(app, *World::Find<TableUI>()->finishButton);
    EXPECT_TRUE(pupil.PlayUntil("GoToColonyTableStep"));
}

TEST_F(TutorialTest, RunningOutOfAmmunitionEndsTheShootingTutorial) {
    PlayUntil("FireAtRaider");
    Player& player = *Player::Local();
    player.equippedGun->magazine->ammoCount = 0;
    app.StepSeconds(6);
    ASSERT_EQ(Pupil::StepName(), "FireAtRaider") << "There is still a spare";
    EXPECT_EQ(TutorialManager::CurrentStep()->PointedControl(), &PlayerUIManager::Instance()->GetReloadObj());

    for (const SharedMagazine& spare : player.GetAllMagazines())
        spare->ammoCount = 0;
    EXPECT_TRUE(AwaitTutorial(3));
}

} // namespace
} // namespace ironhold
