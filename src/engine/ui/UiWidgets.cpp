/*
 * Builds the interface's widgets as small trees of child objects, reached through `Ui` handles
 * that can be chained. Colours and measures come from the theme while a widget is being built.
 * Surfaces carry their look in an `Image` style, lettering in a `Text`, and controls add a
 * component that is wired to the parts made around it. The handle returned is the one to fill or
 * adjust next, which for scroll areas and dialogs is an inner object. The setters at the end
 * change what an earlier builder put on the object.
 */
#include "engine/base/Log.h"
#include "engine/render/Icons.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

const Theme& Look() {
    return Theme::Get();
}

// Lettering, in ems.
constexpr float titleOutline = 0.065f;
constexpr float titleShadow = 0.06f;
constexpr float labelOutline = 0.1f;

// Lesser surfaces against a panel.
constexpr float thinBorder = 0.75f;
constexpr float shortShadow = 0.6f;
constexpr float panelHalftone = 0.12f;
constexpr float celShade = 0.14f;
constexpr float plateAlpha = 0.88f;

constexpr Vec2 buttonPadding{24, 6};
constexpr float buttonMinWidth = 140;
constexpr float buttonIconSize = 40;
constexpr float discIconScale = 0.68f;
constexpr float checkBoxSize = 48;
constexpr float fieldMinWidth = 240;
constexpr float fieldIconSize = 30;
constexpr Vec2 caretSize{3, 32};
constexpr float thumbWidth = 6;
constexpr float thumbAlpha = 0.5f;

constexpr Vec2 bannerPadding{36, 6};
constexpr float bannerTilt = 2;
/// How far a dialog's banner stands above its panel, and the room that the rest of it needs there.
constexpr float bannerRise = 42;
constexpr float bannerRoom = 8;

// The slant stays 0 unless it is passed, so cards, discs and bursts stand straight. A theme shadow
// of 10 comes out as 6 here.
ShapeStyle Raised(ImageShape shape, Color face, float slant = 0) {
    return {
        .shape = shape, .face = face, .border = Look().border, .shadow = Look().shadow * shortShadow, .slant = slant};
}

} // namespace

// Replaces the whole style, so a shade, face or border set earlier is lost; callers adjust single
// fields afterwards. The image's other fields, such as its sprite, stay.
Ui Ui::Shaped(const ShapeStyle& style) const {
    Ensure<Image>().style = style;
    return *this;
}

// Lists

Ui Ui::Scroll(bool horizontal) const {
    const Ui window = Layer("Scroll").Grow().Touchable();
    window.Get<Element>().floating = false;
    const Ui content = window.Child("Content").AsFlow(horizontal ? Flow::Row : Flow::Column);
    content.Padding(Look().spacing, Look().spacing).Align(horizontal ? Anchor::left : Anchor::top);

    auto& scroll = window.Add<ScrollView>();
    scroll.horizontal = horizontal;
    scroll.content = content;
    // The thumb belongs to the window, not the content, so it does not scroll away with it. It
    // starts as a hidden square, since its length is not known yet.
    const Ui thumb = window.Box(Look().muted.WithAlpha(thumbAlpha)).Named("Thumb").Size(thumbWidth, thumbWidth);
    scroll.thumb = thumb.At(horizontal ? Anchor::bottomLeft : Anchor::topRight).Hidden();
    // Callers add their rows to the content. The window is its parent, so hiding or removing the
    // whole area has to go through that.
    return content;
}

Ui Ui::ScrollRow() const {
    return Scroll(true);
}

Ui Ui::ScrollGrid(Vec2 cellSize) const {
    // `Scroll` has already made the content a column; this turns the same object into a grid,
    // whose container then takes the cell size.
    const Ui content = Scroll(false).AsFlow(Flow::Grid);
    content.Get<Container>().cellSize = cellSize;
    return content;
}

// Surfaces

