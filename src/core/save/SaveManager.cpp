/*
 * Moves the player's progress between the live records and stored JSON. Loading tries a local file
 * first and, when there is none, the cloud if cloud saving is on. Saving writes the file, the
 * cloud or, while a local save is moving up, both. Cloud work is a chain of callbacks in which a
 * step starts the next one or goes to the failure step. The outcome flags are shared and outlive
 * the manager, while the opened saved game and what is known of the cloud belong to it.
 */
#include "core/save/SaveManager.h"

#include "colony/ColonyData.h"
#include "colony/tutorial/TutorialData.h"
#include "core/startup/StartupManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Guid.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "services/Config.h"
#include "services/Dialogs.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr const char* editorFile = "./savedGame.json";

/// What outlasts a manager.
struct SharedState {
    Event<bool> onSaveLoaded;
    int daysSinceFirstLaunch = 0;
    bool canSaveCloud = true;
    /// The game time that has been added to the played time so far.
    double secondsCounted = 0;
    /// The latest save could not be stored. The player has been told, and is told again before quitting.
    bool failing = false;
    bool askingToQuit = false;
};

SharedState& Shared() {
    return App::Static<SharedState>();
}

/// Such as "res.bytes-unreadable-2030-06-15-12-00-00-3f2504e0". The last part keeps two of one second apart.
std::string NameOfCopy(std::string_view name, std::string_view label) {
    std::string date = Dates::Now();
    // A colon is not allowed in file names on some systems, so it becomes a dash, as do spaces.
    std::ranges::replace_if(
        date, [](char c) { return c == ' ' || c == ':'; }, '-');
    return fmt::format("{}-{}-{}-{:.8}", name, label, date, NewGuid());
}

void TellOfUnreadableSave() {
    DialogQueue::Modal().Show({.label = "Saved game",
                               .title = "Your save is unreadable",
                               .body = "It has been set aside, unchanged, with \"unreadable\" in its name. "
                                       "The game goes on without it.",
                               .buttons = {"OK"}});
}

void TellOfFailedSave() {
    DialogQueue::Modal().Show({.label = "Saved game",
                               .title = "Your progress is not being saved",
                               .body = "The game could not write your save: the disk may be full. It tries again "
                                       "at every save; until one works, what you do is kept only while it runs.",
                               .buttons = {"OK"}});
}

/// Tells the player of the first of a run of failed saves.
void NoteOutcome(bool saved) {
    // The exchange runs at every outcome and hands back the one before. For the outcomes saved,
    // failed, failed, saved, failed, the player is told twice: at the first failure of each run.
    if (!std::exchange(Shared().failing, !saved) && !saved)
        TellOfFailedSave();
}

} // namespace

// A new field also needs a place in GetSaveData and SetSaveData; otherwise its default is written
// and its loaded value is dropped.
struct SaveManager::SaveData {
    std::string startDate;
    std::string lastSaveDate;
    InventoryData inventoryData;
    XPData xpData;
    ColonyData colonyData;
    TutorialData tutorialData;
    std::vector<std::string> grantedPurchases;
    FIELDS(startDate, lastSaveDate, inventoryData, xpData, colonyData, tutorialData, grantedPurchases)

    /// The last field is there only for the moment between a purchase and its confirmation.
    void WriteJson(const JsonWriter& json) const {
        VisitFields([&](std::string_view name, const auto& field) {
            if (name != "grantedPurchases" || !grantedPurchases.empty())
                json[name].Write(field);
        });
    }
};

Event<bool>& SaveManager::OnSaveLoaded() {
    return Shared().onSaveLoaded;
}

int SaveManager::GetDaysSinceFirstLaunch() {
    return Shared().daysSinceFirstLaunch;
}

bool SaveManager::CanSaveCloud() {
    return Shared().canSaveCloud;
}

void SaveManager::SetCanSaveCloud(bool value) {
    Shared().canSaveCloud = value;
}

// The local file is both sealed and opened with this key, so a change to how it is made leaves
// existing files unreadable.
Cipher::Key SaveManager::SavedKey() {
    const std::string& text = Config::Get().saveKey;
    Cipher::Key key{};
    // A text longer than the key is cut; a shorter one leaves zero bytes at the end.
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    key.front() = key.back();
    return key;
}

