#include "engine/ui/Canvas.h"

#include "engine/render/Display.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Container.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace ironhold {
namespace {

template <class T>
bool Claim(Component& component, T*& slot) {
    T* match = slot ? nullptr : dynamic_cast<T*>(&component);
    if (match)
        slot = match;
    return match != nullptr;
}

bool IsAtOrAbove(const Object& object, const Element* element) {
    for (const Object* step = element ? &element->GetObject() : nullptr; step; step = step->Parent())
        if (step == &object)
            return true;
    return false;
}

/// Objects that are not elements only group their children, which belong to the element above.
void Gather(std::vector<CanvasNode>& nodes, const Object& object, int parent, const Element* wanted) {
    CanvasNode node{.parent = parent};
    Canvas* canvas = nullptr;
    object.ForEach([&](Component& component) {
        Claim(component, node.element) || Claim(component, node.graphic) || Claim(component, node.container) ||
            Claim(component, node.control) || Claim(component, node.group) || Claim(component, node.scroll) ||
            Claim(component, canvas);
    });
    if (canvas && !nodes.empty())
        return;

    const int index = node.element ? static_cast<int>(nodes.size()) : parent;
    if (node.element)
        nodes.push_back(node);
    for (const Object* child : object.Children())
        if (child->IsActiveSelf() || IsAtOrAbove(*child, wanted))
            Gather(nodes, *child, index, wanted);
    nodes[index].end = static_cast<int>(nodes.size());
}

void Place(CanvasNode& node, const CanvasNode& parent, const Rect& slot) {
    const Element& element = *node.element;
    node.size = slot.Size();
    const Vec2 pivot = node.size * element.pivot;
    Vec2 position = slot.min + pivot + element.anchoredPosition;
    if (ScrollView* scroll = parent.scroll; scroll && scroll->content == &element) {
        scroll->ScrollBy(0);
        position += scroll->horizontal ? Vec2{-scroll->offset, 0} : Vec2{0, scroll->offset};
    }

    const Transform& local = element.GetObject().Local();
    const Vec2 right{local.rotation * Axis::right};
    const glm::mat2 axes{right * local.scale.x, Vec2{-right.y, right.x} * local.scale.y};
    node.toScreen = {parent.toScreen.axes * axes, parent.toScreen.Apply(position - axes * pivot)};

    node.clip = parent.clip;
    if (node.scroll) {
        const Rect window = node.ScreenRect();
        node.clip = {glm::max(node.clip.min, window.min), glm::min(node.clip.max, window.max)};
    }
}

void Inherit(CanvasNode& node, const CanvasNode& parent) {
    node.alpha = parent.alpha * (node.group ? Clamp01(node.group->alpha) : 1);
    node.touchable = parent.touchable && node.alpha > 0 && (!node.group || node.group->interactable);
    node.owner = node.control ? node.control : parent.owner;
}

} // namespace

Rect CanvasNode::ScreenRect() const {
    Rect rect{toScreen.origin, toScreen.origin};
    for (const Vec2& corner : {Vec2{size.x, 0}, Vec2{0, size.y}, size})
        rect = {glm::min(rect.min, toScreen.Apply(corner)), glm::max(rect.max, toScreen.Apply(corner))};
    return rect;
}

bool CanvasNode::TakesTouchAt(Vec2 pixel) const {
    return touchable && graphic && graphic->raycastTarget && graphic->IsEnabled() && clip.Contains(pixel) &&
           glm::determinant(toScreen.axes) != 0 && Rect{{}, size}.Contains(toScreen.Undo(pixel));
}

const CanvasNode* CanvasState::Find(const Object& object) const {
    for (const CanvasNode& node : nodes)
        if (&node.element->GetObject() == &object)
            return &node;
    return nullptr;
}

Canvas::Canvas() : state(std::make_unique<CanvasState>()) {}

Canvas::~Canvas() = default;

float Canvas::PixelsPerUnit() const {
    const Vec2 fit = glm::max(Vec2{Display::Size()}, Vec2{1}) / referenceResolution;
    return std::min(fit.x, fit.y);
}

int Canvas::LayoutCount() const {
    return state->layoutCount;
}

int Canvas::PaintCount() const {
    return state->paintCount;
}

void Canvas::OnEnable() {
    UiSystem::Get().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(UiSystem::Get().canvases, this);
}

CanvasState& Canvas::Refresh(const Element* wanted) {
    if (!GetObject().Get<Element>())
        GetObject().Add<Element>();
    std::vector<CanvasNode>& nodes = state->nodes;
    // The walk finds what it found before until the tree changes. Asked for an element that the last walk passed by
    // while active, one that also counted it and its ancestors as active would find the same.
    const std::uint64_t version = GetObject().TreeStamp();
    const bool walked = state->walkedVersion == version &&
                        (state->walkedFor == wanted || (!state->walkedFor && state->Find(wanted->GetObject())));
    if (!walked) {
        nodes.clear();
        Gather(nodes, GetObject(), 0, wanted);
        state->walkedVersion = version;
        state->walkedFor = wanted;
    }

    const Vec2 screen{Display::Size()};
    state->pixelsPerUnit = PixelsPerUnit();
    const Vec2 size = screen / state->pixelsPerUnit;
    Fingerprint layout = Fingerprint{}.Add(size);
    for (const CanvasNode& node : nodes)
        LayoutPass::Describe(node, layout);
    if (state->laidOut.Update(layout)) {
        LayoutPass{*state}.Run(size);
        ++state->layoutCount;
    }

    const CanvasNode display{.toScreen = {glm::mat2{state->pixelsPerUnit}}, .clip = {{}, screen}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CanvasNode& parent = i == 0 ? display : nodes[nodes[i].parent];
        Place(nodes[i], parent, state->slots[i]);
        Inherit(nodes[i], parent);
    }
    return *state;
}

Tween& CanvasGroup::FadeTo(float toAlpha, float seconds) {
    return Tween::Property(
        *this, toAlpha, seconds, [this] { return alpha; }, [this](float value) { alpha = value; });
}

} // namespace ironhold