Ui Ui::AsPanel() const {
    // The values go by the order of the style's fields: shape, face, border, shadow, slant,
    // halftone.
    Shaped({ImageShape::Box, Look().paper, Look().border, Look().shadow, Look().slant, panelHalftone});
    // Half the slant is added at the sides to keep the content off the leaning edges: padding 30
    // and slant 12 give 36 there and 30 above and below.
    return AsColumn().Padding(Look().padding + Look().slant / 2, Look().padding).Touchable();
}

Ui Ui::AsCard() const {
    // `Raised` sets the full border, so it is thinned afterwards: 4 becomes 3.
    Shaped(Raised(ImageShape::Box, Look().card)).Get<Image>().style.border *= thinBorder;
    return AsColumn().Spacing(Look().spacing / 2).Padding(Look().spacing, Look().spacing).Touchable();
}

Ui Ui::AsPlate() const {
    Shaped({ImageShape::Box, Look().night.WithAlpha(plateAlpha), Look().border * thinBorder, 0, Look().slant});
    return AsRow().Spacing(Look().spacing / 2).Padding(Look().spacing + Look().slant / 2, Look().spacing / 2);
}

Ui Ui::Panel() const {
    return Child("Panel").AsPanel();
}

Ui Ui::Card() const {
    return Child("Card").AsCard();
}

Ui Ui::Plate() const {
    return Child("Plate").AsPlate();
}

Ui Ui::Box(Color color) const {
    // The colour is the graphic's tint and not the style's face, so a later `Tint` replaces it,
    // alpha included.
    return Child("Box").Shaped({.shape = ImageShape::Box}).Tint(color);
}

Ui Ui::Circle(Color face, float diameter) const {
    return Child("Circle").Shaped({ImageShape::Circle, face, Look().border}).Size(diameter, diameter);
}

Ui Ui::Burst(Color face, Vec2 size) const {
    return Child("Burst").Shaped(Raised(ImageShape::Burst, face)).Size(size.x, size.y);
}

Ui Ui::Backdrop(Color face) const {
    return Layer("Backdrop").Shaped({ImageShape::Rays, face}).Touchable();
}

Ui Ui::Dimmer() const {
    return Box(Look().dim).Named("Dimmer").Fill().Touchable();
}

Ui Ui::Dialog(std::string_view title, float width) const {
    // The panel sits half the banner's rise lower, which centres the two together: a panel 400
    // high runs from -221 to 179, and the banner's top, 42 higher, is at 221.
    const Ui panel = Dimmer().Named("Dialog").Panel().Width(width).Offset({0, -bannerRise / 2});
    panel.Banner(title).At(Anchor::top, {0, bannerRise}).Rotate(bannerTilt);
    // An empty first entry in the panel's column, which pushes what the caller adds down from the
    // banner.
    panel.Child().Height(bannerRoom);
    // The dimmer is the panel's parent and takes touches, so closing a dialog means removing the
    // parent too.
    return panel;
}

// Text and pictures

Ui Ui::Lettering(std::string_view text, Typeface typeface, float size) const {
    const Ui child = Child("Text");
    auto& lettering = child.Add<Text>();
    lettering.text = text;
    lettering.typeface = typeface;
    lettering.fontSize = size;
    lettering.color = Look().ink;
    return child;
}

Ui Ui::Title(std::string_view text) const {
    const Ui title = Lettering(text, Typeface::Title, Look().titleSize).Outlined();
    title.Get<Text>().shadow = titleShadow;
    title.Get<Text>().italic = true;
    return title;
}

Ui Ui::Banner(std::string_view text, Color face) const {
    const Ui banner = Child("Banner").Shaped(Raised(ImageShape::Box, face, Look().slant));
    // `Title` returns the new text, so the chain's result is dropped and the banner itself is
    // returned.
    banner.AsRow().Padding(bannerPadding.x, bannerPadding.y).Title(text);
    return banner;
}

Ui Ui::Heading(std::string_view text) const {
    return Lettering(text, Typeface::Title, Look().headingSize);
}

