// What the game takes for granted of its content. The places have tests of their own in raid/places.

#include "ai/Raider.h"
#include "characters/body/AllegianceMark.h"
#include "characters/weapons/BaseFire.h"
#include "characters/weapons/Gun.h"
#include "colony/Colonist.h"
#include "colony/Hub.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Content.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "hud/PlayerUIManager.h"
#include "items/progression/XPManager.h"
#include "raid/places/PlaceLayout.h"
#include "screens/tables/Table.h"
#include "support/Raids.h"

#include <iterator>
#include <set>
#include <sstream>

namespace ironhold {
namespace {

using namespace testing;

// Taken off the left and the right alike, so a screen 1680 across keeps 1560 between its cut-outs.
constexpr float sideCutOut = 60;

// The expectation keeps a test that loops over the names from passing on an empty folder with
// nothing checked. It doesn't stop the caller, which still gets the empty list.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : Content::List(folder, ".json"))
        names.push_back(entry.first);
    EXPECT_THAT(names, Not(IsEmpty())) << folder;
    return names;
}

/// The screens' sizes from 4:3 to 21:9. The widest has cut-outs at its sides, as a phone held sideways has.
constexpr std::array screenShapes{Pixels{960, 720}, Pixels{1280, 720}, Pixels{1680, 720}};

// Only a screen more than twice as wide as it is high gets the insets: 1680 is more than 1440,
// 1280 isn't.
void SetScreenSize(Pixels size) {
    Display::SetSize(size);
    if (size.x > 2 * size.y) {
        Display::EditFacts().insetMin = {sideCutOut, 0};
        Display::EditFacts().insetMax = {sideCutOut, 0};
    }
}

/// The hub on a screen of `size`, with the tutorials behind the player.
void EnterFinishedHub(GameApp& app, Pixels size, int colonists = 0) {
    // The size, the tutorial index and the colonists are set before EnterHub, so they are in place
    // when the hub starts.
    SetScreenSize(size);
    TutorialData::Live().tutorialIndex = tutorialCount;
    for (int colonist = 0; colonist < colonists; ++colonist)
        ColonyManager::AddColonist();
    EnterHub(app);
}

/// Expects a kind and its templates for each file of a tuning folder, and notes the levels that unlock them.
template <class Data, class Stats>
void CheckKinds(const std::string& folder, std::set<int>& levels) {
    // The file name ties everything together: the stats must repeat it as prefabName, the
    // inventory must know a kind by it, and both template keys are derived from it.
    for (const std::string& name : FileNames("tuning/" + folder)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ItemTuning::Stats<Stats>(name)->prefabName, name);
        EXPECT_TRUE(InventoryManager::Instance()->FindKind<Data>(name)) << "is not in tuning/Inventory.json";
        for (const std::string& key : {ItemKeys::Networked(name), ItemKeys::Picture(name)})
            EXPECT_TRUE(Assets::CreateNow(key)) << "has no template " << key;
        // The caller passes one set for several folders. It drops duplicates, so two items
        // unlocked at level 3 count as one level.
        levels.insert(ItemTuning::Item<Stats>(name)->unlockLevel);
    }
}

/// Expects every control on show to be big enough for a thumb and, unless it scrolls, wholly inside the safe area.
/// A shield that takes the taps around an open list may fill the whole screen.
void CheckControls() {
    constexpr float leastHeight = 48;
    // One unit of slack on every side, so a control lying right on the edge doesn't fail through
    // rounding.
    const Rect screen{Display::SafeArea().min - 1.0f, Display::SafeArea().max + 1.0f};
    int shown = 0;
    for (const Control* control : World::FindAll<Control>()) {
        const Object& object = control->GetObject();
        const bool scrolls = object.GetInParents<ScrollView>();
        // A control with no point to tap is passed over. One inside a ScrollView is kept even so,
        // since it may merely be scrolled out of sight.
        if (!scrolls && !UiSystem::FindTapPoint(object))
            continue;
        ++shown;
        const Rect rect = object.Get<Element>()->ScreenRect();
        // Heights are judged at this one size. They are rounded first, so 47.6 passes as 48 and
        // 47.4 fails.
        if (Display::Size() == Pixels{1280, 720}) {
            EXPECT_GE(std::round(rect.Size().y), leastHeight) << object.Parent()->name << '/' << object.name;
        }
        // A shield must cover both directions to within one unit. A bar that is only as wide as
        // the screen still has to keep to the safe area.
        const bool shields = rect.Size().x >= Display::Width() - 1 && rect.Size().y >= Display::Height() - 1;
        EXPECT_TRUE(scrolls || shields || (screen.Contains(rect.min) && screen.Contains(rect.max))) << object.name;
    }
    // Without this, a screen that failed to open would pass, as the loop would have had nothing to
    // measure.
    EXPECT_GT(shown, 0);
}

