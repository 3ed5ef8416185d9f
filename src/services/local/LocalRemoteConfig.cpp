/*
 * Serves named texts from a configured address or, without one, from a default file in the data
 * folder. FetchAndActivate at most queues its caller; Advance later starts the download, polls it
 * and answers all who wait. A fetch that fails leaves the earlier values and their time in place,
 * and its callers are answered all the same.
 */
#include "engine/base/Time.h"
#include "engine/storage/DataFolder.h"
#include "services/Config.h"
#include "services/RemoteConfig.h"
#include "services/local/Answers.h"
#include "services/local/Download.h"

namespace ironhold {
namespace {

constexpr std::string_view defaultFile = "remote-config.json";

/// Empty when there is nothing to fetch.
std::string SourceUrl() {
    const std::string& configured = Config::Get().remoteConfigUrl;
    if (configured.empty() && DataFolder::Exists(defaultFile))
        return Download::UrlOf(App::Current().Options().dataDirectory / defaultFile);
    return configured;
}

/// Fetches one JSON object of names and values. A value that is not a text stands for its own JSON.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig() { App::On(Phase::ServiceAnswers).Subscribe(this, &LocalRemoteConfig::Advance); }

    void FetchAndActivate(std::chrono::seconds maxAge, Callback<> onDone) override {
        // The distance counts in both directions, so that a clock set back does not keep old
        // values fresh: with a maxAge of 60 seconds, a fetchTime two hours ahead leads to a new
        // fetch. A maxAge of zero fetches each time.
        if (fetchTime && std::chrono::abs(Time::WallNow() - *fetchTime) < maxAge)
            answers.Post(std::move(onDone));
        else
            waiting.push_back(std::move(onDone));
    }

    bool HasValues() const override { return !active.empty(); }

    std::optional<std::string> Find(std::string_view name) const override {
        const auto found = active.find(name);
        return found != active.end() ? std::optional{found->second} : std::nullopt;
    }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Advance() {
        if (waiting.empty() || !FinishFetch())
            return;
        // The list is emptied before the calls, so a callback that fetches again joins a new list
        // and not the one being walked.
        for (const Callback<>& onDone : std::exchange(waiting, {}))
            onDone();
    }

    /// False while the fetch is still under way.
    bool FinishFetch() {
        if (!download) {
            const std::string url = SourceUrl();
            // Having no source counts as finished; otherwise the callers would wait on.
            if (url.empty())
                return true;
            download.emplace(url);
        }
        const std::optional<Result<std::string>> result = download->Poll();
        if (!result)
            return false;
        // Poll must not be called after it has answered. Dropping the download here makes the next
        // fetch start a new one.
        download.reset();
        if (const Status status = *result ? Activate(**result) : Failure{result->Error()}; !status)
            Log::Warning("Could not fetch the remote values: {}", status.Error());
        return true;
    }

    // Parses into a separate map and takes it over only on success, so a broken text cannot leave
    // half of its values. Names that the new text lacks are gone afterwards.
    Status Activate(std::string_view text) {
        Values values;
        Status status = JsonReader::Parse(text, UnknownKeys::Ignore, [&](const JsonReader& root) {
            for (const std::string_view name : root.Keys())
                values.emplace(name, root[name].IsString() ? root[name].As<std::string>() : root[name].Text());
        });
        if (status) {
            active = std::move(values);
            fetchTime = Time::WallNow();
        }
        return status;
    }

    Answers answers;
    Values active;
    std::optional<WallTime> fetchTime;
    std::optional<Download> download;
    std::vector<Callback<>> waiting;
};

} // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeLocal() {
    return std::make_unique<LocalRemoteConfig>();
}

} // namespace ironhold
