#pragma once

#include "services/Service.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

namespace ironhold {

/// The names that analytics services know. The game's own are written where they are logged.
namespace AnalyticsEvent {
constexpr std::string_view earnVirtualCurrency = "earn_virtual_currency";
constexpr std::string_view spendVirtualCurrency = "spend_virtual_currency";
constexpr std::string_view levelUp = "level_up";
constexpr std::string_view levelStart = "level_start";
constexpr std::string_view levelEnd = "level_end";
constexpr std::string_view purchase = "purchase";
constexpr std::string_view viewItem = "view_item";
constexpr std::string_view tutorialBegin = "tutorial_begin";
constexpr std::string_view tutorialComplete = "tutorial_complete";
} // namespace AnalyticsEvent

namespace AnalyticsParam {
constexpr std::string_view adFormat = "ad_format";
constexpr std::string_view adUnitName = "ad_unit_name";
constexpr std::string_view currency = "currency";
constexpr std::string_view itemId = "item_id";
constexpr std::string_view itemName = "item_name";
constexpr std::string_view level = "level";
constexpr std::string_view levelName = "level_name";
constexpr std::string_view price = "price";
constexpr std::string_view success = "success";
} // namespace AnalyticsParam

/// Events, crash-report keys and install attribution.
class Analytics : public Service<Analytics> {
public:
    /// It lives no longer than the call that logs it.
    struct Parameter {
        std::string_view name;
        std::variant<std::int64_t, double, std::string_view> value;
    };

    static constexpr std::string_view available = "available";

    /// `Analytics::LogEvent("xp_gained", {{"xp_amount", xp}});`
    static void LogEvent(std::string_view event, std::initializer_list<Parameter> parameters = {}) {
        Get().Record(event, {parameters.begin(), parameters.size()});
    }

    /// Logs one of the ad events, which all carry a format and a unit name.
    static void LogAdEvent(std::string_view event, std::string_view format, std::string_view unitName) {
        LogEvent(event, {{AnalyticsParam::adFormat, format}, {AnalyticsParam::adUnitName, unitName}});
    }

    virtual void Record(std::string_view event, std::span<const Parameter> parameters) = 0;
    /// True throughout the first run since installation.
    virtual bool IsFirstRun() const = 0;
    /// Answers with `available`, or with what is wrong.
    virtual void CheckAndFixDependencies(Callback<std::string_view> onStatus) = 0;
    virtual void SetCrashKey(std::string_view key, std::string_view value) = 0;
    virtual void StartAttribution(std::string_view developerKey, std::string_view appId) = 0;

    static std::unique_ptr<Analytics> MakeLocal();
};

} // namespace ironhold