void SaveManager::OnCreate() {
    Singleton::OnCreate();
    GameServices::Get().onLoginSucceeded.Subscribe(this, &SaveManager::UserLoggedIn);
    GameServices::Get().onLoginFailed.Subscribe(this, UserLoginFailed);
    App::OnQuitAsked().Subscribe(this, &SaveManager::HoldQuitWhileUnsaved);
}

void SaveManager::HoldQuitWhileUnsaved(bool& quit) {
    // Asked again while the question is up, the player means it.
    if (!Shared().failing || std::exchange(Shared().askingToQuit, true))
        return;
    // Refused at once, because the save below may finish long after this call has returned.
    quit = false;
    const auto ask = [this] {
        DialogQueue::Modal().Show({.label = "Saved game",
                                   .title = "Quit without saving?",
                                   .body = "Your save still cannot be written, so what you have done since the last "
                                           "save that worked would be lost. Free some space on the disk, then try "
                                           "again.",
                                   .buttons = {"Keep playing", "Quit"},
                                   .onAnswer = {this, [](int answer) {
                                                    Shared().askingToQuit = false;
                                                    if (answer == 1)
                                                        App::Current().RequestQuit();
                                                }}});
    };
    // One more try first, in case there is room again.
    Save({this, [ask](bool saved) {
              if (saved)
                  App::Current().RequestQuit();
              else
                  ask();
          }});
}

void SaveManager::UserLoggedIn() {
    // This comes before the load, which chooses between file and cloud by this flag.
    SetCanSaveCloud(true);
    LoadSaveMobile();
}

void SaveManager::UserLoginFailed() {
    StartupManager::SignInFailed();
}

void SaveManager::NewSave() {
    // If a save was already under way, the cloud may hold it, so the next cloud write has to look
    // there first and set it aside. This must be tested before the start date is overwritten.
    cloudMayBeReplaced &= startDate.empty();
    startDate = Dates::Now();
    UpdateDaysSinceFirstLaunch();
    Save();
}

void SaveManager::SaveMobile(Callback<bool> told) {
    const Callback<bool> onSaved{this, [told](bool saved) {
                                     NoteOutcome(saved);
                                     told(saved);
                                 }};
    // Numbers the write, so that its end can tell whether a later one has begun.
    const int write = ++writesBegun;
    // During a move to the cloud the file is written as well. If the cloud then fails, the
    // progress still counts as stored.
    const bool storedLocally = (!CanSaveCloud() || movingToCloud) && SaveLocalFile();
    if (!CanSaveCloud()) {
        onSaved(storedLocally);
        return;
    }
    const auto finish = [=, this] {
        // An older write must not delete a file that already holds newer progress. If write 4 ends
        // after write 5 has begun, the file stays until 5 has ended well.
        if (movingToCloud && write == writesBegun) {
            const Status removed = DataFolder::Remove(localFileName);
            if (!removed)
                Log::Error("The local save could not be deleted: {}", removed.Error());
            // If the file could not be deleted the move goes on, so later saves keep the file
            // current and try the deletion again.
            movingToCloud = !removed;
        }
        onSaved(true);
    };
    SaveCloud(finish, [=] { onSaved(storedLocally); });
}

void SaveManager::LoadSaveMobile() {
    switch (LoadLocalFile()) {
    case LocalSave::Loaded:
        // A local save says nothing about what the cloud holds, so the first cloud write must read
        // before it replaces.
        cloudMayBeReplaced = false;
        movingToCloud = CanSaveCloud();
        SaveLoaded(false);
        // This comes after the load event, so changes that listeners make at once are part of the
        // first upload.
        if (movingToCloud)
            Save();
        break;
    case LocalSave::Absent:
        if (CanSaveCloud())
            LoadCloud();
        else
            SaveLoaded(true);
        break;
    // A file that is there but cannot be used is not taken for a new start, since the next save
    // would then write over it.
    case LocalSave::OutOfReach: StartupManager::SignInFailed(); break;
    }
}

void SaveManager::SaveEditor() const {
    if (const Status status = Disk::Get().WriteAndFlush(editorFile, ToJson(GetSaveData())))
        Log::Info("Saved Game Editor");
    else
        Log::Error("The development save could not be written: {}", status.Error());
}

