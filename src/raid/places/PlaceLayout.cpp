/*
 * Plans a place from its file: where each piece, point and exit stands, without making any scene
 * object. A `Planner` goes through the lines once, in the order written, and notes the ground that
 * each one takes. Scattered and backdrop pieces keep clear of what is already noted, so moving a
 * line up or down can change where they land. Everything random is seeded from the text of the
 * line, which gives the same layout for the same file and models on each run.
 */
#include "raid/places/PlaceLayout.h"

#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/model/ModelBuilder.h"
#include "raid/places/PlaceFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ironhold {
namespace {

using Kind = PlaceModel::Kind;

// Searched in this order, so a ground model hides a prop or building of the same name.
constexpr std::pair<std::string_view, Kind> folders[] = {
    {"ground", Kind::Ground}, {"props", Kind::Prop}, {"buildings", Kind::Building}};
/// Where a gate's door stands while it is open.
constexpr std::string_view openDoorPoint = "DoorOpen";
/// The round piece at each bend of a road.
constexpr std::string_view roadBend = "Spot";

/// Each line of ground is painted this much above the one before.
constexpr float lowestGround = -0.012f;
// Overlapping surfaces at one height would flicker. The first line of ground lies at -0.0115, and
// the 24th would reach about zero.
constexpr float groundLayerStep = 0.0005f;

// What scattered things keep clear of, in metres.
constexpr float walkingGap = 1.7f;
// Half the side of a square and not the radius of a circle, so a point at scale one takes 1.6 by
// 1.6 metres. The gate's value works the same way and gives 7 by 7.
constexpr float pointRadius = 0.8f;
constexpr float gateRadius = 3.5f;
/// A scattered solid goes to the roomiest of this many spots, which spreads cover into the gaps.
constexpr int spotsCompared = 12;
// A thing that has found no spot after this many tries is left out without an error.
constexpr int maxTries = 200;

Transform OnGround(float x, float z, float turn) {
    return {{x, 0, z}, AngleAxis(turn, Axis::up)};
}

/// A rectangle of ground that something has taken.
struct Footprint {
    Vec3 center;
    /// Of unit length, along the first of the two sizes.
    Vec3 right;
    // Along `right`, and then across it on the ground. Height plays no part.
    Vec2 halfSize;

    // Zero for a point inside, and never negative. With half sizes of 2 and 1, a point 5 along
    // `right` from the centre is 3 away.
    float DistanceTo(Vec3 point) const {
        const Vec3 offset = point - center;
        const Vec2 local{offset.x * right.x + offset.z * right.z, offset.z * right.x - offset.x * right.z};
        return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f));
    }
};

// Serves for one plan only, since `Plan` moves the layout out and the notes on taken ground are
// never reset. It refers to the file without copying it, so the file must outlive it.
class Planner {
public:
    explicit Planner(const PlaceFile& file) : file(file) {}

    Result<PlaceLayout> Plan() {
        layout.atmosphere = file.atmosphere;
        layout.area = {Vec2{-file.reach}, Vec2{file.reach}};
        for (const PlaceLine& line : file.lines)
            if (const Status status = Add(line); !status)
                return Failure{fmt::format("\"{}\": {}", line.text, status.Error())};
        return std::move(layout);
    }

private:
    using SharedModel = std::shared_ptr<const PlaceModel>;

    Status Add(const PlaceLine& line) {
        const std::span<const float> n = line.numbers;
        // Points and clearings are dealt with before `Begin`, because their subjects are not
        // models and would not be found.
        if (line.verb == PlaceVerb::Point) {
            for (std::size_t i = 0; i < n.size(); i += 3)
                AddPoint(line.subjects[0], OnGround(n[i], n[i + 1], n[i + 2]));
            return {};
        }
        if (line.verb == PlaceVerb::Clear) {
            // Two opposite corners, the lesser one first, as the size would otherwise be negative.
            // The numbers 0 0 10 4 take a rectangle of 10 by 4 around 5, 2.
            for (std::size_t i = 0; i < n.size(); i += 4)
                Take({}, Vec3{n[i] + n[i + 2], 0, n[i + 1] + n[i + 3]} / 2.0f,
                     {n[i + 2] - n[i], 0, n[i + 3] - n[i + 1]});
            return {};
        }
        if (Status status = Begin(line); !status)
            return status;

        switch (line.verb) {
        case PlaceVerb::Line: AddLine(n[0], n.subspan(1)); break;
        case PlaceVerb::Road: return AddRoad(line);
        case PlaceVerb::Scatter:
            Scatter(RoundToInt(n[0]), n.size() == 1 ? layout.area : Rect{{n[1], n[2]}, {n[3], n[4]}});
            break;
        case PlaceVerb::Beyond: AddBackdrop(RoundToInt(n[0]), n[1], n[2]); break;
        case PlaceVerb::Exit: return AddExit(line);
        default:
            for (std::size_t i = 0; i < n.size(); i += 3)
                AddPiece(NextPiece(OnGround(n[i], n[i + 1], n[i + 2])));
        }
        return {};
    }

