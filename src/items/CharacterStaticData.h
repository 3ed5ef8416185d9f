/*
 * Holds the constant tables for characters: attachment paths, skins, bones and names, with a few
 * functions that query them. The tables are compile-time views of string literals, so they can be
 * read at any time without setup. Skins and names are tied together only by the ending of the
 * skin's name.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// What every character has in common.
namespace ironhold::CharacterStaticData {

/// The paths, from a character's object, of the bones that things hang from.
struct CharacterValues {
    std::string_view headLoc;
    std::string_view spineLoc;
    // The longest of the paths, as it runs down the whole arm to the hand.
    std::string_view rightHandLoc;
    // Ends at the clavicle, one bone above Shoulder_R, so what hangs here does not swing with the
    // upper arm.
    std::string_view rightShoulderLoc;
    std::string_view leftShoulderLoc;
    // Ends at the upper leg and not at Hips, so what hangs here moves with the leg.
    std::string_view rightHipLoc;

    // A new path must be added here and to the count. A count that is too high would compile and
    // leave an empty path at the end.
    constexpr std::array<std::string_view, 6> GetAll() const {
        return {headLoc, spineLoc, rightHandLoc, rightShoulderLoc, leftShoulderLoc, rightHipLoc};
    }
};

inline constexpr CharacterValues defaultValues{
    .headLoc = "Root/Hips/Spine_01/Spine_02/Spine_03/Neck/Head",
    .spineLoc = "Root/Hips/Spine_01",
    .rightHandLoc = "Root/Hips/Spine_01/Spine_02/Spine_03/Clavicle_R/Shoulder_R/Elbow_R/Hand_R",
    .rightShoulderLoc = "Root/Hips/Spine_01/Spine_02/Spine_03/Clavicle_R",
    .leftShoulderLoc = "Root/Hips/Spine_01/Spine_02/Spine_03/Clavicle_L",
    .rightHipLoc = "Root/Hips/UpperLeg_R",
};

// The ending matters: GetRandomNameForSkin looks for "Female". Keep the count equal to the
// entries, since a higher one would add empty skins that GetRandomSkin could pick.
inline constexpr std::array<std::string_view, 27> CharacterSkins{
    "Biker_Male",      "Business_Male", "Cool_Female",    "Cool_Male",    "Criminal_Male", "Eastern_Female",
    "Emo_Female",      "Hazmat_Male",   "Homeless_Male",  "Hunter_Male",  "Islander_Male", "Mechanic_Female",
    "Nerd_Female",     "Nun_Female",    "Patient_Female", "Press_Male",   "Punk_Female",   "RiotCop_Male",
    "Scout_Female",    "Sheriff_Male",  "Soldier_Female", "Soldier_Male", "Teen_Female",   "Teen_Male",
    "Waitress_Female", "Wanderer_Male", "Raider_Male",
};

/// The right hand's fingers end in " 1".
inline constexpr std::array<std::string_view, 50> CharacterBones{
    "Root",
    "Hips",
    "Spine_01",
    "Spine_02",
    "Spine_03",
    "Neck",
    "Head",
    "Eyes",
    "Eyebrows",
    "Jaw",
    "Clavicle_L",
    "Shoulder_L",
    "Elbow_L",
    "Hand_L",
    "Thumb_01",
    "Thumb_02",
    "Thumb_03",
    "IndexFinger_01",
    "IndexFinger_02",
    "IndexFinger_03",
    "IndexFinger_04",
    "Finger_01",
    "Finger_02",
    "Finger_03",
    "Finger_04",
    "Clavicle_R",
    "Shoulder_R",
    "Elbow_R",
    "Hand_R",
    "Thumb_01 1",
    "Thumb_02 1",
    "Thumb_03 1",
    "IndexFinger_01 1",
    "IndexFinger_02 1",
    "IndexFinger_03 1",
    "IndexFinger_04 1",
    "Finger_01 1",
    "Finger_02 1",
    "Finger_03 1",
    "Finger_04 1",
    "UpperLeg_R",
    "LowerLeg_R",
    "Ankle_R",
    "Ball_R",
    "Toes_R",
    "UpperLeg_L",
    "LowerLeg_L",
    "Ankle_L",
    "Ball_L",
    "Toes_L",
};

// Must have as many entries as the female list. GetRandomNameForSkin chooses between the two in
// one conditional expression, which needs both arrays to be of the same type, size included.
inline constexpr std::array<std::string_view, 16> ColonistMaleNames{
    "Abe", "Bruno", "Cal",  "Dutch", "Eli",  "Finn", "Gus",  "Hank",
    "Ivo", "Jonah", "Kofi", "Leon",  "Milo", "Otis", "Rafa", "Wade",
};

inline constexpr std::array<std::string_view, 16> ColonistFemaleNames{
    "Ada",  "Bea",  "Cleo", "Dot",  "Edie", "Faye", "Greta", "Hana",
    "Iris", "June", "Kit",  "Lupe", "Mae",  "Nell", "Rue",   "Zora",
};

// Matches the whole name, including case, so "Biker_Male" is a skin and "Biker" is not.
bool IsSkin(std::string_view name);
std::string GetRandomSkin();
std::string GetRandomNameForSkin(std::string_view skin);

} // namespace ironhold::CharacterStaticData
