#include "engine/base/Math.h"

#include "support/Matchers.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

namespace ironhold {
namespace {

/// How many floats lie from one to the other; none from 0 to -0.
std::int64_t FloatsApart(float a, float b) {
    const auto ordered = [](float value) -> std::int64_t {
        const std::int32_t bits = std::bit_cast<std::int32_t>(value);
        return bits < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - bits : bits;
    };
    return std::abs(ordered(a) - ordered(b));
}

/// Arguments over many orders of magnitude, of both signs, the same on every run and every processor.
class Arguments {
public:
    /// -1..1.
    float Unit() { return static_cast<float>(Next() * 2 - 1); }
    /// Up to `largest` in size, a tenth as often as each tenth of it.
    float Spread(float largest) {
        return Unit() * largest * static_cast<float>(std::pow(10.0, -std::floor(Next() * 8)));
    }

private:
    double Next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) / 0x1p53;
    }

    std::uint64_t state = 1;
};

struct Function {
    const char* name;
    float (*ours)(float, float);
    /// In double precision, to be rounded to float.
    double (*exact)(double, double);
    float (*argument)(Arguments&);
};

const auto functions = std::to_array<Function>({
    {"Atan2", [](float y, float x) { return Atan2(y, x); }, [](double y, double x) { return std::atan2(y, x); },
     [](Arguments& a) { return a.Spread(1e4f); }},
    {"Atan", [](float x, float) { return Atan(x); }, [](double x, double) { return std::atan(x); },
     [](Arguments& a) { return a.Spread(1e5f); }},
    {"Acos", [](float x, float) { return Acos(x); }, [](double x, double) { return std::acos(x); },
     [](Arguments& a) { return a.Unit(); }},
    {"Asin", [](float x, float) { return Asin(x); }, [](double x, double) { return std::asin(x); },
     [](Arguments& a) { return a.Unit(); }},
    {"Tan", [](float x, float) { return Tan(x); }, [](double x, double) { return std::tan(x); },
     [](Arguments& a) { return a.Spread(1e4f); }},
});

TEST(MathTest, InverseTrigonometryAndTanAreTheExactValueRoundedToAFloat) {
    constexpr int tries = 200'000;
    for (const Function& function : functions) {
        Arguments arguments;
        int inexact = 0;
        for (int i = 0; i < tries; ++i) {
            const float first = function.argument(arguments), second = function.argument(arguments);
            const float ours = function.ours(first, second);
            const auto exact = static_cast<float>(function.exact(first, second));
            // Where the exact value lies almost halfway between two floats, the double that stands for it may round
            // the other way.
            inexact += ours != exact;
            ASSERT_LE(FloatsApart(ours, exact), 1) << function.name << "(" << first << ", " << second << ")";
        }
        EXPECT_LE(inexact, tries / 100'000) << function.name;
    }
}

TEST(MathTest, InverseTrigonometryAndTanGiveTheSameBitsOnEveryProcessor) {
    // FNV-1a over many results. Another value here means that a seed replays differently than before: on another
    // processor, or after a change to these functions, which must then give this test the new value.
    std::uint64_t hash = 14695981039346656037u;
    for (const Function& function : functions) {
        Arguments arguments;
        for (int i = 0; i < 20'000; ++i) {
            const float first = function.argument(arguments), second = function.argument(arguments);
            hash = (hash ^ std::bit_cast<std::uint32_t>(function.ours(first, second))) * 1099511628211u;
        }
    }
    EXPECT_EQ(hash, 13001781007435952640u);
}

TEST(MathTest, InverseTrigonometryKeepsTheSignsAndEdgesOfTheCLibrary) {
    constexpr float inf = infinity;
    const std::pair<float, float> edges[] = {
        {0.0f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f}, {0.0f, -1}, {-0.0f, -1}, {1, 0},     {-1, -0.0f},
        {inf, inf},   {-inf, inf},   {inf, -inf},   {-inf, -inf},   {1, inf},   {1, -inf},   {-1, -inf}, {inf, 1}};
    for (const auto& [y, x] : edges) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Atan2(y, x)), std::bit_cast<std::uint32_t>(std::atan2(y, x)))
            << "Atan2(" << y << ", " << x << ")";
    }
    EXPECT_EQ(Acos(1), 0);
    EXPECT_EQ(Acos(-1), pi);
    EXPECT_EQ(Acos(0), pi / 2);
    EXPECT_EQ(Asin(1), pi / 2);
    EXPECT_EQ(Asin(-1), -pi / 2);
    EXPECT_EQ(Atan(inf), pi / 2);
    EXPECT_EQ(Tan(0), 0);
    EXPECT_TRUE(std::signbit(Tan(-0.0f)));
    EXPECT_FLOAT_EQ(Tan(pi / 4), 1);
    for (const float outside : {1.0001f, -2.0f, inf, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(Acos(outside))) << outside;
        EXPECT_TRUE(std::isnan(Asin(outside))) << outside;
    }
    EXPECT_TRUE(std::isnan(Tan(inf)));
    EXPECT_TRUE(std::isnan(Atan2(std::numeric_limits<float>::quiet_NaN(), 1)));
}

TEST(MathTest, SlerpTurnsTheShortWayAtAnEvenPace) {
    const Quat quarter = AngleAxis(90, Axis::up);
    EXPECT_THAT(Slerp({}, quarter, 0.5f) * Axis::forward, IsNear(AngleAxis(45, Axis::up) * Axis::forward));
    EXPECT_THAT(Slerp({}, -quarter, 0.25f) * Axis::forward, IsNear(AngleAxis(22.5f, Axis::up) * Axis::forward));
    EXPECT_THAT(Slerp(quarter, quarter, 0.3f) * Axis::forward, IsNear(Axis::right));
    EXPECT_FLOAT_EQ(Angle(Axis::forward, Axis::right), 90);
    EXPECT_FLOAT_EQ(Angle(Axis::forward, -Axis::forward), 180);
}

} // namespace
} // namespace ironhold
