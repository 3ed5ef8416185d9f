#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Container.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace ironhold {

/// Builds screens in the theme's look. A `Ui` names one element: nouns add a child and return it, the rest adjust the
/// element and return it again. It converts to a `Ref` of its object or of any component in it, so wiring is
/// assignment:
///
///     auto& menu = root.Add<PauseMenu>();
///     const Ui dialog = Ui::Screen(root, 20).Dialog("Paused");
///     menu.dayText = dialog.Label("Day 3");
///     const Ui buttons = dialog.Row();
///     menu.quitButton = buttons.PlainButton("Quit", "exit");
///     menu.resumeButton = buttons.Button("Resume", "check").Grow();
///
/// An element fits its content until it is given a size, and sits in the middle of its parent until it is placed or
/// that parent is a row, column or grid.
class Ui {
public:
    /// Makes `object` an element if it is none: the root of a template that will be created inside a screen.
    explicit Ui(Object& object);
    /// Makes `root` a canvas.
    static Ui Screen(Object& root, int sortOrder = 0);

    // Structure

    /// Shows nothing, and has no size of its own.
    Ui Child(std::string_view name = "Element") const;
    /// Shows nothing, and fills this element.
    Ui Layer(std::string_view name = "Layer") const;
    Ui Row() const;
    Ui Column() const;
    Ui Grid(Vec2 cellSize, int columns = 0) const;
    /// Takes the room left over in a row or column.
    Ui Spacer() const;
    /// A list that scrolls, and fills or grows into this element. What comes back is its content, the parent of the
    /// items; `Parent()` is the window, for placing and sizing. A grid scrolls up and down.
    Ui ScrollRow() const;
    Ui ScrollGrid(Vec2 cellSize) const;

    // Surfaces

    /// Slanted paper with an ink border and a shadow, laid out as a padded column. It blocks touches.
    Ui Panel() const;
    /// A lighter, upright panel to lie on another, also a padded column.
    Ui Card() const;
    /// A dark slanted strip for light text over the game, laid out as a padded row.
    Ui Plate() const;
    /// A flat rectangle. Its colour is the image's `color`.
    Ui Box(Color color) const;
    Ui Circle(Color face, float diameter) const;
    Ui Burst(Color face, Vec2 size) const;
    /// Fills this element with an opaque page of beams, and blocks touches.
    Ui Backdrop(Color face = Theme::Get().night) const;
    /// Darkens this element and blocks touches.
    Ui Dimmer() const;
    /// A panel under a title banner, on a dimmer. What comes back is the panel; `Parent()` is the whole, to show or
    /// hide. The first text in it is the title.
    Ui Dialog(std::string_view title, float width = 560) const;

    // Text and pictures

    /// Large light capitals with an outline and a shadow, which read on anything.
    Ui Title(std::string_view text = {}) const;
    /// A title on a slanted strip of colour.
    Ui Banner(std::string_view text, Color face = Theme::Get().heading) const;
    /// Capitals in ink.
    Ui Heading(std::string_view text = {}) const;
    /// One line of comic lettering in ink.
    Ui Label(std::string_view text = {}) const;
    /// The same, wrapped.
    Ui Paragraph(std::string_view text = {}) const;
    Ui Icon(std::string_view sprite, float size = 48) const;
    /// A `RawImage`.
    Ui Picture(Vec2 size) const;
    /// One `Image`, whose `fillAmount` is the bar's.
    Ui Bar(Color face, Vec2 size = {240, 24}) const;

    // Controls. Text or icon may be empty.