    /// Takes up the line's models. Its random numbers come from its own text, so editing one line leaves the others be.
    Status Begin(const PlaceLine& line) {
        // Each character is mixed into the seed in turn. Two lines with the same text therefore
        // draw the same numbers, though the second finds the ground of the first already taken.
        std::uint64_t seed = 0;
        // Unsigned, so that a character beyond ASCII gives the same seed on platforms where plain
        // `char` is signed.
        for (const unsigned char character : line.text)
            seed = RandomStream{seed + character}.Next();
        random = RandomStream{seed};
        sizes = line.size;
        placed = 0;
        choices.clear();
        for (const std::string& name : line.subjects) {
            const Result<SharedModel> model = FindModel(name, line.modelOptions);
            if (!model)
                return Failure{model.Error()};
            choices.push_back(*model);
        }
        // The first model decides for the whole line, and all the ground of one line shares a
        // height. Later lines are painted over earlier ones.
        if (choices[0]->kind == Kind::Ground)
            groundHeight += groundLayerStep;
        return {};
    }

    Result<SharedModel> FindModel(std::string_view name, const std::string& options) {
        for (const auto& [folder, kind] : folders) {
            const std::string path = fmt::format("{}/{}", folder, name);
            if (!Model::Exists(path))
                continue;
            // Options are part of the key, since they change what is built. They begin with a
            // space when there are any, which keeps them apart from the path. A new entry is null
            // until the model has been built.
            SharedModel& known = models[path + options];
            if (known)
                return known;
            const auto source = [&](std::string_view more) {
                return fmt::format(R"(["color {}", "use {}{}{}"])", fmt::join(file.colors, " "), path, options, more);
            };
            // The frame is built with an extra word that the kept source text lacks. Parts, points
            // and solids are read from this frame.
            Result<Model> frame = BuildModel(source(" unseen"));
            if (!frame)
                return Failure{frame.Error()};
            PlaceModel model{std::string{name}, kind, source(""), std::move(*frame)};
            // Each solid is a box round its own centre. Its bounds are carried into the model's
            // space and joined, and they stay empty for a model without solids, which is how the
            // planner tells what people can walk through.
            for (const ModelSolid& solid : model.frame.solids)
                model.solidBounds.Include(
                    Bounds{-solid.size / 2.0f, solid.size / 2.0f}.Transformed(solid.placement.Matrix()));
            return known = std::make_shared<const PlaceModel>(std::move(model));
        }
        return Failure{fmt::format("no such model as {}", name)};
    }

    PlacePiece NextPiece(const Transform& placement) {
        // Models are taken in turn, so two models over five pieces go A, B, A, B, A. A piece that
        // is later dropped has still used up its turn.
        PlacePiece piece{choices[placed++ % choices.size()], placement};
        piece.placement.scale *= random.Range(sizes.x, sizes.y);
        return piece;
    }

    void AddPiece(PlacePiece piece) {
        const PlaceModel& model = *piece.model;
        // Comes before the points are worked out, since they follow the piece's position.
        if (model.kind == Kind::Ground)
            piece.placement.position.y = groundHeight;
        if (!piece.isBackdrop && !model.solidBounds.IsEmpty())
            Take(piece.placement, model.solidBounds.Center(), model.solidBounds.Size());
        for (const ModelPoint& point : model.frame.points) {
            const Transform placement = piece.placement * point.placement;
            // The scale moves the point but is not handed on. A point 1 metre from the origin of a
            // piece scaled by 2 lies 2 metres away, with a scale of one.
            AddPoint(point.name, {placement.position, placement.rotation});
        }
        layout.pieces.push_back(std::move(piece));
    }

