#pragma once

#include "engine/base/Result.h"
#include "engine/model/Model.h"

namespace ironhold {

/// Makes the model that the text of a model file describes. The models that it uses come from content/models.
Result<Model> BuildModel(std::string_view text);

} // namespace ironhold
