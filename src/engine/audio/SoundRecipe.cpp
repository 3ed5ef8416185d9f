/*
 * Turns text into recipes line by line: a "sound" line opens a recipe, and each wave line after it
 * adds a layer to the latest one. Both go through one reader of name and value pairs and are
 * checked as soon as their line is read. The first failure ends the parse, and no recipes are
 * returned with it.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace ironhold {
namespace {

// In the order of Wave, since a name's index is cast to it.
constexpr std::array<std::string_view, 6> waveNames{"noise", "sine", "triangle", "square", "saw", "metal"};

template <class Number>
bool Parse(std::string_view text, Number& result) {
    // The number must fill the whole text, so "2.5" for an integer, "3x" and an empty text all
    // fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    return error == std::errc{} && end == text.data() + text.size();
}

bool Parse(std::string_view text, Glide& result) {
    // "440>220" glides from 440 to 220, and "440" stays at 440. Zero is refused because it would
    // read as no frequency at all.
    const std::size_t arrow = text.find('>');
    return Parse(text.substr(0, arrow), result.from) &&
           Parse(arrow == std::string_view::npos ? text : text.substr(arrow + 1), result.to) && result.from > 0 &&
           result.to > 0;
}

/// Reads the rest of a line, as pairs of a field's name and its value.
template <Record T>
Status ReadFields(std::istream& words, T& record) {
    for (std::string key; words >> key;) {
        std::string value;
        // A key at the end of the line leaves this empty, which then fails as an invalid value.
        words >> value;
        std::string_view problem = "is not a field";
        record.VisitFields([&](std::string_view name, auto& field) {
            if (name == key)
                problem = Parse(value, field) ? "" : "has no valid value";
        });
        if (!problem.empty())
            return Failure{fmt::format("\"{}\" {}", key, problem)};
    }
    return {};
}

Status Check(const SoundRecipe& recipe) {
    if (recipe.name.empty() || recipe.variants < 1)
        return Failure{"a sound needs a name and at least 1 of \"variants\""};
    if (recipe.tail <= 0 || recipe.loop < 0)
        return Failure{"\"tail\" and \"loop\" must be positive"};
    return {};
}

Status Check(const SoundLayer& layer, const SoundRecipe& recipe) {
    if (layer.wave != Wave::Noise && !layer.hz)
        return Failure{"a tone needs \"hz\""};
    // The loop is known by now, because it stands on the sound's own line, ahead of the layers.
    if (layer.decay <= 0 && recipe.loop <= 0)
        return Failure{"a layer needs \"decay\" unless its sound is a loop"};
    if (std::min({layer.at, layer.hold, layer.every, layer.scatter}) < 0 || layer.scatter > 1)
        return Failure{"\"at\", \"hold\" and \"every\" must not be negative, and \"scatter\" must be 0 to 1"};
    if (std::min({layer.attack, layer.q, layer.step}) <= 0 || layer.times < 1)
        return Failure{"\"attack\", \"q\", \"step\" and \"times\" must be positive"};
    return {};
}

Status ReadLine(const std::string& line, std::vector<SoundRecipe>& recipes) {
    std::istringstream words{line.substr(0, line.find('#'))};
    std::string head;
    // Blank lines and those with only a comment succeed, but still count toward the line number.
    if (!(words >> head))
        return {};
    if (head == "sound") {
        SoundRecipe& recipe = recipes.emplace_back();
        words >> recipe.name;
        const Status status = ReadFields(words, recipe);
        return status ? Check(recipe) : status;
    }
    const auto wave = std::ranges::find(waveNames, head);
    if (wave == waveNames.end() || recipes.empty())
        return Failure{fmt::format("\"{}\" is neither \"sound\" nor a wave after one", head)};
    SoundLayer& layer = recipes.back().layers.emplace_back();
    layer.wave = static_cast<Wave>(wave - waveNames.begin());
    const Status status = ReadFields(words, layer);
    return status ? Check(layer, recipes.back()) : status;
}

} // namespace

float SoundRecipe::RingSeconds() const {
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // Counts the latest that scatter may push the last strike: at 0.1, every 0.2, times 3 and
        // scatter 0.5 give 0.1 + 0.2 * 2.5 = 0.6.
        const float lastStrike = layer.at + layer.every * (static_cast<float>(layer.times - 1) + layer.scatter);
        end = std::max(end, lastStrike + layer.StrikeSeconds());
    }
    return end + (room > 0 ? tail : 0);
}

Result<std::vector<SoundRecipe>> ParseSoundRecipes(std::string_view text) {
    std::vector<SoundRecipe> recipes;
    std::istringstream lines{std::string{text}};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
        if (const Status status = ReadLine(line, recipes); !status)
            return Failure{fmt::format("line {}: {}", number, status.Error())};
    // This has to wait until all lines are read, since a sound's layers come after it.
    for (const SoundRecipe& recipe : recipes)
        if (recipe.layers.empty())
            return Failure{fmt::format("\"{}\" has no layers", recipe.name)};
    return recipes;
}

} // namespace ironhold
