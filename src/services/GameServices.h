#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Result.h"
#include "services/Service.h"

#include <string>

namespace ironhold {

/// A cloud saved game that has been opened.
struct SavedGame {
    struct Metadata {
        double playedSeconds = 0;
        FIELDS(playedSeconds)
    };

    std::string name;
    Metadata metadata;
};

/// Sign-in, and the signed-in player's saved games. Requests are carried out in the order made.
class GameServices : public Service<GameServices> {
public:
    /// True once the player is signed in.
    virtual bool IsInitialized() const = 0;
    /// Signs in, which ends in one of the two events. Does nothing while that is under way or done.
    virtual void Init() = 0;

    Event<> onLoginSucceeded;
    Event<> onLoginFailed;

    /// Resolves conflicts by itself. A game that was never written opens, and reads as empty.
    virtual void Open(std::string name, Callback<const Result<SavedGame>&> onOpened) = 0;
    virtual void Read(const SavedGame& game, Callback<const Result<std::string>&> onRead) = 0;
    /// Stores `data` and the metadata of `game`. After a failure the old data is whole.
    virtual void Write(const SavedGame& game, std::string data, Callback<const Status&> onWritten) = 0;

    static std::unique_ptr<GameServices> MakeLocal();
};

} // namespace ironhold
