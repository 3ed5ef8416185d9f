/*
 * Turns the text of a model file into a Model. The JSON is read into a tree of lines, and a
 * Builder walks that tree from the outside in, passing a Scope down by value so that what a line
 * sets reaches only itself and the lines within it. Shapes are added to the mesh of the part that
 * they fall in, and the finished meshes move into the parts at the end. The first failure is kept,
 * ends the walk at the next line and is returned in place of the model.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/base/Content.h"
#include "engine/model/Lettering.h"
#include "engine/model/ModelLine.h"
#include "engine/model/ShapeMesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace ironhold {
namespace {

using Lines = std::vector<ModelLine>;
using Palette = std::map<std::string, Color, std::less<>>;

/// Deeper than this, a model is taken to use itself.
constexpr int maxUseDepth = 16;

ContentLibrary<Lines>& Sources() {
    static ContentLibrary<Lines> library{"models"};
    return library;
}

// The pieces are views into `text`, which must outlive them. Empty pieces are kept, so "a,,b"
// gives three, and an empty text gives one empty piece. Callers rely on that when they read the
// first piece without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

// True only if the number fills the whole text, so "12x" and an empty text fail. The pack carries
// a base for whole numbers and stays empty for floats.
template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& result, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

// Two mirrorings make a rotation, whose determinant is positive again, so only an odd number of
// them counts.
bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3{matrix}) < 0;
}

/// The place and the forward and up directions of `matrix`, without its scale or mirroring.
Transform Unscaled(const Mat4& matrix) {
    // Columns 2 and 1 are where the z and y axes end up. The x column is not read, and that is how
    // a mirroring drops out.
    return {Vec3{matrix[3]}, LookRotation(Vec3{matrix[2]}, Vec3{matrix[1]})};
}

/// In a mirror, "Hand_L" is "Hand_R".
std::string SidedName(std::string_view name, const Mat4& matrix) {
    std::string result{name};
    if (Mirrors(matrix) && (name.ends_with("_L") || name.ends_with("_R")))
        result.back() = name.back() == 'L' ? 'R' : 'L';
    return result;
}

/// Where a line puts each of its copies, in the space of the list that holds it.
std::vector<Mat4> Copies(const ModelLine& line) {
    const Quat rotation = AngleAxis(line.Option("turn", 0), Axis::up) * FromEuler(line.VectorOption("rot", 0));
    std::vector<Mat4> copies{Transform{line.position, rotation, line.VectorOption("scale", 1)}.Matrix()};
    // Each new copy is the step applied to the copy `originals` places before it. With 2 originals
    // and a count of 3, copies 2 and 3 come from 0 and 1, and copies 4 and 5 from 2 and 3, so
    // those have moved two steps. A count below 1 would wrap around here; the parser refuses it.
    const auto multiply = [&](float count, const Transform& step) {
        const std::size_t originals = copies.size();
        for (std::size_t i = 0; i < originals * (static_cast<std::size_t>(count) - 1); ++i)
            copies.push_back(step.Matrix() * copies[i]);
    };
    const float around = line.Option("around", 1);
    // The order matters, as each option multiplies what the ones before it made: "repeat 3 1 0 0
    // around 4 mirror" is a row of 3, turned to 4 places 90 degrees apart, then reflected, 24
    // copies in all. The steps multiply from the left, so they turn and mirror about the origin of
    // the enclosing list and not about the shape's own centre.
    multiply(line.Option("repeat", 1), {.position = line.VectorOption("repeat", 0, 1)});
    multiply(around, {.rotation = AngleAxis(360 / around, Axis::up)});
    multiply(line.Has("mirror") ? 2 : 1, {.scale = {-1, 1, 1}});
    multiply(line.Has("mirrorz") ? 2 : 1, {.scale = {1, 1, -1}});
    return copies;
}

/// What a line takes over from the lines around it.
struct Scope {
    /// Into the model's space.
    Mat4 matrix;
    // Borrowed from a caller further up the walk, whose palette outlives the scopes that point to
    // it.
    const Palette* palette = nullptr;
    int part = 0;
    int useDepth = 0;
    std::string_view bones;
    std::string_view says;
    bool glow = false;
    bool solid = false;
    bool unseen = false;
};

// Good for one call of Build, which moves the model out. `meshes` and `model.parts` grow together,
// so one index serves both.
class Builder {
public:
    Result<Model> Build(const Lines& lines) {
        // The nameless bone and the body must come before any line, since an unbound shape looks
        // up the empty name and a fresh Scope points to part 0.
        model.bones.emplace_back();
        AddPart({});
        const Palette none;
        AddAll(lines, {.palette = &none});
        if (failure)
            return *failure;
        for (std::size_t i = 0; i < meshes.size(); ++i)
            if (!meshes[i].indices.empty())
                model.parts[i].mesh = std::make_shared<const Mesh>(std::move(meshes[i]));
        return std::move(model);
    }

private:
    void AddAll(const Lines& lines, Scope scope) {
        Palette palette;
        for (const ModelLine& line : lines) {
            if (failure)
                return;
            if (line.verb != ModelVerb::Color) {
                Add(line, scope);
                continue;
            }
            // At a second color line `scope.palette` already points to `palette`, and assigning a
            // map to itself changes nothing.
            palette = *scope.palette;
            scope.palette = &palette;
            // These colours are only defaults: a name that is already known keeps its colour, so a
            // line that uses a model can recolour it. A colour may refer to one set earlier in the
            // same line, because the lookup is in the growing palette.
            for (const auto& [name, color] : line.palette)
                if (!palette.contains(name))
                    palette[name] = ColorOf(color, palette, line);
        }
    }

    void Add(const ModelLine& line, const Scope& outer) {
        Scope scope = outer;
        scope.glow |= line.Has("glow");
        scope.solid |= line.Has("solid");
        scope.unseen |= line.Has("unseen");
        if (!line.bones.empty())
            scope.bones = line.bones;
        if (!line.says.empty())
            scope.says = line.says;
        Palette palette;
        // Here the line's own colours win. They are looked up in the outer palette, so "a=b b=a"
        // swaps two colours.
        if (!line.palette.empty()) {
            scope.palette = &(palette = *outer.palette);
            for (const auto& [name, color] : line.palette)
                palette[name] = ColorOf(color, *outer.palette, line);
        }
        for (const Mat4& copy : Copies(line)) {
            scope.matrix = outer.matrix * copy;
            AddCopy(line, scope);
        }
    }

    void AddCopy(const ModelLine& line, Scope scope) {
        switch (line.verb) {
        case ModelVerb::Part:
            // The old `scope.part` is read as the parent before the new number replaces it for the
            // children, so a parent is always listed before its parts. The scale that the
            // placement lacks stays in `scope.matrix` and goes into the vertices.
            scope.part = AddPart({SidedName(line.subject, scope.matrix), scope.part, Unscaled(scope.matrix)});
            [[fallthrough]];
        case ModelVerb::Group: return AddAll(line.children, scope);
        case ModelVerb::Point:
            return model.points.push_back({SidedName(line.subject, scope.matrix), scope.part, Unscaled(scope.matrix)});
        case ModelVerb::Use:
            if (!Sources().Has(line.subject))
                return Fail(line, "no such model");
            // The scope is a copy, so this counts nesting and not uses side by side: 16 levels
            // pass and the 17th fails.
            if (++scope.useDepth > maxUseDepth)
                return Fail(line, "the model uses itself");
            return AddAll(*Sources().Get(line.subject), scope);
        case ModelVerb::Text:
            for (const ModelShape& stroke : Lettering(scope.says, {line.numbers[0], line.numbers[1]}))
                AddShape(stroke, line, scope);
            return;
        default: return AddShape(ModelShape::Of(line), line, scope);
        }
    }

    int AddPart(ModelPart part) {
        model.parts.push_back(std::move(part));
        meshes.emplace_back();
        return static_cast<int>(meshes.size()) - 1;
    }

    void AddShape(const ModelShape& shape, const ModelLine& line, const Scope& scope) {
        // A flat patch gets no solid. This comes before the test for `unseen`, so an unseen shape
        // can still be solid.
        if (scope.solid && shape.rings.size() > 1)
            AddSolid(shape, scope);
        if (scope.unseen)
            return;

        ModelShapeStyle style{.open = line.Has("open")};
        for (const std::string_view color : Split(line.subject, ','))
            style.bandColors.push_back(
                Color32::From(ColorOf(color, *scope.palette, line).WithAlpha(scope.glow ? 0 : 1)));
        // A lone name is both the front and the back of its pair, so both bone numbers are the
        // same and the second weight is 0. "a+b" gives the second bone the weight 128.
        for (const std::string_view bones : Split(scope.bones, ',')) {
            const std::vector<std::string_view> pair = Split(bones, '+');
            const std::uint8_t weight = pair.size() > 1 ? 128 : 0;
            style.ringBindings.push_back({BoneNumber(pair.front(), scope), BoneNumber(pair.back(), scope), weight});
        }
        // The part's placement has no scale, so its inverse takes away only place and rotation,
        // and any stretching or mirroring remains in the vertices.
        const Mat4 intoPart = glm::inverse(model.parts[scope.part].placement.Matrix());
        AppendShape(meshes[scope.part], shape, intoPart * scope.matrix, style);
    }

    void AddSolid(const ModelShape& shape, const Scope& scope) {
        const Mat4 matrix = scope.matrix * shape.placement;
        const Bounds extent = shape.Extent();
        // The rotation below carries no scale, so the lengths of the columns bring it back into
        // the size: under "scale 2" a box 1 wide gives a solid 2 wide.
        const Vec3 stretch{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
        const Vec3 center = matrix * Vec4{extent.Center(), 1};
        model.solids.push_back({scope.part, {center, Unscaled(matrix).rotation}, extent.Size() * stretch});
    }

    std::uint8_t BoneNumber(std::string_view written, const Scope& scope) {
        const std::string name = SidedName(written, scope.matrix);
        const auto index = std::ranges::find(model.bones, name) - model.bones.begin();
        // For a new name the index is the old size, which is where push_back puts it.
        if (index == std::ssize(model.bones))
            model.bones.push_back(name);
        return static_cast<std::uint8_t>(index);
    }

    /// "#rrggbb", "#rgb" or a name, with "*factor" after it to make it darker or lighter.
    Color ColorOf(std::string_view text, const Palette& palette, const ModelLine& line) {
        const std::vector<std::string_view> pieces = Split(text, '*');
        const std::string_view name = pieces[0];
        float factor = 1;
        if (pieces.size() == 1 || ParseNumber(pieces[1], factor)) {
            const Color shade{factor, factor, factor};
            // The palette comes first, so an entry there wins over reading the name as a hex
            // number.
            if (const auto found = palette.find(name); found != palette.end())
                return found->second * shade;
            std::uint32_t bits = 0;
            const bool isHex = name.starts_with('#') && ParseNumber(name.substr(1), bits, 16);
            if (isHex && name.size() == 7)
                return Color::Hex(bits) * shade;
            // Spreads the three digits over three bytes and doubles each: "#abc" becomes 0x0A0B0C,
            // and times 0x11 that is 0xAABBCC.
            if (isHex && name.size() == 4)
                return Color::Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11) * shade;
        }
        Fail(line, fmt::format("no such colour as {}", text));
        return {};
    }

    void Fail(const ModelLine& line, std::string_view message) {
        if (!failure)
            failure = Failure{fmt::format("\"{}\": {}", line.text, message)};
    }

    Model model;
    std::vector<Mesh> meshes; // Of each part.
    std::optional<Failure> failure;
};

} // namespace

Result<Model> BuildModel(std::string_view text) {
    Lines lines;
    if (const Status status = FromJson(text, lines); !status)
        return Failure{status.Error()};
    return Builder{}.Build(lines);
}

} // namespace ironhold
