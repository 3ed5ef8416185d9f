#pragma once

#include "engine/base/App.h"
#include "engine/base/Fields.h"

#include <algorithm>

namespace ironhold {

/// The saved part of the tutorials. Progress within one is not kept.
struct TutorialData {
    /// How many have been finished or passed over, which is also the index of the next.
    int tutorialIndex = 0;
    FIELDS(tutorialIndex)

    /// The app's one record, which outlives scene changes.
    static TutorialData& Live() { return App::Static<TutorialData>(); }
    /// Overwrites the live record, and returns it.
    static TutorialData& Load(const TutorialData& loaded) { return Live() = {std::max(loaded.tutorialIndex, 0)}; }
};

} // namespace ironhold