void SaveManager::LoadSaveEditor() {
    const Result<std::string> json = Disk::Get().Read(editorFile);
    // A file that cannot be read and one that cannot be parsed end alike: as a new save.
    const Status status = json ? SetSaveJson(*json) : Failure{json.Error()};
    if (!status)
        Log::Warning("No development save: {}", status.Error());
    cloudMayBeReplaced = false;
    SaveLoaded(!status);
}

// The record

SaveManager::SaveData SaveManager::GetSaveData() const {
    return {.startDate = startDate,
            .lastSaveDate = Dates::Now(),
            .inventoryData = InventoryManager::Instance()->inventoryData,
            .xpData = XPManager::Instance()->xpData,
            .colonyData = ColonyData::Live(),
            .tutorialData = TutorialData::Live(),
            .grantedPurchases = grantedPurchases};
}

// Both manager instances must exist by now, as they take their parts of the record directly.
void SaveManager::SetSaveData(const SaveData& loaded) {
    startDate = loaded.startDate;
    InventoryManager::Instance()->Load(loaded.inventoryData);
    XPManager::Instance()->Load(loaded.xpData);
    ColonyData::Load(loaded.colonyData);
    TutorialData::Load(loaded.tutorialData);
    grantedPurchases = loaded.grantedPurchases;
}

Status SaveManager::SetSaveJson(std::string_view json) {
    // The text is parsed into a separate record, so one that fails to parse leaves the live
    // progress as it was.
    SaveData loaded;
    Status status = FromJson(json, loaded);
    if (status)
        SetSaveData(loaded);
    return status;
}

void SaveManager::SaveLoaded(bool newSave) {
    if (newSave) {
        // These two outlast the managers, and may still hold a save from before the return to the main menu.
        ColonyData::Load({});
        TutorialData::Load({});
    }
    // The day count is renewed after the listeners have run, so it takes in a start date that one
    // of them sets.
    OnSaveLoaded().Raise(newSave);
    UpdateDaysSinceFirstLaunch();
}

void SaveManager::UpdateDaysSinceFirstLaunch() const {
    // Rounded to the nearest day: 1.6 days count as 2.
    Shared().daysSinceFirstLaunch = RoundToInt(Dates::DaysBetween(Dates::ParseOrNow(startDate), Time::WallNow()));
}

// The local file

bool SaveManager::SaveLocalFile() const {
    // The file is touched only once the whole text has been enciphered, so a failure there leaves
    // the earlier save in place.
    const Result<std::string> sealed = Cipher::Encrypt(ToJson(GetSaveData()), SavedKey());
    const Status status = sealed ? DataFolder::Replace(localFileName, *sealed) : Failure{sealed.Error()};
    if (!status)
        Log::Error("The local save could not be written: {}", status.Error());
    return static_cast<bool>(status);
}

SaveManager::LocalSave SaveManager::LoadLocalFile() {
    if (!DataFolder::Exists(localFileName))
        return LocalSave::Absent;
    const Result<std::string> sealed = DataFolder::Read(localFileName);
    if (!sealed) {
        Log::Error("The local save could not be opened: {}", sealed.Error());
        return LocalSave::OutOfReach;
    }
    const Result<std::string> json = Cipher::Decrypt(*sealed, SavedKey());
    const Status status = json ? SetSaveJson(*json) : Failure{json.Error()};
    if (status)
        return LocalSave::Loaded;

    Log::Error("The local save is unreadable: {}", status.Error());
    // The file must be out of the way before it is reported as absent, or the next save would
    // replace it. If it cannot be moved, the load stops instead.
    if (const Status moved = DataFolder::Move(localFileName, NameOfCopy(localFileName, "unreadable")); !moved) {
        Log::Error("The local save could not be set aside: {}", moved.Error());
        return LocalSave::OutOfReach;
    }
    TellOfUnreadableSave();
    // The caller goes on as if there had been no file, which may still bring a save from the
    // cloud.
    return LocalSave::Absent;
}

// The cloud

void SaveManager::OpenSaveData(Step then, Step onFailed) {
    if (!GameServices::Get().IsInitialized()) {
        Log::Warning("OpenSaveData: Games Services not Initialized");
        onFailed();
        return;
    }
    // A saved game that is already open is used again, and the next step then runs inside this
    // call.
    if (ValidSavedGame()) {
        then();
        return;
    }
    const auto onOpened = [=, this](const Result<SavedGame>& opened) {
        if (!opened) {
            Log::Error("OpenSaveData: {}", opened.Error());
            onFailed();
            return;
        }
        // Two openings can overlap. The first result stays, along with the played time already
        // added to its metadata.
        if (!ValidSavedGame())
            savedGame = *opened;
        then();
    };
    GameServices::Get().Open(savedGameName, {this, onOpened});
}

