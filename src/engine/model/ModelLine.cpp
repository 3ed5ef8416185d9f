/*
 * Parses one line of a model file, such as "box red 0 1 0 2 1 3 bevel 0.1", into a ModelLine: a
 * verb, a subject unless the verb is color or group, the numbers, and then options, colours, bones
 * and lettering up to the end. The tables say how many numbers each word takes, and a count that
 * does not fit is refused here, because the code that builds the shapes indexes the numbers
 * without checking. A JSON list is a group or a part: its first item is the line itself and the
 * others become its children, read in the same way.
 */
#include "engine/model/ModelLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ironhold {
namespace {

/// How many numbers a word takes: `least`, and then any number of `step` more up to `most`.
struct Arity {
    std::size_t least = 0;
    std::size_t most = 0;
    std::size_t step = 1;

    // The first test keeps `count - least` from wrapping below zero. {4, 6, 2} allows 4 or 6, so a
    // sphere has one radius or three after its position.
    bool Allows(std::size_t count) const { return count >= least && count <= most && (count - least) % step == 0; }
};

struct Word {
    std::string_view name;
    Arity arity;
};

// A real limit: a longer list of numbers is refused.
constexpr std::size_t many = 999;

/// In the order of `ModelVerb`. The counts include the position.
constexpr Word verbs[] = {
    {"color", {0, 0}},       {"group", {0, 3, 3}},   {"part", {0, 3, 3}},     {"point", {0, 3, 3}},
    {"use", {0, 3, 3}},      {"box", {6, 6}},        {"wedge", {6, 6}},       {"cylinder", {5, 5}},
    {"cone", {5, 5}},        {"sphere", {4, 6, 2}},  {"dome", {4, 6, 2}},     {"lathe", {7, many, 2}},
    {"beam", {7, 8}},        {"tube", {8, many, 4}}, {"side", {10, many, 2}}, {"front", {10, many, 2}},
    {"decal", {5, many, 2}}, {"disc", {4, 5}},       {"text", {5, 5}}};

// A word without counts is a flag and takes no numbers, so "mirror 2" is an error.
constexpr Word optionWords[] = {{"rot", {3, 3}},    {"turn", {1, 1}},   {"scale", {1, 3, 2}},
                                {"repeat", {4, 4}}, {"around", {1, 1}}, {"taper", {1, 2}},
                                {"lean", {2, 2}},   {"bevel", {1, 1}},  {"sides", {1, 1}},
                                {"depth", {1, 1}},  {"mirror"},         {"mirrorz"},
                                {"alongx"},         {"alongz"},         {"stand"},
                                {"open"},           {"facets"},         {"glow"},
                                {"solid"},          {"unseen"}};

constexpr float maxCount = 256;

/// The words of a line, taken one by one.
class Words {
public:
    explicit Words(std::string_view text) : rest(text) {}

    /// Empty at the end.
    std::string_view Take() {
        // At the end of the text nothing is found, and the minimum turns that into the rest of the
        // length.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(word.size());
        return word;
    }

    std::vector<float> TakeNumbers() {
        for (std::vector<float> numbers;;) {
            // The word is read on a copy, and only a number moves the real position on. The first
            // word that is no number is thus left for the next Take.
            Words ahead = *this;
            const std::string_view word = ahead.Take();
            float number = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
            // The word must be a number to its last character. from_chars also accepts "inf" and
            // "nan", which the last test keeps out of the geometry.
            if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
                return numbers;
            numbers.push_back(number);
            *this = ahead;
        }
    }

private:
    std::string_view rest;
};

Failure WrongCount(const Word& word) {
    return {fmt::format("wrong count of numbers after {}", word.name)};
}

Status ParseOption(ModelLine& line, std::string_view name, Words& words) {
    const Word* option = std::ranges::find(optionWords, name, &Word::name);
    if (option == std::end(optionWords))
        return Failure{fmt::format("no such option as {}", name)};
    // The entry is made even for a flag, as its presence is what Has looks for. An option written
    // twice keeps the later numbers.
    const std::vector<float>& numbers = line.options[std::string{name}] = words.TakeNumbers();
    if (!option->arity.Allows(numbers.size()))
        return WrongCount(*option);
    const float least = name == "sides" ? 3 : 1;
    // The count was checked above, so numbers[0] exists. A ring needs three corners to enclose
    // anything, and the count of copies must not fall below 1.
    if ((name == "sides" || name == "repeat" || name == "around") && (numbers[0] < least || numbers[0] > maxCount))
        return Failure{fmt::format("{} must be from {} to {}", name, least, maxCount)};
    return {};
}

Status Parse(ModelLine& line) {
    Words words{line.text};
    const Word* verb = std::ranges::find(verbs, words.Take(), &Word::name);
    if (verb == std::end(verbs))
        return Failure{"no such shape"};
    line.verb = static_cast<ModelVerb>(verb - verbs);
    // The next word is taken as the subject whatever it is. In "box 0 0 0 1 1 1" the first 0
    // becomes the colour, and the line fails with five numbers instead of six.
    if (line.verb != ModelVerb::Color && line.verb != ModelVerb::Group)
        line.subject = words.Take();

    line.numbers = words.TakeNumbers();
    if (!verb->arity.Allows(line.numbers.size()))
        return WrongCount(*verb);
    // No verb allows one or two numbers, so a list that is not empty holds a whole position. What
    // remains is counted from the shape's own first number.
    if (!line.numbers.empty()) {
        line.position = {line.numbers[0], line.numbers[1], line.numbers[2]};
        line.numbers.erase(line.numbers.begin(), line.numbers.begin() + 3);
    }

    for (std::string_view word = words.Take(); !word.empty(); word = words.Take()) {
        // Tested before the option words, so any word with an equals sign is a colour entry.
        if (const std::size_t equals = word.find('='); equals != std::string_view::npos)
            line.palette.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        else if (word == "bone")
            line.bones = words.Take();
        else if (word == "says")
            line.says = words.Take();
        else if (Status status = ParseOption(line, word, words); !status)
            return status;
    }
    return {};
}

} // namespace

// Not for flags, whose lists are empty and have no last number to fall back on.
float ModelLine::Option(std::string_view option, float fallback, std::size_t index) const {
    const auto found = options.find(option);
    return found == options.end() ? fallback : found->second[std::min(index, found->second.size() - 1)];
}

Vec3 ModelLine::VectorOption(std::string_view option, float fallback, std::size_t first) const {
    return {Option(option, fallback, first), Option(option, fallback, first + 1), Option(option, fallback, first + 2)};
}

void ModelLine::ReadJson(const JsonReader& json) {
    text = json.IsArray() ? json[std::size_t{0}].As<std::string>() : json.As<std::string>();
    if (const Status status = Parse(*this); !status)
        json.Fail(fmt::format("\"{}\": {}", text, status.Error()));
    if (!json.IsArray())
        return;
    if (verb != ModelVerb::Group && verb != ModelVerb::Part)
        json.Fail("a list must begin with group or part");
    // Starts at 1, since item 0 was read above as this line itself. Reading a child comes back to
    // this method, so lists may be nested.
    for (std::size_t i = 1; i < json.Size(); ++i)
        json[i].Read(children.emplace_back());
}

} // namespace ironhold
