#pragma once

#include "core/util/Singleton.h"
#include "engine/storage/Cipher.h"
#include "services/GameServices.h"

#include <optional>
#include <string>

namespace ironhold {

/// Keeps the player's progress: in a cloud saved game while signed in, and otherwise in an enciphered local file.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* savedGameName = "IronholdSaveData";
    static constexpr const char* localFileName = "res.bytes";

    /// Writes the save where it belongs now. `onSaved`, which may run inside the call, learns whether it is stored.
    void Save(Callback<bool> onSaved = {});
    /// Starts a save whose first day is today.
    void NewSave();
    /// Loads the save from where it belongs now. Ends in `OnSaveLoaded` or, if it is out of reach, the sign-in prompt.
    void LoadSaveMobile();

    /// Raised after every load, with true when there was no save.
    static Event<bool>& OnSaveLoaded();
    static int GetDaysSinceFirstLaunch();
    static bool CanSaveCloud();
    static void SetCanSaveCloud(bool value);

    /// The configured key text with its first byte replaced by its last.
    static Cipher::Key SavedKey();
    bool ValidSavedGame() const { return savedGame.has_value(); }

    void OnCreate() override;

private:
    void UserLoggedIn();
    void UserLoginFailed();

    // The record
    std::string GetSaveJson(bool indented) const;
    Status SetSaveJson(std::string_view json);
    void SaveLoaded(bool newSave);
    void UpdateDaysSinceFirstLaunch() const;

    // The local file
    enum class LocalSave { Loaded, Absent, OutOfReach };
    bool SaveLocalFile() const;
    LocalSave LoadLocalFile();
    void MoveLocalSaveToCloud();

    // The cloud
    void OpenSaveData(std::function<void()> then, std::function<void()> onFailed);
    void ReadSaveData(std::function<void(const std::string&)> then, std::function<void()> onFailed);
    void LoadCloud();
    void SaveCloud(Callback<bool> onSaved);
    void WriteSaveData(Callback<bool> onSaved);
    void KeepCloudCopy(std::string_view label, std::string data, std::function<void(bool)> then);

    std::string startDate;
    std::optional<SavedGame> savedGame;
    /// The start date of what the cloud is known to hold. Any other save there is copied before it is replaced.
    std::optional<std::string> cloudStartDate;
};

} // namespace ironhold