void SaveManager::ReadSaveData(std::function<void(const std::string&)> then, Step onFailed) {
    const auto onRead = [=](const Result<std::string>& data) {
        if (data) {
            then(*data);
        } else {
            Log::Error("OnReadSaveDataMobile: {}", data.Error());
            onFailed();
        }
    };
    // The saved game is looked up inside the step, because it may not be set until the opening has
    // succeeded.
    OpenSaveData([=, this] { GameServices::Get().Read(*savedGame, {this, onRead}); }, onFailed);
}

void SaveManager::WriteSavedGame(const SavedGame& game, std::string data, Step then, Step onFailed) {
    const auto onWritten = [=](const Status& status) {
        if (status) {
            then();
        } else {
            Log::Error("OnSaveGameMobile: {}", status.Error());
            onFailed();
        }
    };
    GameServices::Get().Write(game, std::move(data), {this, onWritten});
}

// Needs an opened saved game, whose metadata goes with the copy. The next step runs only once the
// copy is stored, so the original is not replaced before that.
void SaveManager::KeepCloudCopy(std::string_view label, std::string data, Step then, Step onFailed) {
    WriteSavedGame({NameOfCopy(savedGameName, label), savedGame->metadata}, std::move(data), std::move(then),
                   std::move(onFailed));
}

// The steps are defined from last to first. Unreadable data passes through apply, KeepCloudCopy,
// empty, startOver and finish; a failure on the way ends at the sign-in prompt.
void SaveManager::LoadCloud() {
    const Step onFailed = StartupManager::SignInFailed;
    const auto finish = [this](bool newSave) {
        // From here on the cloud holds either the save just loaded or nothing, so writes need not
        // read first.
        cloudMayBeReplaced = true;
        SaveLoaded(newSave);
    };
    const auto startOver = [=] {
        TellOfUnreadableSave();
        finish(true);
    };
    // Leaves the cloud with empty data, which the next load takes as no save instead of meeting
    // the same unreadable text.
    const auto empty = [=, this] { WriteSavedGame(*savedGame, {}, startOver, onFailed); };
    const auto apply = [=, this](const std::string& data) {
        // Empty data means that nothing has been saved yet. It skips the parser, counts as a
        // success and ends as a new save.
        if (const Status status = data.empty() ? Status{} : SetSaveJson(data); !status) {
            Log::Error("The cloud save is unreadable: {}", status.Error());
            KeepCloudCopy("unreadable", data, empty, onFailed);
            return;
        }
        finish(data.empty());
    };
    ReadSaveData(apply, onFailed);
}

void SaveManager::SaveCloud(Step then, Step onFailed) {
    const auto write = [=, this] { WriteSaveData(then, onFailed); };
    if (cloudMayBeReplaced) {
        OpenSaveData(write, onFailed);
        return;
    }
    const auto tellAndWrite = [write] {
        TellOfUnreadableSave();
        write();
    };
    const auto keepAnyOtherSave = [=, this](const std::string& data) {
        SaveData other;
        // The flag is tested again, since another write may have set it while this read was under
        // way.
        if (data.empty() || cloudMayBeReplaced)
            write();
        else if (!FromJson(data, other))
            KeepCloudCopy("unreadable", data, tellAndWrite, onFailed);
        else if (other.startDate != startDate)
            KeepCloudCopy("replaced", data, write, onFailed);
        else
            write();
    };
    ReadSaveData(keepAnyOtherSave, onFailed);
}

void SaveManager::WriteSaveData(Step then, Step onFailed) {
    // Any other save has been copied aside by now, so later writes may go straight ahead, even if
    // this one fails.
    cloudMayBeReplaced = true;
    // Adds just the time since the last count: writes at 100 and 160 seconds add 100 and then 60.
    savedGame->metadata.playedSeconds += Time::Now() - std::exchange(Shared().secondsCounted, Time::Now());
    // The record is gathered here and not when the save was asked for, so changes made while the
    // cloud was opened or read are included.
    WriteSavedGame(*savedGame, ToJson(GetSaveData(), JsonStyle::Indented), std::move(then), std::move(onFailed));
}

} // namespace ironhold
