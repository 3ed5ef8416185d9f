#include "core/menus/Cover.h"

#include "engine/ui/Ui.h"

namespace ironhold {

Ui BuildCover(const Ui& screen) {
    screen.Backdrop(Color::Hex(0xF08A24));
    const Ui page = screen.Layer("Page");
    page.Title("IRONHOLD").FontSize(200).At(Anchor::topLeft, {60, -20});
    return page;
}

} // namespace ironhold
