#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Result.h"

#include <unordered_map>

namespace ironhold {

class AIHuman;

/// Finds computer-controlled characters that have stopped getting anywhere. Only a server has their plans to look at.
class RaiderWatch {
public:
    /// May be called every frame. A failure says who is stuck, and where.
    Status Check();

private:
    struct Record {
        Vec3 position;
        int rounds = 0;
        /// When it last moved, fired, or had a reason to do neither.
        double activeTime = 0;
    };

    std::unordered_map<Ref<AIHuman>, Record> records;
    double nextCheckTime = 0;
};

} // namespace ironhold
