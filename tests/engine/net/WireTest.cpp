/*
 * Encodes small records with ToWire and reads them back with FromWire, checking exact bytes one
 * way and refusals the other. Fruit, Label and Basket supply an enum, a nested record that may be
 * absent, text and a list for the round trips.
 */
#include "engine/net/Wire.h"

#include <gtest/gtest.h>

namespace ironhold {
namespace {

enum class Fruit { Apple, Pear };
constexpr auto EnumNames(Fruit) {
    return std::array{"Apple", "Pear"};
}

struct Label {
    int price = 0;
    FIELDS(price)
};

struct Basket {
    bool lidded = false;
    std::string name;
    std::shared_ptr<Label> label;
    std::vector<Fruit> fruit;
    FIELDS(lidded, name, label, fruit)
};

TEST(Wire, ARecordIsItsFieldsInOrderAndAnyShorterMessageIsRefused) {
    const Bytes bytes = ToWire(Basket{true, "ab", std::make_shared<Label>(Label{-2}), {Fruit::Pear}});
    // Text carries its length plus one in two bytes, low byte first, so "ab" gives 3, 0. The
    // pointer is led by a presence byte and the list by a four-byte count.
    EXPECT_EQ(bytes, (Bytes{1, 3, 0, 'a', 'b', 1, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(ToWire(FromWire<Basket>(bytes).value()), bytes);
    EXPECT_EQ(ToWire(Basket{}), Bytes(8, 0));
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(FromWire<Basket>(ByteView{bytes}.first(length))) << length;
}

TEST(Wire, AbsentAndEmptyReadAlike) {
    const Basket basket = FromWire<Basket>(Bytes{7, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}).value();
    EXPECT_TRUE(basket.lidded);
    EXPECT_EQ(basket.name, "");
    EXPECT_TRUE(basket.fruit.empty());
}

TEST(Wire, ImpossibleValuesAreRefused) {
    EXPECT_FALSE(FromWire<Fruit>(ToWire(2)));
    EXPECT_FALSE(FromWire<Fruit>(ToWire(-1)));
    // A count of -1 reads as an empty list, so -2 is the first one refused.
    EXPECT_FALSE(FromWire<std::vector<bool>>(ToWire(-2)));
    EXPECT_FALSE(FromWire<std::vector<bool>>(ToWire(0x7FFFFFFF)));
    EXPECT_FALSE(FromWire<float>(ToWire(0x7FC00000)));
    EXPECT_FALSE(FromWire<Quat>(Bytes(16, 0)));
    EXPECT_FALSE(FromWire<bool>(Bytes{1, 1}));

    Bytes longest = ToWire(std::string(maxWireTextLength, 'x'));
    EXPECT_TRUE(FromWire<std::string>(longest));
    ++longest[0];
    longest.push_back('x');
    EXPECT_FALSE(FromWire<std::string>(longest));
    EXPECT_TRUE(ToWire(std::string(maxWireTextLength + 1, 'x')).empty());
}

} // namespace
} // namespace ironhold
