#pragma once

#include "engine/scene/Object.h"

#include <array>
#include <string_view>
#include <vector>

namespace ironhold {

class ParticleSystem;

/// The last words over a downed character's head, where there is a screen to show them.
class ExecutionWords : public Component {
public:
    std::vector<Ref<ParticleSystem>> words;

    void Emit();
    void Cancel();
    ParticleSystem& GetRandomWord() const;

private:
    Routine EmitRoutine();
};

inline constexpr std::array<std::string_view, 3> executionWordIcons{"wordUgh", "wordHelp", "wordNo"};

ExecutionWords& AddExecutionWords(Object& character);

} // namespace ironhold
