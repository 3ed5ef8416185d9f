/*
 * Builds one finished save in a child process and then hands out copies of the folder that holds
 * it. The constructor makes a temporary root and waits while the child plays the save into a
 * subfolder. From then on a copy costs only file work, and everything lies under the root, so
 * removing that clears it all.
 */
#include "bench/Veteran.h"

#include "bench/ChildProcess.h"
#include "bench/Client.h"
#include "colony/ColonyManager.h"
#include "colony/tutorial/TutorialData.h"
#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "items/CharacterStaticData.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"

namespace ironhold {
namespace {

namespace fs = std::filesystem;

constexpr int level = 30;
constexpr int pastAllTutorials = 100;
constexpr const char* original = "original";

fs::path NewFolderIn(const fs::path& parent) {
    std::string pattern = parent / "ironhold-bench-XXXXXX";
    // mkdtemp fills in the X's within the string itself, so afterwards `pattern` is the path of
    // the folder it made.
    if (!mkdtemp(pattern.data()))
        Abandon(fmt::format("no folder can be made in {}", parent.string()));
    return pattern;
}

template <class Data>
Data Craft(std::string_view name) {
    return InventoryManager::Instance()->GetKind<Data>(name)->CreateCraftedItem();
}

void WriteSave(const fs::path& folder) {
    Client client{{.dataDirectory = folder}};
    client.StepUntil("a new colony", [] { return World::ActiveScene().name == Scenes::createColonyScene; });

    ColonyManager::SetColonyData(std::string{CharacterStaticData::CharacterSkins.front()}, "Bench");
    TutorialData::Live().tutorialIndex = pastAllTutorials;
    XPManager::Instance()->xpData.totalXP = XPManager::GetXPAmountForLevel(level);
    InventoryManager::Instance()->SetLoadout({.gunDataRightShoulder = Craft<GunData>("AK47"),
                                              .gunDataLeftShoulder = Craft<GunData>("Shotgun"),
                                              .gunDataRightHip = Craft<GunData>("M1911"),
                                              .armorData = Craft<ArmorData>("MediumArmor")});
    SaveManager::Instance()->NewSave();
    client.StepSeconds(1);
}

} // namespace

Veteran::Veteran() : root(NewFolderIn(fs::temp_directory_path())) {
    fs::create_directory(root / original);
    // The client's global managers live and end in the child. A child that fails stops the run
    // here, so no copy is ever taken of a save that was not finished.
    if (!ChildProcess{[this] { WriteSave(root / original); }}.Wait())
        Abandon("the save could not be made");
}

Veteran::~Veteran() {
    // With an error code, remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path Veteran::NewCopy() const {
    const fs::path copy = NewFolderIn(root);
    // The target already exists, so the contents of the original land directly in it.
    fs::copy(root / original, copy, fs::copy_options::recursive);
    return copy;
}

} // namespace ironhold
