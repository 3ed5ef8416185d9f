/*
 * Shows the title page with a caption whose dots are animated for as long as the object is active.
 * Activation drives everything: enabling turns the graphics cover on and starts the text routine,
 * and disabling undoes both. The routine rebuilds the line from the stored base text at each step,
 * so a notice can change the wording while it runs.
 */
#include "core/menus/LoadingScreenUI.h"

#include "core/menus/Cover.h"
#include "core/menus/ScreenOrder.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr std::array loadingStateStr{"", ".", "..", "..."};
constexpr Seconds loadingUpdateTime{0.6f};
constexpr float loadingSize = 48;
constexpr float noticeSize = 44;
constexpr float loadingWidth = 340;
constexpr float noticeWidth = 560;

} // namespace

LoadingScreenUI& LoadingScreenUI::Build(Object& parent) {
    auto& loading = parent.CreateChild("LoadingScreen").Add<LoadingScreenUI>();
    loading.BuildPage();
    return loading;
}

void LoadingScreenUI::BuildPage() {
    const Ui screen = Ui::Screen(GetObject(), ScreenOrder::loading);
    const Ui caption = BuildCover(screen).Panel().At(Anchor::bottomLeft, {70, 60}).Rotate(2);
    noticeText = caption.Heading().FontSize(noticeSize).Width(noticeWidth).Align(Anchor::left).Hidden();
    loadingText = caption.Heading().FontSize(loadingSize).Width(loadingWidth).Align(Anchor::left);
}

void LoadingScreenUI::ShowNotice(std::string_view notice, std::string_view loading) {
    noticeText->text = notice;
    noticeText->GetObject().SetActive(true);
    // Both lines start at the same edge.
    Ui{loadingText->GetObject()}.Width(noticeWidth);
    // The routine reads the stored text at its next step; setting the visible line too avoids a
    // wait of up to 0.6 seconds.
    loadingStr = loading;
    loadingText->text = loadingStr;
}

void LoadingScreenUI::OnEnable() {
    Graphics::Cover(true);
    StartRoutine(UpdateLoadingText());
}

void LoadingScreenUI::OnDisable() {
    StopAllRoutines();
    Graphics::Cover(false);
}

// Has no end of its own and relies on OnDisable to stop it. The index runs 0, 1, 2, 3 and then (3
// + 1) % 4 = 0, which clears the dots.
Routine LoadingScreenUI::UpdateLoadingText() {
    for (std::size_t i = 0;; i = (i + 1) % loadingStateStr.size()) {
        loadingText->text.assign(loadingStr).append(loadingStateStr[i]);
        co_await loadingUpdateTime;
    }
}

} // namespace ironhold
