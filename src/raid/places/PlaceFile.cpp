/*
 * Parses each line of a place's file, which reads as a verb, comma-separated subjects, numbers and
 * then options. The verb table sets how many numbers are valid, so later code can index them
 * without checking again. Words that are no option of the line itself are collected for the model.
 * A bad line fails the reading of the file, with the line quoted in the message.
 */
#include "raid/places/PlaceFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace ironhold {
namespace {

/// A verb takes `least` numbers, and then any number of `step` more up to `most`.
struct Verb {
    std::string_view name;
    std::size_t least;
    // Never zero, since the count check divides by it. With 3 and 3 a verb takes 3, 6 or 9 numbers
    // and so on, and with 1, 4 and at most 5 it takes either 1 or 5.
    std::size_t step;
    std::size_t most = 999;
};

/// In the order of `PlaceVerb`.
constexpr Verb verbs[] = {{"put", 3, 3},       {"line", 5, 2},  {"road", 5, 2},    {"scatter", 1, 4, 5},
                          {"beyond", 3, 1, 3}, {"point", 3, 3}, {"exit", 3, 1, 3}, {"clear", 4, 4}};

/// Rounds a path by cutting each of its corners. `numbers` holds one other number, and then pairs of x and z.
void CutCorners(std::vector<float>& numbers) {
    constexpr float longestCut = 3;
    std::vector<float> cut{numbers.begin(), numbers.begin() + 3};
    // Each inner point gives way to two, a quarter of the way along its legs but no further than
    // the longest cut. On the path 0,0 to 10,0 to 10,10 the corner becomes 7.5,0 and 10,2.5. The
    // ends stay, so a path of two points comes out unchanged.
    for (std::size_t i = 3; i + 2 < numbers.size(); i += 2) {
        const Vec2 corner{numbers[i], numbers[i + 1]};
        for (const std::size_t neighbour : {i - 2, i + 2}) {
            const Vec2 leg = Vec2{numbers[neighbour], numbers[neighbour + 1]} - corner;
            const Vec2 point = corner + ClampLength(leg / 4.0f, longestCut);
            cut.insert(cut.end(), {point.x, point.y});
        }
    }
    cut.insert(cut.end(), numbers.end() - 2, numbers.end());
    numbers = std::move(cut);
}

bool HasPath(const PlaceLine& line) {
    return line.verb == PlaceVerb::Line || line.verb == PlaceVerb::Road;
}

Status ParseOption(PlaceLine& line, const std::string& word, std::istream& words) {
    if (word == "size") {
        if (!(words >> line.size.x >> line.size.y) || line.size.x <= 0 || line.size.y < line.size.x)
            return Failure{"size takes a least and a greatest scale"};
    } else if (word == "curved" && HasPath(line)) {
        // The second pass cuts the corners that the first one made, so one bend ends up as four
        // points.
        CutCorners(line.numbers);
        CutCorners(line.numbers);
    } else if (word == "to") {
        std::string name;
        words >> name;
        const auto names = EnumNames(line.destination);
        // An unknown or absent name gives the index just past the last one, which the next check
        // turns down.
        line.destination = static_cast<Scenes::ExitScene>(std::ranges::find(names, name) - names.begin());
        if (!IsKnown(line.destination))
            return Failure{fmt::format("no such destination as {}", name)};
    } else if (word == "says") {
        words >> line.says;
        // The model gets the word with its underscores, as a space would split it into two
        // options. Only the copy kept here is made readable, so `The_Gate` becomes `The Gate`
        // after this line.
        line.modelOptions += " says " + line.says;
        std::ranges::replace(line.says, '_', ' ');
    } else {
        line.modelOptions += " " + word;
    }
    return {};
}

Status Parse(PlaceLine& line) {
    std::istringstream words{line.text};
    std::string word;
    words >> word;
    const Verb* verb = std::ranges::find(verbs, word, &Verb::name);
    if (verb == std::end(verbs))
        return Failure{"no such verb"};
    line.verb = static_cast<PlaceVerb>(verb - verbs);

    words >> word;
    for (std::istringstream subjects{word}; std::getline(subjects, word, ',');)
        line.subjects.push_back(word);

    for (float number = 0; words >> number;)
        line.numbers.push_back(number);
    // The loop ends on the first word that is no number, which leaves the stream failed. Without
    // this no option would be read.
    words.clear();
    const std::size_t count = line.numbers.size();
    // The lower bound is tested first because the unsigned subtraction would wrap below it.
    if (count < verb->least || count > verb->most || (count - verb->least) % verb->step != 0)
        return Failure{"wrong count of numbers"};
    // The number is a piece length or a road width, and a line's legs are divided by it.
    if (HasPath(line) && line.numbers[0] <= 0)
        return Failure{"the first number must be above zero"};

    while (words >> word)
        if (Status status = ParseOption(line, word, words); !status)
            return status;
    if (line.verb == PlaceVerb::Exit && line.says.empty())
        return Failure{"an exit says its name"};
    return {};
}

} // namespace

void PlaceLine::ReadJson(const JsonReader& json) {
    // Set before parsing, which reads from it. The planner also draws its random seed from this
    // text.
    text = json.As<std::string>();
    if (const Status status = Parse(*this); !status)
        json.Fail(fmt::format("\"{}\": {}", text, status.Error()));
}

} // namespace ironhold
