#pragma once

#include "engine/ui/Ui.h"

namespace ironhold {

/// A comic panel of beams in an ink frame, to show something off in. The caller gives it a size.
Ui BuildStage(const Ui& parent, Color beams);

/// A stage with a floor, and with the `RawImage` for a figure in it.
Ui BuildFigureStage(const Ui& parent);

} // namespace ironhold