    void AddPoint(const std::string& kind, const Transform& placement) {
        layout.points.push_back({kind, placement});
        Take(placement, {}, Vec3{2 * pointRadius});
    }

    // `center` and `size` are in the space of `placement`, whose scale applies to both. The height
    // is dropped, which fits placements that are turned only about the up axis.
    void Take(const Transform& placement, Vec3 center, Vec3 size) {
        const Vec3 half = size * placement.scale / 2.0f;
        taken.push_back({placement.Apply(center), placement.rotation * Axis::right, {half.x, half.z}});
    }

    /// Cuts each leg of a path into pieces of about `length`, and calls `visit` with each one's place, its x axis along
    /// the leg and scaled to the piece's length.
    static void Walk(std::span<const float> path, float length, auto&& visit) {
        for (std::size_t i = 2; i < path.size(); i += 2) {
            const Vec3 from{path[i - 2], 0, path[i - 1]};
            const Vec3 leg = Vec3{path[i], 0, path[i + 1]} - from;
            // Rounding makes the pieces fill the leg exactly. A leg of 10 with a length of 3 gives
            // three pieces of 3.33, centred at 1.67, 5 and 8.33. An infinite length rounds to zero
            // and is raised to one piece for the whole leg.
            const float count = std::max(1.0f, std::round(glm::length(leg) / length));
            // The forward axis is set square to the leg, which leaves the x axis pointing along
            // it.
            const Quat rotation = LookRotation(glm::cross(leg, Axis::up));
            for (int piece = 0; piece < static_cast<int>(count); ++piece)
                visit(Transform{from + leg * (static_cast<float>(piece) + 0.5f) / count,
                                rotation,
                                {glm::length(leg) / count, 1, 1}});
        }
    }

    void AddLine(float length, std::span<const float> path) {
        Walk(path, length, [&](Transform placement) {
            // `Walk` gives the piece's length in metres, while the model is already `length` long.
            // A piece of 3.33 from a model of 3 is stretched by 1.11.
            placement.scale.x /= length;
            AddPiece(NextPiece(placement));
        });
    }

    Status AddRoad(const PlaceLine& line) {
        const Result<SharedModel> bend = FindModel(roadBend, line.modelOptions);
        if (!bend)
            return Failure{bend.Error()};
        const float width = line.numbers[0];
        const auto path = std::span{line.numbers}.subspan(1);
        Walk(path, infinity, [&](Transform placement) {
            // Road models are stretched from a unit square, to the leg's length along x and the
            // road's width along z.
            placement.scale.z = width;
            AddPiece(NextPiece(placement));
            // `AddPiece` takes ground only for solids, so a road claims its strip here to keep
            // scattered things off it.
            Take(placement, {}, {1, 0, 1});
        });
        // A round piece goes on both ends as well as on the bends. It is as wide as the road and
        // skips `NextPiece`, so it gets no random scale and uses up no turn.
        for (std::size_t i = 0; i < path.size(); i += 2)
            AddPiece({*bend, {.position = {path[i], 0, path[i + 1]}, .scale = {width, 1, width}}});
        return {};
    }

    float RoomAt(Vec3 point) const {
        // Stays infinite while nothing has been taken, so the first thing scattered fits anywhere.
        float room = infinity;
        for (const Footprint& footprint : taken)
            room = std::min(room, footprint.DistanceTo(point));
        return room;
    }

    /// Ground goes anywhere, a small thing wherever nothing stands, and a solid one where people can walk round it.
    void Scatter(int count, const Rect& within) {
        const auto anywhere = [&] {
            return Vec3{random.Range(within.min.x, within.max.x), 0, random.Range(within.min.y, within.max.y)};
        };
        for (int i = 0; i < count; ++i) {
            // Drawn before its spot is known, because the room it needs depends on its model and
            // scale.
            PlacePiece piece = NextPiece(OnGround(0, 0, random.Range(0.0f, 360.0f)));
            const Bounds& solids = piece.model->solidBounds;
            const bool isSolid = !solids.IsEmpty();
            // The distance from the model's origin to the farthest corner of its solids, so it
            // holds for any turn. Solids that reach 2 along x and 1 along z give 2.24, and with
            // the walking gap the piece needs more than 3.94 metres of room at scale one.
            const float radius = isSolid ? glm::length(Flat(glm::max(-solids.min, solids.max))) : 0;
            float roomToBeat = isSolid ? radius * piece.placement.scale.x + walkingGap : 0;
            // The room is never below zero, so ground is placed at the first try, even on top of
            // other things.
            if (piece.model->kind == Kind::Ground)
                roomToBeat = -infinity;

            bool found = false;
            // The search runs until something fits. A solid that fits on its fifth try goes on to
            // the twelfth to look for a roomier spot, while one that first fits on its fortieth
            // stops there. Small things stop at their first fit.
            for (int tries = 0; tries < maxTries && (!found || (isSolid && tries < spotsCompared)); ++tries) {
                const Vec3 spot = anywhere();
                if (const float room = RoomAt(spot); room > roomToBeat) {
                    piece.placement.position = spot;
                    // Raising the bar means that only a roomier spot can replace this one.
                    roomToBeat = room;
                    found = true;
                }
            }
            if (found)
                AddPiece(std::move(piece));
        }
    }