// A broken file ends the program with its name.
TEST(Content, EveryEffectAndPlaceLoads) {
    for (const std::string& name : FileNames("effects"))
        EXPECT_GT(ParticleSettings::Get(name)->lifetime.y, 0) << name;
    for (const std::string& name : FileNames("places"))
        EXPECT_THAT(PlaceLayout::Get(name).exits, Not(IsEmpty())) << name;
}

// Scenery and shared pieces take their colours from their users, so one without a user would never be loaded.
TEST(Content, EveryPieceOfSceneryHasAUser) {
    std::set<std::string> words{"Spot"}; // The bend of every road.
    for (const char* folder : {"places", "models"}) {
        for (const auto& entry : Content::List(folder, ".json")) {
            std::string text = Content::ReadText(entry.second);
            // With quotes and commas turned into spaces, splitting at white space leaves bare
            // names: "Crate", "Barrel" gives Crate and Barrel. Keys become words as well, so a
            // name found anywhere in a file counts as used.
            std::ranges::replace_if(
                text, [](char letter) { return letter == '"' || letter == ','; }, ' ');
            std::istringstream stream{text};
            words.insert(std::istream_iterator<std::string>{stream}, {});
        }
    }
    // A user may name a piece with its folder or without: props/Crate is looked up as that and as
    // Crate. A name with no slash is looked up whole both times, since npos + 1 wraps round to 0.
    for (const char* folder : {"buildings", "ground", "props", "parts"})
        for (const std::string& name : Model::Names(folder))
            EXPECT_TRUE(words.contains(name) || words.contains(name.substr(name.find('/') + 1))) << name;
}

TEST(Content, EveryTunedItemCanBeCraftedAndSomethingUnlocksAtEachEarlyLevel) {
    GameApp app;
    std::set<int> levels;
    CheckKinds<GunData, GunStats>("guns", levels);
    CheckKinds<ArmorData, ArmorStats>("armor", levels);
    CheckKinds<ExplosiveData, ExplosiveStats>("explosives", levels);
    CheckKinds<ConsumableData, ConsumableStats>("consumables", levels);
    // Counts the distinct levels up to and including 12. Levels 1, 1, 2 and 13 would count as two;
    // of the levels 1 to 12, one may be missing.
    EXPECT_GE(std::distance(levels.begin(), levels.upper_bound(12)), 11);

    EXPECT_TRUE(std::ranges::any_of(InventoryManager::Instance()->GetInventoryExplosives(), [](const auto& kind) {
        return kind->GetStats().explosiveType == ExplosiveType::Planted &&
               kind->GetStats().triggerType == TriggerType::Proximity;
    }));
}

TEST(Content, EveryGunCostsWeaponResourcesComesEmptyAndHasItsSounds) {
    GameApp app;
    for (const std::string& name : FileNames("tuning/guns")) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ItemTuning::Item<GunStats>(name)->resourceType, ResourceType::Weapon);
        const Object* object = Assets::CreateNow(ItemKeys::Carried(name));
        // An assertion, because the object is dereferenced next. It ends the whole test, so the
        // guns later in the list go unchecked until this one has its template.
        ASSERT_TRUE(object) << "has no design in GunTemplates.cpp";
        const Gun& gun = *object->Get<Gun>();
        EXPECT_TRUE(gun.magazine && !gun.HasMagazine());
        EXPECT_TRUE(gun.reloadAudio && gun.baseFire->fireAudio) << "lacks a sound in sounds/events.json";
    }
}

