#pragma once

#include "engine/scene/Object.h"

/// The game's layers. A name that ends in "Layer" is a layer's number; the others are masks.
namespace ironhold::LayerMasks {

constexpr int defaultLayer = 0;
constexpr int playerLayer = 6;
constexpr int humansLayer = 7;
constexpr int buildingsLayer = 8;
constexpr int itemsLayer = 9;
constexpr int craftersLayer = 10;
constexpr int executableLayer = 11;
constexpr int exitLayer = 12;
constexpr int interiorsLayer = 13;
constexpr int targetLayer = 14;
constexpr int lootLayer = 15;
constexpr int colonistLayer = 16;
/// "WeaponTexture": item models and figures that only a picture's camera sees.
constexpr int weaponTextureLayer = 17;

constexpr LayerMask player = MaskOf(playerLayer);
constexpr LayerMask humans = MaskOf(humansLayer);
constexpr LayerMask colonist = MaskOf(colonistLayer);
constexpr LayerMask allHumans = player | humans | colonist;
constexpr LayerMask buildings = MaskOf(buildingsLayer);
constexpr LayerMask interiors = MaskOf(interiorsLayer);
constexpr LayerMask items = MaskOf(itemsLayer);
constexpr LayerMask crafters = MaskOf(craftersLayer);
constexpr LayerMask executable = MaskOf(executableLayer);
constexpr LayerMask exit = MaskOf(exitLayer);
constexpr LayerMask target = MaskOf(targetLayer);
constexpr LayerMask loot = MaskOf(lootLayer);
constexpr LayerMask weaponTexture = MaskOf(weaponTextureLayer);

/// Called with a layer's number, tells whether that is in the mask.
struct LayerTest {
    LayerMask mask;

    constexpr bool operator()(int layer) const { return (mask & MaskOf(layer)) != 0; }
};

constexpr LayerTest IsLayerHuman{humans};
constexpr LayerTest IsLayerPlayer{player};
constexpr LayerTest IsLayerAllHumans{allHumans};
constexpr LayerTest IsLayerBuilding{buildings};
constexpr LayerTest IsLayerInterior{interiors};
constexpr LayerTest IsLayerItems{items};
constexpr LayerTest IsLayerLoot{loot};
constexpr LayerTest IsLayerCrafter{crafters};
constexpr LayerTest IsLayerExecutable{executable};
constexpr LayerTest IsLayerExit{exit};
constexpr LayerTest IsLayerTarget{target};

} // namespace ironhold::LayerMasks