    /// Evenly round the area's edge, from `near` to `far` outside it, but not on the roads that lead away.
    void AddBackdrop(int count, float near, float far) {
        for (int i = 0; i < count; ++i) {
            // The whole part picks one of the four sides and the fraction is the way along it.
            // With 8 pieces, the fourth and a random 0.5 give 1.75, which is three quarters along
            // the second side. One piece falls in each equal stretch of the edge.
            const float sides = 4 * (static_cast<float>(i) + random.Value()) / static_cast<float>(count);
            const float side = std::floor(sides);
            const Vec3 spot = AngleAxis(90 * side, Axis::up) * Vec3{2 * (sides - side) - 1, 0, 1} *
                              (file.reach + random.Range(near, far));
            PlacePiece piece = NextPiece(OnGround(spot.x, spot.z, random.Range(0.0f, 360.0f)));
            // Keeps `AddPiece` from taking ground for it, so backdrop pieces do not hold each
            // other off.
            piece.isBackdrop = true;
            const Bounds& solids = piece.model->solidBounds;
            // Only what earlier lines have taken counts, so a road that leads out must be written
            // before the backdrop to stay open.
            if (RoomAt(spot) > (solids.IsEmpty() ? 0 : solids.max.x * piece.placement.scale.x))
                AddPiece(std::move(piece));
        }
    }

    Status AddExit(const PlaceLine& line) {
        // The gate goes into the exits and not into the pieces, so its solids and points are not
        // noted one by one. The square taken below stands in for them.
        const PlacePiece gate = NextPiece(OnGround(line.numbers[0], line.numbers[1], line.numbers[2]));
        const ModelPart* door = gate.model->frame.FindPart(PlaceLayout::doorPart);
        const ModelPoint* open = gate.model->frame.FindPoint(openDoorPoint);
        if (!door || !open)
            return Failure{fmt::format("a gate needs a part {} and a point {}", PlaceLayout::doorPart, openDoorPoint)};
        // The turn is measured from the closed door to the open one, while the position handed on
        // beside it is in the gate's space.
        const Vec3 turn = ToEuler(door->placement.Relative(open->placement).rotation);
        layout.exits.push_back(
            {gate, {line.says, line.destination, turn, open->placement.position, file.exitsAlwaysOpen}});
        Take(gate.placement, {}, Vec3{2 * gateRadius});
        return {};
    }

    const PlaceFile& file;
    PlaceLayout layout;
    // Kept across lines, so that lines with the same model and options share one copy.
    std::map<std::string, SharedModel> models;
    std::vector<Footprint> taken;
    float groundHeight = lowestGround;

    // Of the line being laid out.
    RandomStream random{0};
    std::vector<SharedModel> choices;
    Vec2 sizes;
    // Counts the pieces drawn for the line, including those that found no spot.
    std::size_t placed = 0;
};

PlaceLayout Load(const std::filesystem::path& path) {
    Result<PlaceLayout> layout = PlaceLayout::Of(Content::Read<PlaceFile>(path));
    if (!layout)
        Content::Fail(path, layout.Error());
    return std::move(*layout);
}

} // namespace

const PlaceLayout& PlaceLayout::Get(std::string_view place) {
    static ContentLibrary<PlaceLayout> library{"places", Load};
    return *library.Get(place);
}

Result<PlaceLayout> PlaceLayout::Of(const PlaceFile& file) {
    // A fresh planner for each file, so no taken ground or ground height carries over from one
    // place to another.
    return Planner{file}.Plan();
}

} // namespace ironhold
