/*
 * Lays out a hidden card with a header row above a content area that takes the remaining height,
 * and returns its parts for the caller to fill and wire.
 */
#include "screens/picker/Sheet.h"

namespace ironhold {
namespace {

constexpr float popScale = 0.94f;
constexpr float popSeconds = 0.2f;

} // namespace

Sheet::Parts Sheet::Build(const Ui& parent, std::string_view name) {
    const Ui whole = parent.Card().Named(name).Fill().Face(Theme::Get().well).Padding(14, 10).Spacing(4).Hidden();
    whole.Add<Sheet>();
    const Ui header = whole.Row();
    const Ui title = header.Heading().FontSize(40).Align(Anchor::left).Grow();
    const Ui closeButton = header.PlainButton("Back", "back").Height(54);
    return {whole, title, closeButton, whole.Child("Content").Grow()};
}

void Sheet::PopIn(Object& object) {
    // Set outright before the tween, so that each showing starts from 0.94 wherever the last one
    // left the scale.
    object.SetLocalScale(Vec3{popScale});
    Tween::Scale(object, Vec3{1}, popSeconds).With(Ease::OutBack);
}

} // namespace ironhold
