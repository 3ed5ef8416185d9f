#include "colony/ColonyData.h"

#include "engine/base/App.h"

namespace ironhold {

ColonyData& ColonyData::Live() {
    return App::Static<ColonyData>();
}

ColonyData& ColonyData::Load(const ColonyData& loaded) {
    ColonyData& live = Live() = loaded;
    std::erase(live.colonists, nullptr);
    if (live.companionColonist && !live.companionColonist->IsValid())
        live.companionColonist.reset();
    return live;
}

} // namespace ironhold
