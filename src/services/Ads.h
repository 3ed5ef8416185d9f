#pragma once

#include "services/Service.h"

#include <string_view>

namespace ironhold {

namespace AdPlacement {
constexpr std::string_view standard = "Default";
constexpr std::string_view store = "IAP_Store";
} // namespace AdPlacement

enum class AdResult { Completed, Skipped };

/// Every ad that is asked for ends in exactly one answer, and only the offer that asked hears it. An ad that is not
/// ready ends at once, a rewarded one as skipped.
class Ads : public Service<Ads> {
public:
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewardedAd(std::string_view placement) = 0;
    virtual bool IsRewardedAdReady(std::string_view placement = AdPlacement::standard) const = 0;
    virtual void ShowRewardedAd(Callback<AdResult> onEnded, std::string_view placement = AdPlacement::standard) = 0;

    virtual bool IsInterstitialAdReady() const = 0;
    virtual void ShowInterstitialAd(Callback<> onCompleted) = 0;

    virtual void GrantDataPrivacyConsent() = 0;
    virtual void SetChildDirected(bool value) = 0;

    static std::unique_ptr<Ads> MakeLocal();
};

} // namespace ironhold
