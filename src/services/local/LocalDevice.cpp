/*
 * Answers questions about the device from the environment and the configuration. The locale
 * variables give the culture name, and also the EEA status unless the configuration names a fixed
 * region. The EEA and tracking answers go out through answers, not from inside the call, while a
 * rating request only shows a dialog.
 */
#include "services/Config.h"
#include "services/Device.h"
#include "services/Dialogs.h"
#include "services/local/Answers.h"

#include <algorithm>
#include <cstdlib>

namespace ironhold {
namespace {

// Compared with all that follows the underscore in a locale name, so the upper case matters.
constexpr std::array<std::string_view, 30> eeaCountries{"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                        "FR", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                        "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

/// Such as "de_AT", from "de_AT.UTF-8@euro".
std::string_view LocaleName() {
    // The first variable that is set and not empty wins, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            // Without a dot or an at sign the whole text stays. The view points into the
            // environment, so it must be used or copied before that changes.
            return locale.substr(0, locale.find_first_of(".@"));
        }
    return {};
}

EeaStatus StatusOfLocale() {
    const std::string_view locale = LocaleName();
    const std::size_t separator = locale.find('_');
    // A bare "de" or "C" names no country.
    if (separator == std::string_view::npos)
        return EeaStatus::Unknown;
    // "de_AT" leaves "AT", which is listed, and "en_US" leaves "US", which is not.
    return std::ranges::count(eeaCountries, locale.substr(separator + 1)) ? EeaStatus::InEea : EeaStatus::NotInEea;
}

EeaStatus StatusOf(Config::Region region) {
    switch (region) {
    case Config::Region::Locale: return StatusOfLocale();
    case Config::Region::Eea: return EeaStatus::InEea;
    case Config::Region::Other: return EeaStatus::NotInEea;
    case Config::Region::Unknown: break;
    }
    return EeaStatus::Unknown;
}

class LocalDevice final : public Device {
public:
    std::optional<std::string> CultureName() const override {
        std::string name{LocaleName()};
        // "C" and "POSIX" stand for the absence of a locale, so they name no culture.
        if (name.empty() || name == "C" || name == "POSIX")
            return std::nullopt;
        std::ranges::replace(name, '_', '-');
        return name;
    }

    void CheckEea(Callback<EeaStatus> onAnswer) override {
        answers.Post(std::move(onAnswer), StatusOf(Config::Get().region));
    }

    /// Nothing here tracks anyone, so there is nothing to ask.
    void RequestTrackingAuthorization(Callback<> onAnswer) override { answers.Post(std::move(onAnswer)); }

    void RequestRating() override {
        DialogQueue::Modal().Show({.label = "Rating",
                                   .title = "Enjoying the game?",
                                   .body = "This copy comes from no store, so there are no stars to give. "
                                           "Tell a friend instead!",
                                   .buttons = {"Close"}});
    }

private:
    Answers answers;
};

} // namespace

std::unique_ptr<Device> Device::MakeLocal() {
    return std::make_unique<LocalDevice>();
}

} // namespace ironhold
