#include "screens/tables/Table.h"

#include "core/audio/UIAudio.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Log.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/scene/Assets.h"
#include "hud/PlayerUIManager.h"
#include "screens/crafting/CraftingUI.h"

namespace ironhold {
namespace {

constexpr Vec3 benchSize{1.8f, 0.9f, 0.9f};
/// A rod along the bench at the height of the player's reach (1.1 about a point half a metre up), ending half the
/// bench's depth short of each end. It offers the table from 1.25 metres of that rod: wherever the player's body of
/// radius 0.42 stands against the bench, 0.87 from the rod at its sides and ends and 1.06 at its corners, and from at
/// most 0.38 metres before the body touches it.
constexpr float offerHeight = 0.5f;
constexpr float offerRadius = 0.15f;
constexpr float offerLength = benchSize.x - 2 * (benchSize.z / 2 - offerRadius);

template <class Station>
Station& BuildStation(Object& object, std::string_view model, CrafterData data, std::string screenKey) {
    object.SetLayer(LayerMasks::craftersLayer);
    auto& offer = object.Add<CapsuleCollider>(offerRadius, offerLength, Axis::up * offerHeight);
    offer.axis = Axis::right;
    offer.AsTrigger().AsStatic();
    // On a layer of its own, so that brushing against a corner offers nothing.
    Object& bench = object.CreateChild("Bench");
    bench.SetLayer(LayerMasks::defaultLayer);
    bench.Add<BoxCollider>(benchSize, Axis::up * (benchSize.y / 2)).AsStatic();
    Model::Get(model).AddTo(bench);

    auto& station = object.Add<Station>();
    station.tableData = std::move(data);
    station.tableUIRef = std::move(screenKey);
    station.highlight = object.Add<Highlight>();
    return station;
}

} // namespace

CraftingTable& CraftingTable::Build(Object& object) {
    return BuildStation<CraftingTable>(object, "items/CraftingTable", {"Crafting Table", "Craft"},
                                       CraftingUI::templateKey);
}

ColonyTable& ColonyTable::Build(Object& object) {
    return BuildStation<ColonyTable>(object, "items/ColonyTable", {"Colony Table", "Manage Colony"}, screenKey);
}

void Table::OnCreate() {
    Assets::Load<const UIAudio>(std::string{UIAudio::assetKey},
                                {this, [this](std::shared_ptr<const UIAudio> sounds) { menuOpenedAudio = sounds; }});
}

void Table::OnFirstFrame() {
    ui = World::Find<PlayerUIManager>();
}

void Table::OpenTableUI(Callback<> onUpdated, Callback<> onClosed) {
    if (opening || tableUIObj)
        return;
    if (menuOpenedAudio)
        menuOpenedAudio->PlayMenuOpened();
    onFinished = std::move(onClosed);
    opening = true;
    const auto onCreated = [this, onUpdated](Object* screen) {
        opening = false;
        if (!screen)
            return Log::Error("Error creating table ui");
        tableUIObj = screen;
        InitUI(onUpdated, {this, &Table::CloseUI});
        if (ui)
            ui->HideUI();
    };
    Assets::Create(tableUIRef, {}, {this, onCreated});
}

void Table::InitUI(Callback<> onUpdated, Callback<> onClose) {
    tableUIObj->Get<TableUI>()->Init(std::move(onUpdated), std::move(onClose));
}

void Table::CloseUI() {
    if (!tableUIObj)
        return;
    std::exchange(tableUIObj, {})->Destroy();
    if (menuOpenedAudio)
        menuOpenedAudio->PlayMenuClosed();
    if (ui)
        ui->ShowUI();
    onFinished.CallOnce();
}

void Table::SetHightlight(bool active) {
    pointedOut = active;
    UpdateHighlight();
}

void Table::SetOffered(bool active) {
    offered = active;
    UpdateHighlight();
}

void Table::UpdateHighlight() {
    if (highlight)
        highlight->highlighted = pointedOut || offered;
}

} // namespace ironhold
