/*
 * Keeps the stage's list of highlights in step with which of them are enabled.
 */
#include "engine/render/Highlight.h"

#include "engine/render/Graphics.h"

namespace ironhold {

void Highlight::OnEnable() {
    Graphics::GetStage().highlights.push_back(this);
}

void Highlight::OnDisable() {
    std::erase(Graphics::GetStage().highlights, this);
}

} // namespace ironhold
