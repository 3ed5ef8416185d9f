/*
 * Photographs every character skin from several sides, with and without armor, on one page for
 * each view. WriteSkinSheets holds the table of views, and WriteView goes through all skins for
 * one of them, with a single figure in the scene at a time.
 */
#include "characters/body/CharacterSkins.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "items/CharacterStaticData.h"
#include "sheets/ContactSheet.h"
#include "sheets/SheetKinds.h"

namespace ironhold {
namespace {

struct SkinView {
    std::string_view file;
    Angles angles;
    Bounds frame;
    Pixels cell;
    bool armored = false;
};

constexpr int columns = 9;
constexpr std::string_view armors[] = {"items/LightArmor", "items/MediumArmor", "items/HeavyArmor"};

Status WriteView(const SkinView& view, const std::filesystem::path& folder) {
    const auto& skins = CharacterStaticData::CharacterSkins;
    // Rounded up, so that a last row that is only partly filled still gets its space: 20 skins in
    // 9 columns take 3 rows.
    ContactSheet sheet{{columns, (static_cast<int>(skins.size()) + columns - 1) / columns, view.cell}};
    for (std::size_t i = 0; i < skins.size(); ++i) {
        Object& figure = Object::Create(skins[i]);
        figure.Add<MeshRenderer>(GetSkinMesh(skins[i]));
        // Deals the armors out in turn: the first skin wears the light one, the second the medium,
        // the third the heavy, and the fourth the light again.
        if (view.armored)
            Model::Get(armors[i % std::size(armors)]).AddTo(figure.CreateChild("Armor"));
        sheet.Add(skins[i], view.frame, view.angles);
        figure.DestroyNow();
    }
    return sheet.Save(folder / view.file);
}

} // namespace

Status WriteSkinSheets(const std::filesystem::path& folder) {
    const Bounds body{{-0.45f, 0, -0.2f}, {0.45f, 2.15f, 0.2f}};
    // Begins at a height of 1.25, so the camera closes in on the head, and most of the body falls
    // outside the picture.
    const Bounds head{{-0.42f, 1.25f, -0.1f}, {0.42f, 2.2f, 0.1f}};
    const Pixels tall{220, 400};
    const SkinView views[] = {
        {"skins-front.png", {20, 8}, body, tall},
        {"skins-back.png", {200, 25}, body, tall},
        {"skins-faces.png", {15, 5}, head, {220, 260}},
        {"skins-armor-front.png", {20, 8}, body, tall, true},
        {"skins-armor-back.png", {200, 25}, body, tall, true},
    };
    for (const SkinView& view : views)
        if (Status status = WriteView(view, folder); !status)
            return status;
    return {};
}

} // namespace ironhold
