#include "core/menus/LoadingScreenUI.h"

#include "core/menus/Cover.h"
#include "core/menus/ScreenOrder.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr std::array loadingStateStr{"", ".", "..", "..."};
constexpr Seconds loadingUpdateTime{0.6f};

} // namespace

LoadingScreenUI& LoadingScreenUI::Build(Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("LoadingScreen"), ScreenOrder::loading);
    auto& loading = screen.Add<LoadingScreenUI>();
    const Ui caption = BuildCover(screen).Panel().At(Anchor::bottomLeft, {70, 60}).Rotate(2);
    loading.loadingText = caption.Heading().FontSize(48).Width(340).Align(Anchor::left);
    return loading;
}

Routine LoadingScreenUI::UpdateLoadingText() {
    for (std::size_t i = 0;; i = (i + 1) % loadingStateStr.size()) {
        loadingText->text.assign(loadingStr).append(loadingStateStr[i]);
        co_await loadingUpdateTime;
    }
}

} // namespace ironhold
