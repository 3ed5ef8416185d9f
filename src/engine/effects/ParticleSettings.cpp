/*
 * Rejects effect settings that the emitter's arithmetic cannot work with, and hands out shared,
 * read-only settings by name from one library built on first use.
 */
#include "engine/effects/ParticleSettings.h"

#include "engine/base/Content.h"
#include "engine/render/Icons.h"

namespace ironhold {

void ParticleSettings::Validate(const JsonReader& reader) const {
    if (duration <= 0)
        reader["duration"].Fail("must be above 0");
    if (lifetime.x <= 0 || lifetime.y < lifetime.x)
        reader["lifetime"].Fail("must be a range above 0");
    // A play that does not loop counts time only to just below `duration`, so a later burst would
    // never come due.
    for (const ParticleBurst& burst : bursts)
        if (burst.time < 0 || burst.time >= duration)
            reader["bursts"].Fail("must lie within the duration");
    // Linecasts take world points, but following particles are kept in the object's space.
    if (collides && followsObject)
        reader["collides"].Fail("cannot go with followsObject");
    if (!icon.empty() && !Icons::Has(icon))
        reader["icon"].Fail("is not an icon");
}

namespace {

ContentLibrary<ParticleSettings>& Library() {
    static ContentLibrary<ParticleSettings> library{"effects"};
    return library;
}

} // namespace

std::shared_ptr<const ParticleSettings> ParticleSettings::Get(std::string_view name) {
    return Library().Get(name);
}

std::vector<std::string> ParticleSettings::Names() {
    return Library().Names();
}

} // namespace ironhold
