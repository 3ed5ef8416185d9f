#include "engine/base/SmallFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace ironhold {
namespace {

/// Counts the step of a mutable lambda, so that a copy shows whether it has a state of its own.
template <std::size_t Padding>
auto Counter(std::shared_ptr<int> lives) {
    return [lives = std::move(lives), padding = std::array<char, Padding>{}, count = 0]() mutable {
        (void)padding;
        return ++count;
    };
}

// A callable that fits is kept inside, and one that does not goes to the heap: both must copy, move and end alike.
template <class Size>
class SmallFunctionTest : public testing::Test {};

using Sizes = testing::Types<std::integral_constant<std::size_t, 1>, std::integral_constant<std::size_t, 200>>;
TYPED_TEST_SUITE(SmallFunctionTest, Sizes);

TYPED_TEST(SmallFunctionTest, CopiesHaveTheirOwnStateAndEveryCaptureEndsOnce) {
    const auto lives = std::make_shared<int>();
    {
        SmallFunction<int()> original{Counter<TypeParam::value>(lives)};
        EXPECT_EQ(original(), 1);
        SmallFunction<int()> copy = original;
        EXPECT_EQ(copy(), 2);
        EXPECT_EQ(original(), 2);
        EXPECT_EQ(lives.use_count(), 3);

        SmallFunction<int()> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(moved(), 3);
        EXPECT_EQ(lives.use_count(), 3);

        copy = moved;
        moved = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(copy(), 4);
        EXPECT_EQ(lives.use_count(), 3);

        original = std::move(copy);
        EXPECT_EQ(original(), 5);
        EXPECT_EQ(lives.use_count(), 2);
    }
    EXPECT_EQ(lives.use_count(), 1);
}

TEST(SmallFunctionTest, NullAndEmptyFunctionsMakeEmptyOnes) {
    bool (*none)(int) = nullptr;
    EXPECT_FALSE(SmallFunction<bool(int)>{none});
    EXPECT_FALSE(SmallFunction<void()>{std::function<void()>{}});
    EXPECT_FALSE(SmallFunction<void()>{});

    const auto isEven = [](int value) { return value % 2 == 0; };
    const SmallFunction<bool(int)> even{+isEven};
    ASSERT_TRUE(even);
    EXPECT_TRUE(even(4));
    EXPECT_FALSE(even(3));
}

TEST(SmallFunctionTest, PassesReferencesThrough) {
    int target = 0;
    const SmallFunction<void(int&, int)> add{[](int& sum, int value) { sum += value; }};
    add(target, 5);
    add(target, 2);
    EXPECT_EQ(target, 7);
}

} // namespace
} // namespace ironhold