Ui Ui::Label(std::string_view text) const {
    return Lettering(text, Typeface::Body, Look().textSize);
}

Ui Ui::Paragraph(std::string_view text) const {
    const Ui paragraph = Label(text);
    paragraph.Get<Text>().wrap = true;
    return paragraph;
}

Ui Ui::Icon(std::string_view sprite, float size) const {
    // Checked here as well as when it is drawn, so that a misspelling shows without a display.
    if (!sprite.empty() && !Icons::Has(sprite))
        Log::Error("There is no icon named \"{}\"", sprite);
    // An unknown name is only logged: the object is still made, and the caller can chain on. An
    // empty name passes without an error.
    const Ui icon = Child("Icon").Size(size, size);
    icon.Add<Image>().sprite = sprite;
    return icon;
}

Ui Ui::Picture(Vec2 size) const {
    const Ui picture = Child("Picture").Size(size.x, size.y);
    picture.Add<RawImage>();
    return picture;
}

Ui Ui::Bar(Color face, Vec2 size) const {
    const Ui bar = Child("Bar").Size(size.x, size.y);
    // The slant shrinks with the height, so a bar leans at the same angle as a full control: slant
    // 12 at control height 60 becomes 4 for a bar 20 high.
    bar.Shaped({ImageShape::Box, face, Look().border * thinBorder, 0, Look().slant * size.y / Look().controlHeight});
    bar.Get<Image>().style.shade = celShade;
    bar.Get<Image>().fillMode = FillMode::Horizontal;
    return bar;
}

// Controls

Ui Ui::Pressable(std::string_view text, std::string_view icon, Color face) const {
    // This takes touches but is no control yet: the buttons add `Clickable`, and `Tab` adds a
    // toggle instead.
    const Ui body = Child(text.empty() ? icon : text).Height(Look().controlHeight);
    body.Shaped(Raised(ImageShape::Box, face, Look().slant)).Touchable().Get<Image>().style.shade = celShade;
    body.AsRow().Spacing(Look().spacing / 2).Padding(buttonPadding.x, buttonPadding.y);
    if (!icon.empty())
        body.Icon(icon, buttonIconSize);
    // A button that starts with neither is waiting for its text.
    if (!text.empty() || icon.empty()) {
        // A button with only an icon skips this and its minimum width, so it stays narrow.
        body.Heading(text);
        body.Get<Element>().minSize.x = buttonMinWidth;
    }
    return body;
}

Ui Ui::Button(std::string_view text, std::string_view icon) const {
    return Pressable(text, icon, Look().accent).Clickable();
}

Ui Ui::PlainButton(std::string_view text, std::string_view icon) const {
    return Pressable(text, icon, Look().plain).Clickable();
}

Ui Ui::Disc(std::string_view icon, float diameter) const {
    // The circle goes on the icon's own image, so one object draws both. The sprite is then scaled
    // down to fit inside: 68 units wide on a disc of 100.
    const Ui disc = Icon(icon, diameter).Named(icon).Shaped(Raised(ImageShape::Circle, Look().accent)).Touchable();
    disc.Get<Image>().style.shade = celShade;
    disc.Get<Image>().spriteScale = discIconScale;
    return disc;
}

Ui Ui::IconButton(std::string_view icon, float diameter) const {
    return Disc(icon, diameter).Clickable();
}

Ui Ui::TouchButton(std::string_view icon, std::string_view controlPath, float diameter) const {
    const Ui disc = Disc(icon, diameter);
    // The namespace is needed because inside `Ui` the bare name finds the method. The same goes
    // for the toggle, drop-down and field below.
    disc.Add<ironhold::TouchButton>().controlPath = controlPath;
    return disc;
}

