#pragma once

#include "items/records/ItemStats.h"

/// What one shot of a gun can do to one character. The server bounds the hits that a client reports by these.
namespace ironhold::GunHits {

/// The shot of the dead-eye special: a single bullet's damage raised by half, or a share of a scattered shot's.
int DeadEye(const GunStats& gunStats);
/// Every pellet of a shot, or the dead-eye shot, whichever is more.
int Largest(const GunStats& gunStats);

} // namespace ironhold::GunHits
