/*
 * Checks how marked-up text is read and set. The first two tests need no app: they read tags
 * through PlainText and RichText alone. The last two start a TestApp and go through Set, which
 * fits a block to a size and draws it at the resulting scale, so that they can count and place the
 * vertices, four to a letter.
 */
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Typesetter.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

DrawList Set(const TextBlock& block, Vec2 size) {
    DrawList list;
    Typesetter& setter = Typesetter::For(block);
    setter.Draw(list, {{}, size}, setter.Fit(size));
    return list;
}

TEST(Text, OnlyWellFormedTagsVanish) {
    // A tag with a value that cannot be used stays as visible text, hence the sizes without a
    // percent sign, of zero and of 1e9%. The last case ends after two bytes of a three-byte UTF-8
    // character, which must come through unchanged.
    const std::pair<std::string, std::string> cases[]{
        {"<size=80%>x <size=100%><b>3", "x 3"},
        {"<voffset=0.2em><sprite=\"xp\" index=0></voffset><space=-0.6em>+5", "+5"},
        {"a < b > c <i> <size=big> <size=0> <size=1e9%> <b", "a < b > c <i> <size=big> <size=0> <size=1e9%> <b"},
        {TextBlock::Literal("<b>Zoë<lt></b>"), "<b>Zoë<lt></b>"},
        {"cut \xE2\x82", "cut \xE2\x82"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(TextBlock{.text = text}.PlainText(), plain);
}

TEST(Text, TagsStyleWhatFollowsThem) {
    RichText reader{"<voffset=0.2em><size=160%><sprite=\"xp\" index=0></voffset><size=100%><space=-0.6em><b>é</b>2",
                    24};
    // Rise comes back in em, so 0.2em stays 0.2 although the size is 160% here.
    const TextPiece sprite = *reader.Next();
    EXPECT_EQ(sprite.source, "xp");
    EXPECT_FLOAT_EQ(sprite.scale, 1.6f);
    EXPECT_FLOAT_EQ(sprite.rise, 0.2f);
    EXPECT_FLOAT_EQ(reader.Next()->gap, -0.6f);

    const TextPiece letter = *reader.Next();
    EXPECT_TRUE(letter.character == U'é' && letter.bold && letter.scale == 1 && letter.rise == 0);
    EXPECT_FALSE(reader.Next()->bold);
    EXPECT_FALSE(reader.Next());
}

TEST(Text, ShrinksUntilEveryLetterIsInsideItsRectangle) {
    TestApp app;
    const Vec2 size{150, 40};
    for (const bool wrap : {false, true}) {
        const TextBlock block{.text = "Жук Unpronounceable names of great length", .fontSize = 40, .wrap = wrap};
        const float margin = Font::fieldReach * block.fontSize * Typesetter::For(block).Fit(size) + 1;
        const DrawList list = Set(block, size);
        // The text has 36 letters in both wrap modes, and its spaces draw nothing.
        EXPECT_EQ(list.Vertices().size(), 4u * 36);
        for (const DrawVertex& vertex : list.Vertices())
            ASSERT_TRUE((Rect{Vec2{-margin}, size + margin}.Contains(Vec2{vertex.position})));
    }
}

TEST(Text, RevealsCharactersInPlaceCountingSpacesButNotTags) {
    TestApp app;
    TextBlock block{.text = "<b>Go</b> unseen"};
    const DrawList whole = Set(block, {400, 100});
    block.maxVisibleCharacters = 4;
    const DrawList part = Set(block, {400, 100});
    // The four visible characters are G, o, the space and u, which leaves three letters to draw.
    ASSERT_EQ(part.Vertices().size(), 4u * 3);
    EXPECT_EQ(part.Vertices()[11].position, whole.Vertices()[11].position);
}

} // namespace
} // namespace ironhold
