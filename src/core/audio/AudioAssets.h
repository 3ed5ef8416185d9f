#pragma once

namespace ironhold {

class Catalogue;

/// Adds every audio event of content/sounds/events.json under the key that it has there.
void RegisterAudioAssets(Catalogue& catalogue);

} // namespace ironhold
