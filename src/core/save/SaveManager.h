#pragma once

#include "core/util/Singleton.h"
#include "engine/storage/Cipher.h"
#include "services/GameServices.h"

#include <optional>
#include <string>
#include <vector>

namespace ironhold {

/// Keeps the player's progress: in a cloud saved game while signed in, and otherwise in an enciphered local file.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* savedGameName = "IronholdSaveData";
    static constexpr const char* localFileName = "res.bytes";

    /// Writes the save where it belongs now. `onSaved`, which may run inside the call, learns whether it is stored.
    void Save(Callback<bool> onSaved = {}) { SaveMobile(std::move(onSaved)); }
    /// Starts a save whose first day is today.
    void NewSave();
    /// Loads the save from where it belongs now. Ends in `OnSaveLoaded` or, if it is out of reach, the sign-in prompt.
    void LoadSaveMobile();
    void LoadSaveData() { LoadSaveMobile(); }

    /// The transactions whose goods are in the live records while the store may still hold their receipts. They are
    /// saved along with the goods, so that no crash can have them granted twice.
    std::vector<std::string> grantedPurchases;

    /// For development: plain JSON in the working directory.
    void SaveEditor() const;
    void LoadSaveEditor();

    /// Raised after every load, with true when there was no save.
    static Event<bool>& OnSaveLoaded();
    static int GetDaysSinceFirstLaunch();
    static bool CanSaveCloud();
    static void SetCanSaveCloud(bool value);

    /// Switches cloud saving on and loads. A local save wins, and moves into the cloud.
    void UserLoggedIn();

    /// The configured key text with its first byte replaced by its last.
    static Cipher::Key SavedKey();
    bool ValidSavedGame() const { return savedGame.has_value(); }

    void OnCreate() override;

private:
    enum class LocalSave { Loaded, Absent, OutOfReach };

    struct SaveData;

    /// Tells the player of the first of a run of failed writes.
    void SaveMobile(Callback<bool> onSaved);
    static void UserLoginFailed();
    /// Tries once more, and asks before the player quits with progress that could not be saved.
    void HoldQuitWhileUnsaved(bool& quit);

    // The record
    SaveData GetSaveData() const;
    void SetSaveData(const SaveData& loaded);
    Status SetSaveJson(std::string_view json);
    void SaveLoaded(bool newSave);
    void UpdateDaysSinceFirstLaunch() const;

    // The local file
    bool SaveLocalFile() const;
    LocalSave LoadLocalFile();

    // The cloud. A step that fails logs why and calls `onFailed`.
    using Step = std::function<void()>;
    void OpenSaveData(Step then, Step onFailed);
    void ReadSaveData(std::function<void(const std::string&)> then, Step onFailed);
    void WriteSavedGame(const SavedGame& game, std::string data, Step then, Step onFailed);
    void KeepCloudCopy(std::string_view label, std::string data, Step then, Step onFailed);
    void LoadCloud();
    void SaveCloud(Step then, Step onFailed);
    void WriteSaveData(Step then, Step onFailed);

    std::string startDate;
    std::optional<SavedGame> savedGame;
    /// The cloud is known to hold this very save, or none.
    bool cloudMayBeReplaced = false;
    /// The local file stays, and is kept up to date, until the cloud has taken the latest write.
    bool movingToCloud = false;
    int writesBegun = 0;
};

} // namespace ironhold
