/*
 * Photographs the item models on two pages, one for guns and one for the rest. WriteItemSheets
 * sorts the models by whether they have a muzzle; WriteGuns then shows each gun in its tiers, and
 * WriteOthers shows each item once, or twice if it has a lid to open. Subjects are destroyed right
 * after their pictures, since the studio camera takes in whatever is active.
 */
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "sheets/ContactSheet.h"
#include "sheets/SheetKinds.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

constexpr int gunTiers = 4;
constexpr int itemColumns = 6;
constexpr Angles gunAngles{75, 10};
constexpr Angles itemAngles{25, 22};
constexpr float openLidDegrees = 40;

// "items/LightArmor" becomes "LightArmor". A name without a slash stays whole, because npos + 1
// wraps round to 0.
std::string Caption(const std::string& name) {
    return name.substr(name.find('/') + 1);
}

Status WriteGuns(const std::vector<std::string>& guns, const std::filesystem::path& file) {
    ContactSheet sheet{{gunTiers, static_cast<int>(guns.size()), {440, 170}}};
    for (const std::string& name : guns) {
        const Model& model = Model::Get(name);
        for (int tier = 0; tier < gunTiers; ++tier) {
            Object& gun = Object::Create(name);
            gun.Add<MeshRenderer>(
                model.Merged({"Magazine", fmt::format("Stock{}", tier), fmt::format("Sight{}", tier)}));
            // The frame is the same for all tiers of a gun, so they appear at one scale and can be
            // compared.
            sheet.Add(fmt::format("{}, tier {}", Caption(name), tier), model.Merged()->bounds, gunAngles);
            gun.DestroyNow();
        }
    }
    return sheet.Save(file);
}

Status WriteOthers(const std::vector<std::string>& items, const std::filesystem::path& file) {
    // Counted beforehand because the sheet needs its number of rows at the start. Rounded up: 13
    // pictures in 6 columns take 3 rows.
    int pictures = 0;
    for (const std::string& name : items)
        pictures += Model::Get(name).FindPart("Lid") ? 2 : 1;

    ContactSheet sheet{{itemColumns, (pictures + itemColumns - 1) / itemColumns, {300, 270}}};
    for (const std::string& name : items) {
        const Model& model = Model::Get(name);
        Object& item = Object::Create(name);
        model.AddTo(item);
        Bounds frame = model.Merged()->bounds;
        sheet.Add(Caption(name), frame, itemAngles);
        if (Object* lid = item.FindChild("Lid")) {
            lid->SetLocalRotation(AngleAxis(openLidDegrees, Axis::up));
            // Done after the turn, so that the frame grows to hold the lid where it now is.
            frame.Include(lid->Get<MeshRenderer>()->WorldBounds());
            sheet.Add(Caption(name) + ", open", frame, itemAngles);
        }
        item.DestroyNow();
    }
    return sheet.Save(file);
}

} // namespace

Status WriteItemSheets(const std::filesystem::path& folder) {
    std::vector<std::string> guns;
    std::vector<std::string> others;
    for (const std::string& name : Model::Names("items"))
        (Model::Get(name).FindPoint("Muzzle") ? guns : others).push_back(name);
    if (Status status = WriteGuns(guns, folder / "guns.png"); !status)
        return status;
    return WriteOthers(others, folder / "items.png");
}

} // namespace ironhold
