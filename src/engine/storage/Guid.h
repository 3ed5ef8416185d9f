#pragma once

#include <string>

namespace ironhold {

/// A new random (version 4) identifier, as 36 lower-case characters: "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

} // namespace ironhold
