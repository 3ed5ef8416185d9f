/*
 * Looks up and draws from the tables of skins and names, and returns picks as strings of their
 * own.
 */
#include "items/CharacterStaticData.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace ironhold {

bool CharacterStaticData::IsSkin(std::string_view name) {
    return std::ranges::find(CharacterSkins, name) != CharacterSkins.end();
}

std::string CharacterStaticData::GetRandomSkin() {
    return std::string{Random::Pick(CharacterSkins)};
}

std::string CharacterStaticData::GetRandomNameForSkin(std::string_view skin) {
    // "Nun_Female" draws a female name; any other ending, even that of an unknown skin, draws a
    // male one.
    return std::string{Random::Pick(skin.ends_with("Female") ? ColonistFemaleNames : ColonistMaleNames)};
}

} // namespace ironhold
