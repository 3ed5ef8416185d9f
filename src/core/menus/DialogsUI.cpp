/*
 * Keeps one object for the modal dialog and one for the banner in step with the front of two
 * queues. A change of front discards the object on show and builds a new one from the queue's
 * entry, if there is one. Clicks go back to the queue as answers by index, so this code never
 * closes a dialog itself.
 */
#include "core/menus/DialogsUI.h"

#include "core/menus/ClickSounds.h"
#include "core/menus/ScreenOrder.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "services/Dialogs.h"

namespace ironhold {
namespace {

constexpr float bannerMargin = 16;
constexpr float bannerSlide = 200;
constexpr float bannerSlideSeconds = 0.3f;

void Dismiss(Ref<Object>& shown) {
    if (!shown)
        return;
    // The reference is emptied before Destroy is called, so code that runs during destruction
    // finds nothing on show.
    shown->SetActive(false);
    std::exchange(shown, {})->Destroy();
}

} // namespace

DialogsUI& DialogsUI::Build(Object& parent) {
    return Ui::Screen(parent.CreateChild("Dialogs"), ScreenOrder::dialogs).Add<DialogsUI>();
}

void DialogsUI::OnCreate() {
    DialogQueue::Modal().onFrontChanged.Subscribe(this, &DialogsUI::ShowDialog);
    DialogQueue::Banners().onFrontChanged.Subscribe(this, &DialogsUI::ShowBanner);
    // The queues may already hold entries from before the subscription.
    ShowDialog();
    ShowBanner();
}

void DialogsUI::OnFrame() {
    // The bar exists only for a dialog with more than zero seconds, which keeps the divisor above
    // zero. With 3 of 12 seconds left, the fill is 0.25.
    if (const DialogQueue& queue = DialogQueue::Modal(); countdownBar && queue.Front())
        countdownBar->fillAmount = queue.SecondsLeft() / queue.Front()->seconds;
}

void DialogsUI::ShowDialog() {
    Dismiss(dialogObj);
    // The build below sets the bar only for a timed dialog, and its button loop reads it to choose
    // a style.
    countdownBar = nullptr;
    const Dialog* dialog = DialogQueue::Modal().Front();
    if (!dialog)
        return;
    const auto build = [&](Object& root) {
        const Ui panel = Ui{root}.Fill().Dialog(dialog->label, 620);
        panel.Heading(dialog->title);
        panel.Paragraph(dialog->body);
        if (dialog->seconds > 0)
            countdownBar = panel.Bar(Theme::Get().info, {420, 26});

        // Under a countdown, waiting is the way forward.
        const Ui row = panel.Row();
        const int count = static_cast<int>(dialog->buttons.size());
        for (int i = 0; i < count; ++i) {
            // Only the last button stands out: of two, index 0 is plain and index 1 prominent.
            // Under a countdown all are plain.
            const bool goesAhead = i == count - 1 && !countdownBar;
            const Ui button = goesAhead ? row.Button(dialog->buttons[i]) : row.PlainButton(dialog->buttons[i]);
            if (goesAhead)
                button.Add<ActionClick>();
            // The first answer is the one that declines, or the only one.
            if (i == 0)
                button.GoesBack();
            // The index is captured by value because the click comes after the loop has ended.
            button.Width(220).OnClick({this, [i] { DialogQueue::Modal().Answer(i); }});
        }
    };
    dialogObj = Instantiate(build, {.parent = GetObject()});
}

void DialogsUI::ShowBanner() {
    Dismiss(bannerObj);
    const Dialog* banner = DialogQueue::Banners().Front();
    if (!banner)
        return;
    // Banners quote the names that players give.
    const auto build = [&](Object& root) {
        const Ui panel = Ui{root}.AsPanel().At(Anchor::top, {0, bannerSlide}).Width(600).Spacing(0).Padding(28, 12);
        panel.Label(Text::Literal(banner->label)).FontSize(18).Tint(Theme::Get().muted);
        panel.Heading(Text::Literal(banner->title));
        panel.Paragraph(Text::Literal(banner->body)).FontSize(21);
        panel.Clickable().OnClick({this, [] { DialogQueue::Banners().Answer(0); }});
    };
    bannerObj = Instantiate(build, {.parent = GetObject()});
    // The panel starts 200 above its anchor at the top and comes to rest 16 below it.
    bannerObj->Get<Element>()->MoveToY(-bannerMargin, bannerSlideSeconds).With(Ease::OutBack);
}

} // namespace ironhold