    /// In the accent colour, for the way forward.
    Ui Button(std::string_view text, std::string_view icon = {}) const;
    Ui PlainButton(std::string_view text, std::string_view icon = {}) const;
    /// Round. Disc and icon are one `Image`, so its colour shows, dims or hides the whole button.
    Ui IconButton(std::string_view icon, float diameter = 64) const;
    /// The same look for a `TouchButton`.
    Ui TouchButton(std::string_view icon, std::string_view controlPath, float diameter = 96) const;
    /// A label and a check box.
    Ui Toggle(std::string_view text, bool on = false) const;
    /// A row with a `ToggleGroup`, to hold tabs.
    Ui Tabs() const;
    Ui Tab(std::string_view text, std::string_view icon = {}, bool on = false) const;
    Ui Dropdown(std::vector<std::string> options = {}) const;
    Ui InputField(std::string_view placeholder = {}, int characterLimit = 0) const;

    // Placing

    /// Puts this element's `anchor` point on its parent's, and moves it by `offset` (y up). Like `Fill` and `Span` it
    /// takes the element out of its parent's row or column.
    Ui At(Vec2 anchor, Vec2 offset = {}) const;
    /// Covers the parent, less a margin.
    Ui Fill(float margin = 0) const;
    Ui Fill(float left, float top, float right, float bottom) const;
    /// Stretches between two points of the parent, such as `Anchor::topLeft` and `Anchor::topRight`.
    Ui Span(Vec2 anchorMin, Vec2 anchorMax) const;
    Ui Pivot(Vec2 pivot) const;
    Ui Offset(Vec2 anchoredPosition) const;
    Ui Size(float width, float height) const;
    Ui Width(float width) const;
    Ui Height(float height) const;
    Ui Grow(float share = 1) const;
    /// Counter-clockwise.
    Ui Rotate(float degrees) const;
    Ui Scale(float factor) const;

    // Laying out children

    Ui AsRow() const;
    Ui AsColumn() const;
    Ui Spacing(float units) const;
    Ui Padding(float horizontal, float vertical) const;
    /// Of its text if it is one, else of its children.
    Ui Align(Vec2 anchor) const;

    // Looks

    /// These give the element itself the look and layout of a panel, card or plate.
    Ui AsPanel() const;
    Ui AsCard() const;
    Ui AsPlate() const;
    /// The graphic's `color`.
    Ui Tint(Color color) const;
    Ui Alpha(float alpha) const;
    /// Of its image's shape.
    Ui Face(Color face) const;
    Ui Slant(float units) const;
    Ui Border(float width, float shadow = 0) const;
    /// Of its text, or the first one in it.
    Ui FontSize(float size) const;
    /// Light letters with an ink outline, for text over the game or on a dark surface.
    Ui Outlined(Color color = Theme::Get().light) const;

    // Behaviour

    Ui Named(std::string_view name) const;
    Ui Hidden() const;
    /// Adds a `CanvasGroup`.
    Ui Group(float alpha = 1) const;
    /// Makes it a raycast target, with an invisible image if it has no graphic.
    Ui Touchable(bool value = true) const;
    /// Makes the whole element a `Button`.
    Ui Clickable() const;
    Ui OnClick(Callback<> callback) const;
    /// Marks its control as the one that leaves the screen, which the gamepad's back button presses.
    Ui GoesBack() const;

    // Reaching what was built

    Object& GetObject() const { return *object; }
    Ui Parent() const { return Ui{*object->Parent()}; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }

    /// The first `T` on this element or below it, which must exist.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, Object>)
            return *object;
        else
            return *Ref<T>{object->GetInChildren<T>(Inactive::Include)};
    }

    template <class T>
    operator Ref<T>() const {
        return Get<T>();
    }

private:
    /// The element's own `T`, added if it has none.
    template <class T>
    T& Ensure() const {
        T* existing = object->Get<T>();
        return existing ? *existing : object->Add<T>();
    }

    Ui AsFlow(Flow flow) const;
    Ui Shaped(const ShapeStyle& style) const;
    Ui Lettering(std::string_view text, Typeface typeface, float size) const;
    Ui Pressable(std::string_view text, std::string_view icon, Color face) const;
    Ui Disc(std::string_view icon, float diameter) const;
    Ui Scroll(bool horizontal) const;

    Object* object;
};

} // namespace ironhold
