#include "characters/body/ExecutionWords.h"

#include "engine/base/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Graphics.h"

namespace ironhold {
namespace {

constexpr Seconds firstWordDelay{1};
constexpr Seconds wordTime{3};

/// The head is tilted while its owner is down, so the words start at a point straight above it in the world.
constexpr Vec3 overHead{0, 0.9f, 0};

} // namespace

void ExecutionWords::Emit() {
    GetObject().SetActive(true);
    StartRoutine(EmitRoutine());
}

void ExecutionWords::Cancel() {
    GetObject().SetActive(false);
}

ParticleSystem& ExecutionWords::GetRandomWord() const {
    return *Random::Pick(words);
}

Routine ExecutionWords::EmitRoutine() {
    co_await firstWordDelay;
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i]->Emit(1, {.position = GetObject().Position() + overHead});
        co_await wordTime;
    }
    co_await NextFrame{};
    GetObject().SetActive(false);
}

ExecutionWords& AddExecutionWords(Object& character) {
    Object& object = character.CreateChild("ExecutionWords");
    ExecutionWords& executionWords = object.Add<ExecutionWords>();
    // Words are only seen, and a server has every character of its matches: there it says none.
    const std::span<const std::string_view> icons =
        Graphics::Device() ? executionWordIcons : std::span<const std::string_view>{};
    for (const std::string_view icon : icons) {
        ParticleSystem& word = object.Add<ParticleSystem>("ExecutionWord");
        word.GetMaterial().icon = icon;
        executionWords.words.emplace_back(word);
    }
    object.SetActive(false);
    return executionWords;
}

} // namespace ironhold