Ui Ui::Toggle(std::string_view text, bool on) const {
    const Ui row = Row().Named(text).Height(Look().controlHeight).Touchable();
    if (!text.empty())
        row.Heading(text).Align(Anchor::left).Grow();
    const Ui box = row.Child("Box").Size(checkBoxSize, checkBoxSize).Shaped(Raised(ImageShape::Box, Look().card));

    auto& toggle = row.Add<ironhold::Toggle>();
    toggle.face = box;
    // The mark is as large as the box and shifted by a border's width both ways, so it sticks out
    // over one corner.
    toggle.mark = box.Icon("check", checkBoxSize).Offset(Vec2{Look().border}).Hidden();
    // Comes last, when the face and the mark are both in place to take the state.
    toggle.SetOn(on);
    return row;
}

Ui Ui::Tabs() const {
    const Ui tabs = Row().Named("Tabs").Spacing(Look().spacing / 2);
    // `Tab` names no group, so tabs that belong together have to be made on the row returned here.
    tabs.Add<ToggleGroup>();
    return tabs;
}

Ui Ui::Tab(std::string_view text, std::string_view icon, bool on) const {
    const Ui tab = Pressable(text, icon, Look().card);
    auto& toggle = tab.Add<ironhold::Toggle>();
    // The whole tab serves as the face, and there is no mark.
    toggle.face = tab;
    toggle.SetOn(on);
    return tab;
}

Ui Ui::Dropdown(std::vector<std::string> options) const {
    const Ui box = Row().Named("Dropdown").Height(Look().controlHeight).Padding(Look().spacing + Look().border, 0);
    box.Shaped(Raised(ImageShape::Box, Look().plain)).Touchable().Get<Element>().minSize.x = fieldMinWidth;

    auto& dropdown = box.Add<ironhold::Dropdown>();
    dropdown.caption = box.Label().Align(Anchor::left).Grow();
    box.Icon("down", fieldIconSize);
    // The options follow the caption, so that there is already a text for the choice.
    dropdown.SetOptions(std::move(options));
    return box;
}

Ui Ui::InputField(std::string_view placeholder, int characterLimit) const {
    const Ui box = Row().Named("InputField").Height(Look().controlHeight).Padding(Look().spacing + Look().border, 0);
    box.Shaped({ImageShape::Box, Look().card, Look().border}).Touchable().Get<Element>().minSize.x = fieldMinWidth;
    // The growing row takes the spare width, while the label inside it stays at the left. The
    // letters are set smaller than the caret by a border's width: 28 against 32 for a border of 4.
    const Ui label = box.Row().Grow().Align(Anchor::left).Label().FontSize(caretSize.y - Look().border);
    box.Icon("edit", fieldIconSize);

    auto& field = box.Add<ironhold::InputField>();
    field.placeholder = placeholder;
    field.characterLimit = characterLimit;
    field.label = label;
    // As a child of the label, the caret is placed relative to the text and moves along with it.
    field.caret = label.Box(Look().ink).Named("Caret").Size(caretSize.x, caretSize.y).At(Anchor::left).Hidden();
    return box;
}

// Looks

Ui Ui::Tint(Color color) const {
    Get<Graphic>().color = color;
    return *this;
}

Ui Ui::Alpha(float alpha) const {
    // Overwrites the alpha instead of multiplying it, and a later `Tint` overwrites it in turn.
    Get<Graphic>().color.a = alpha;
    return *this;
}

Ui Ui::Face(Color face) const {
    Get<Image>().style.face = face;
    return *this;
}

Ui Ui::Slant(float units) const {
    Get<Image>().style.slant = units;
    return *this;
}

Ui Ui::Border(float width, float shadow) const {
    Get<Image>().style.border = width;
    Get<Image>().style.shadow = shadow;
    return *this;
}

Ui Ui::FontSize(float size) const {
    Get<Text>().fontSize = size;
    return *this;
}

Ui Ui::Outlined(Color color) const {
    Text& text = Get<Text>();
    text.color = color;
    // The width is chosen by the typeface at this moment, so set that first. In ems, size 40 gives
    // 2.6 for a title and 4 for other text.
    text.outline = text.typeface == Typeface::Title ? titleOutline : labelOutline;
    return *this;
}

} // namespace ironhold
