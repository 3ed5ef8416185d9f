/*
 * Imitates signing in and cloud saves, with one data file and one metadata file for each saved
 * game. Signing in passes through three states, and Open fails until it has succeeded, while Read
 * and Write do not look at the state.
 */
#include "engine/storage/DataFolder.h"
#include "services/Config.h"
#include "services/GameServices.h"
#include "services/local/Answers.h"

namespace ironhold {
namespace {

std::string DataFile(std::string_view name) {
    return fmt::format("cloud/{}.json", name);
}

std::string MetadataFile(std::string_view name) {
    return fmt::format("cloud/{}.metadata", name);
}

/// A local profile, whose cloud is a folder. The work is done at once, so that quitting loses none; only the answers
/// wait.
class LocalGameServices final : public GameServices {
public:
    bool IsInitialized() const override { return state == State::SignedIn; }

    void Init() override {
        // A repeated call while signing in or signed in does nothing. After a failure the state is
        // SignedOut again, so a new call makes a new attempt.
        if (state != State::SignedOut)
            return;
        state = State::SigningIn;
        answers.Run([this] {
            const bool succeeded = Config::Get().signIn == Config::SignIn::Succeed;
            // Set before the event is raised, so that a handler of the success can call Open at
            // once and a handler of the failure can call Init again.
            state = succeeded ? State::SignedIn : State::SignedOut;
            Log::Info("{}", succeeded ? "Signed in as the local profile" : "Sign-in failed, as configured");
            (succeeded ? onLoginSucceeded : onLoginFailed).Raise();
        });
    }

    void Open(std::string name, Callback<const Result<SavedGame>&> onOpened) override {
        Result<SavedGame> result = Failure{"not signed in"};
        if (IsInitialized())
            result = SavedGame{name, DataFolder::LoadRecord<SavedGame::Metadata>(MetadataFile(name))};
        answers.Post(std::move(onOpened), std::move(result));
    }

    void Read(const SavedGame& game, Callback<const Result<std::string>&> onRead) override {
        const std::string file = DataFile(game.name);
        // A game that has no data yet reads as an empty text, not as a failure.
        answers.Post(std::move(onRead), DataFolder::Exists(file) ? DataFolder::Read(file) : std::string{});
    }

    void Write(const SavedGame& game, std::string data, Callback<const Status&> onWritten) override {
        // The data goes last, so that a reported failure always means that the old data stands.
        Status status = DataFolder::Replace(MetadataFile(game.name), ToJson(game.metadata));
        // When the metadata could not be stored, the data is left alone and status still holds
        // that first failure for the answer.
        if (status)
            status = DataFolder::Replace(DataFile(game.name), data);
        answers.Post(std::move(onWritten), std::move(status));
    }

private:
    enum class State { SignedOut, SigningIn, SignedIn };

    Answers answers;
    State state = State::SignedOut;
};

} // namespace

std::unique_ptr<GameServices> GameServices::MakeLocal() {
    return std::make_unique<LocalGameServices>();
}

} // namespace ironhold
