#include "raid/prompts/MatchLoadingUI.h"

namespace ironhold {

MatchLoadingUI& MatchLoadingUI::Build(Object& parent) {
    auto& loading = parent.CreateChild("MatchLoading").Add<MatchLoadingUI>();
    loading.loadingStr = "Loading into a match";
    loading.BuildPage();
    return loading;
}

} // namespace ironhold
