/*
 * Lists each running environment on the stage in the order of enabling, newest last.
 */
#include "engine/render/Environment.h"

#include "engine/render/Graphics.h"

namespace ironhold {

void Environment::OnEnable() {
    Graphics::GetStage().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Graphics::GetStage().environments, this);
}

} // namespace ironhold
