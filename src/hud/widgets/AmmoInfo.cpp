/*
 * Builds two small counters, each a row with an icon and a label, and writes their text. The build
 * functions share one row builder and attach the component to that row, and Set then rewrites the
 * label in place.
 */
#include "hud/widgets/AmmoInfo.h"

#include "engine/ui/Ui.h"
#include "items/records/Magazine.h"

namespace ironhold {
namespace {

constexpr std::string_view emptyStr = "Empty";
// The opening tags shrink the x to 80%, then restore full size and turn bold on for the number
// appended after them.
constexpr std::string_view prefixStr = "<size=80%>x <size=100%><b>";

Ui BuildCount(const Ui& parent, std::string_view icon, float size, bool outlined) {
    const Ui row = parent.Row().Spacing(2);
    row.Icon(icon, size);
    // The label is a little smaller than the icon, so the default size of 26 gives a font of 23.4.
    const Ui text = row.Label().FontSize(size * 0.9f);
    if (outlined)
        text.Outlined();
    return row;
}

} // namespace

AmmoInfo& AmmoInfo::Build(const Ui& parent, float size, bool outlined) {
    const Ui row = BuildCount(parent, "bullets", size, outlined).Named("AmmoInfo");
    auto& info = row.Add<AmmoInfo>();
    info.roundsImage = row;
    info.roundsText = row;
    return info;
}

void AmmoInfo::Set(const Magazine& magazine) {
    if (magazine.HasAmmo())
        roundsText->text = std::to_string(magazine.ammoCount) + "/" + std::to_string(magazine.capacity);
    else
        roundsText->text = emptyStr;
}

MagsInfo& MagsInfo::Build(const Ui& parent, float size, bool outlined) {
    const Ui row = BuildCount(parent, "magazine", size, outlined).Named("MagsInfo");
    auto& info = row.Add<MagsInfo>();
    info.magsImage = row;
    info.magsText = row;
    return info;
}

void MagsInfo::Set(int magazines) {
    magsText->text.assign(prefixStr).append(std::to_string(magazines));
}

} // namespace ironhold
