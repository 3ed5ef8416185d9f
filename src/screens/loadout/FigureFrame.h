#pragma once

#include "engine/ui/Ui.h"

namespace ironhold {

/// A comic panel of beams under `parent`, with the `RawImage` for a figure in it. The caller gives it a size.
Ui BuildFigureFrame(const Ui& parent);

} // namespace ironhold
