/*
 * Writes each event as one line of compact JSON, to the debug log and to a file in the data
 * folder, and tells whether the game has been launched before. Store limits the growth of the file
 * by moving it aside when the next line would not fit. Crash keys and attribution are only logged.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "services/Analytics.h"
#include "services/local/Answers.h"

namespace ironhold {
namespace {

constexpr std::string_view eventsFile = "analytics.jsonl";
constexpr std::string_view olderEventsFile = "analytics.old.jsonl";
constexpr std::uintmax_t maxFileSize = 512 * 1024;
constexpr std::string_view launchedKey = "LaunchedBefore";

/// Events go to a file and the rest to the log. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    // Members are initialized before this body runs, so firstRun has read the key before it is set
    // here and stays true for the life of this object.
    LocalAnalytics() {
        if (firstRun)
            Preferences::SetInt(launchedKey, 1);
    }

    void Record(std::string_view event, std::span<const Parameter> parameters) override {
        const std::string line = JsonWriter::Print(JsonStyle::Compact, [&](const JsonWriter& json) {
            json["event"].Write(event);
            const JsonWriter values = json["params"];
            // Stands before the loop, so that it also happens for an event without parameters.
            values.MakeObject();
            for (const Parameter& parameter : parameters)
                std::visit([&](auto value) { values[parameter.name].Write(value); }, parameter.value);
        });
        Log::Debug("Analytics: {}", line);
        if (const Status status = Store(line + '\n'); !status)
            Log::Warning("Could not record an analytics event: {}", status.Error());
    }

    bool IsFirstRun() const override { return firstRun; }

    void CheckAndFixDependencies(Callback<std::string_view> onStatus) override {
        answers.Post(std::move(onStatus), available);
    }

    void SetCrashKey(std::string_view key, std::string_view value) override {
        Log::Info("Crash key {} = \"{}\"", key, value);
    }

    void StartAttribution(std::string_view, std::string_view) override {
        Log::Info("Install attribution started; it reports to nobody");
    }

private:
    static Status Store(std::string_view line) {
        // The limit is 524288 bytes and the line counts with its newline: a file of 524200 still
        // takes 88 more, but is moved aside before 89. If the move fails, the event is not
        // appended.
        if (DataFolder::Size(eventsFile) + line.size() > maxFileSize)
            if (Status status = DataFolder::Move(eventsFile, olderEventsFile); !status)
                return status;
        return DataFolder::Append(eventsFile, line);
    }

    Answers answers;
    bool firstRun = Preferences::GetInt(launchedKey) == 0;
};

} // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() {
    return std::make_unique<LocalAnalytics>();
}

} // namespace ironhold