TEST(Content, EveryCharacterHasOneSolidColliderAndItsLockOnTargetOnAChild) {
    GameApp app;
    EnterLocalRaid(app);
    for (const std::string_view key :
         {std::string_view{Player::templateKey}, Raider::templateKey, std::string_view{Colonist::templateKey}}) {
        SCOPED_TRACE(key);
        Object& character = *Assets::CreateNow(key);
        EXPECT_EQ(character.Layer(), LayerMasks::humansLayer);
        // Gets one entry per solid collider, namely its owner. A second collider on the character
        // itself would list it twice and fail the match, just as one on a child would.
        std::vector<const Object*> solid;
        for (const Collider* collider : character.GetAllInChildren<Collider>())
            if (!collider->isTrigger)
                solid.push_back(&collider->GetObject());
        EXPECT_THAT(solid, ElementsAre(&character));
        const Object& lockOn = character.Get<Human>()->lockOnTargetCollider->GetObject();
        EXPECT_EQ(lockOn.Parent(), &character);
        EXPECT_EQ(lockOn.Layer(), LayerMasks::targetLayer);
    }
}

TEST(Content, MarksTellFriendFromFoeAndGiveAwayNobodyWhoHides) {
    GameApp app;
    TutorialData::Live().tutorialIndex = tutorialCount;
    const auto markOf = [](const Human& human) { return human.GetObject().Get<AllegianceMark>()->Shown(); };
    // Two colonists are needed: the second becomes the companion, and the first is left as the one
    // whose mark is read in the hub.
    const SharedColonist stayer = ColonyManager::AddColonist();
    ColonyManager::UpdateCompanion(ColonyManager::AddColonist());
    EnterHub(app);
    EXPECT_EQ(markOf(*stayer->spawnedColonist), Allegiance::None);

    GameApp raid;
    ColonyManager::UpdateCompanion(ColonyManager::AddColonist());
    EnterLocalRaid(raid, 4);
    EXPECT_EQ(markOf(*Player::Local()), Allegiance::Self);
    EXPECT_EQ(markOf(*World::Find<Colonist>()), Allegiance::Companion);
    Raider& raider = *World::Find<Raider>();
    EXPECT_EQ(markOf(raider), Allegiance::Enemy);
    // Hiding and being downed are tried one at a time. Stealth is switched off again before the
    // second, so that None has to come from isDowned.
    raider.stealthActive = true;
    EXPECT_EQ(markOf(raider), Allegiance::None);
    raider.stealthActive = false;
    raider.isDowned = true;
    EXPECT_EQ(markOf(raider), Allegiance::None);
}

TEST(Content, EachRaidHasOneMainCameraAndAHudForThumbs) {
    for (const RaidMap& map : raidMaps) {
        GameApp app;
        Display::SetSize({1280, 720});
        EnterLocalRaid(app, 0, map);
        EXPECT_EQ(std::ranges::count(World::FindAll<Camera>(), true, &Camera::isMain), 1);
        EXPECT_TRUE(InventoryManager::Instance() && XPManager::Instance() && SaveManager::Instance());
        app.StepSeconds(20);
        CheckControls();
    }
}

TEST(Content, EveryTabOfTheTablesFitsEveryShapeOfScreen) {
    for (const Pixels& size : screenShapes) {
        SCOPED_TRACE(size.x);
        GameApp app;
        EnterFinishedHub(app, size, 1);
        for (Table* table : World::FindAll<Table>()) {
            // Each table is closed before the next one opens, because CheckControls looks at the
            // controls of the whole world and would otherwise measure two tables together.
            table->OpenTableUI({}, {});
            app.StepSeconds(2);
            CheckControls();
            for (Toggle* tab : table->tableUIObj->GetAllInChildren<Toggle>()) {
                tab->SetOn(true);
                app.StepSeconds(1);
                CheckControls();
            }
            table->CloseUI();
        }
    }
}

TEST(Content, TheMenusAndTheStoreFitEveryShapeOfScreen) {
    for (const Pixels& size : screenShapes) {
        SCOPED_TRACE(size.x);
        GameApp app;
        EnterFinishedHub(app, size);
        Tap(app, PlayerUIManager::Instance()->pauseButton->GetObject());
        CheckControls();
        // The graphics list opens over the panel.
        for (const char* label : {"Settings", "Medium", "Medium", "Done", "How to play", "Colony", "Battle", "Done"}) {
            // The labels are one path through the menus: each tap needs the screen that the tap
            // before it left, so they can't be reordered. Medium comes twice, once to open the
            // list and once to choose from it.
            SCOPED_TRACE(label);
            TapText(app, label);
            app.StepSeconds(0.5f);
            CheckControls();
        }
        TapText(app, "Resume");
        Table& table = *World::Find<Table>();
        table.OpenTableUI({}, {});
        app.StepSeconds(2);
        TapText(app, "Store");
        app.StepSeconds(1);
        CheckControls();
    }
}

} // namespace
} // namespace ironhold
