#pragma once

#include "platform/gl/GlTarget.h"

#include <unordered_map>

namespace ironhold {

/// The device's copies of the engine's textures.
class GlTextures {
public:
    GlTextures();

    /// Up to date with `texture`; transparent for null and for a render texture that holds no picture yet.
    GLuint ForSampling(const std::shared_ptr<const Texture>& texture);
    const GlTarget& ForDrawing(const std::shared_ptr<const Texture>& texture);
    /// Frees the copies of textures that have gone.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        int version = -1;
        GlTarget target;
    };

    Copy& Find(const std::shared_ptr<const Texture>& texture);

    std::unordered_map<const Texture*, Copy> copies;
    GlTarget blank;
};

} // namespace ironhold
