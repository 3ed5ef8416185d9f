/*
 * Holds the live colony record and replaces it on loading, mending the loaded data so that other
 * code can rely on it.
 */
#include "colony/ColonyData.h"

#include "engine/base/App.h"
#include "items/CharacterStaticData.h"

namespace ironhold {
namespace {

/// A character whose skin does not exist would have no body.
void MendSkin(std::string& skin) {
    if (!CharacterStaticData::IsSkin(skin))
        skin = CharacterStaticData::GetRandomSkin();
}

} // namespace

ColonyData& ColonyData::Live() {
    return App::Static<ColonyData>();
}

ColonyData& ColonyData::Load(const ColonyData& loaded) {
    ColonyData& live = Live() = loaded;
    // Goes first, as the loop below dereferences every entry.
    std::erase(live.colonists, nullptr);
    if (live.companionColonist && !live.companionColonist->IsValid())
        live.companionColonist.reset();

    // An empty leader skin stays empty: it means none was chosen, and ColonyManager::GetLeaderSkin
    // then picks one.
    if (!live.leaderSkin.empty())
        MendSkin(live.leaderSkin);
    if (live.companionColonist)
        MendSkin(live.companionColonist->skin);
    for (const SharedColonist& colonist : live.colonists)
        MendSkin(colonist->skin);
    return live;
}

} // namespace ironhold
