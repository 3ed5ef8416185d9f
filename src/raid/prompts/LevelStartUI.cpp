#include "raid/prompts/LevelStartUI.h"

#include "core/save/SaveManager.h"
#include "core/startup/Scenes.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/BannerText.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {
namespace {

constexpr float scaleSize = 1.25f;
/// Low enough that, grown to its full size, it stays clear of a banner that comes in at the top meanwhile, even one
/// whose words take another line.
constexpr Vec2 place{0.5f, 0.65f};

} // namespace

LevelStartUI& LevelStartUI::Build(const Ui& parent) {
    const Ui column = parent.Column().Named("LevelStart").Spacing(0).Width(760).At(place).Pivot(Anchor::center);
    auto& banner = column.Add<LevelStartUI>();
    banner.levelText = column.Title().FontSize(104).Alpha(0);
    banner.levelInfoText = column.Title().FontSize(44).Tint(Theme::Get().accent).Alpha(0);
    return banner;
}

void LevelStartUI::ShowLevelStartUI() {
    levelText->text = Text::Literal(Scenes::GetSceneName());
    levelInfoText->text = GetLevelInfo();
    TweenText(*levelText, scaleSize);
    TweenText(*levelInfoText, scaleSize);
}

std::string LevelStartUI::GetLevelInfo() {
    if (const auto* raid = NetworkMatchManager::Current())
        return "Exit Through The " + raid->GetExitName();
    return "Day " + std::to_string(SaveManager::GetDaysSinceFirstLaunch());
}

} // namespace ironhold
