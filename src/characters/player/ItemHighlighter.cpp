/*
 * Lights each object of interest once, on first contact, and remembers it in `lit`, so that
 * repeated contacts change nothing and leaving undoes only what was lit here.
 */
#include "characters/player/ItemHighlighter.h"

#include "characters/Highlightable.h"
#include "core/util/LayerMasks.h"
#include "engine/physics/Contact.h"

#include <algorithm>

namespace ironhold {
namespace {

/// Not tables: they light up only where they can be used, which is much nearer (`Table::SetOffered`).
constexpr LayerMasks::LayerTest isOfInterest{LayerMasks::items | LayerMasks::loot | LayerMasks::exit};

} // namespace

void ItemHighlighter::OnContactStay(const Contact& contact) {
    const Ref<Object> object = contact.otherObject;
    if (!isOfInterest(object->Layer()) || std::ranges::find(lit, object) != lit.end())
        return;
    if (Highlightable* highlightable = object->Get<Highlightable>()) {
        highlightable->SetHightlight(true);
        lit.push_back(object);
    }
}

void ItemHighlighter::OnContactExit(const Contact& contact) {
    // Being in the list decides, not the layer. Nothing erased means that this object was never
    // lit here, so its highlight is left alone.
    if (std::erase(lit, Ref<Object>{contact.otherObject}) == 0)
        return;
    if (Highlightable* highlightable = contact.otherObject.Get<Highlightable>())
        highlightable->SetHightlight(false);
}

} // namespace ironhold
