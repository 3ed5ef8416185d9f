#include "engine/ui/Dropdown.h"

#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr int listSortOrder = 30000;
constexpr float optionHeight = 50;
constexpr float listPadding = 6;
constexpr float screenMargin = 12;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> names) {
    Close();
    options = std::move(names);
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    index = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (caption)
        caption->text = options.empty() ? "" : options[index];
    if (std::exchange(value, index) != index)
        onValueChanged.Raise(index);
}

void Dropdown::Use() {
    const Theme& theme = Theme::Get();
    const Element& box = *GetObject().Get<Element>();

    // The list lies on a screen of its own, a tap anywhere on which closes it.
    const Ui screen = Ui::Screen(GetObject().CreateChild("Options"), listSortOrder);
    list = screen;
    screen.Get<Canvas>().referenceResolution = box.GetCanvas()->referenceResolution;
    screen.Layer().Clickable().GoesBack().OnClick({this, &Dropdown::Close});

    const Ui card = screen.Card().Width(box.LaidOutSize().x).Pivot(Anchor::top);
    card.Spacing(0).Padding(listPadding, listPadding).Border(theme.border, theme.shadow);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const Ui option = card.Box(i == value ? theme.accent : theme.card).Height(optionHeight).Clickable();
        option.Label(options[i]).Fill(theme.spacing, 0, theme.spacing, 0).Align(Anchor::left);
        option.OnClick({this, [this, i] {
                            Close();
                            SetValue(i);
                        }});
    }

    const Rect rect = box.ScreenRect();
    card.Get<Element>().SetScreenPosition({rect.Center().x, rect.min.y});
    card.Get<Element>().KeepOnScreen(screenMargin);
}

void Dropdown::Close() {
    if (Object* open = std::exchange(list, {}).Get()) {
        open->SetActive(false);
        open->Destroy();
    }
}

} // namespace ironhold
