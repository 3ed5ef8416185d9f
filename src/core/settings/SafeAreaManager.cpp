#include "core/settings/SafeAreaManager.h"

#include "engine/render/Display.h"

namespace ironhold {

void SafeAreaManager::OnFrame() {
    const Rect safeArea = Display::SafeArea();
    if (safeArea == lastSafeArea)
        return;
    lastSafeArea = safeArea;
    Element* element = GetObject().GetInParents<Element>();
    if (!element)
        return;
    // The scale is measured without the earlier insets, which would otherwise shrink the next ones.
    element->SetOffsets({}, {});
    const auto screenWidth = static_cast<float>(Display::Width());
    const float scale = element->LaidOutSize().x / screenWidth;
    element->SetOffsets({safeArea.min.x * scale, 0}, {-scale * (screenWidth - safeArea.max.x), 0});
}

} // namespace ironhold
