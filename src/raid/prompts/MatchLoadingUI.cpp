/*
 * Builds the loading screen of a raid and turns a refusal into the words that the player reads.
 */
#include "raid/prompts/MatchLoadingUI.h"

namespace ironhold {

MatchLoadingUI& MatchLoadingUI::Build(Object& parent) {
    auto& loading = parent.CreateChild("MatchLoading").Add<MatchLoadingUI>();
    loading.loadingStr = "Loading into a match";
    loading.BuildPage();
    return loading;
}

void MatchLoadingUI::ShowOffline(Refusal refusal) {
    const auto reason = [refusal] {
        switch (refusal) {
        case Refusal::Full: return "The server is full";
        case Refusal::Closing: return "The server is closing";
        // No refusal means that no answer came, so it leaves the switch for the general reason
        // below.
        case Refusal::None: break;
        }
        return "The server could not be reached";
    };
    ShowNotice(reason(), "Raiding offline");
}

} // namespace ironhold
