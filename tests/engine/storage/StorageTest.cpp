/*
 * Checks what reaches the disk and what is accepted back from it: replaced files, preferences,
 * encrypted data, dates and identifiers. The file tests work in a temporary folder of their own,
 * make writes fail or compete, and then look for two things: the content is whole, and the folder
 * holds one entry, so no temporary file is left over. The preference test starts further apps on
 * the same folder to have the settings read afresh.
 */
#include "engine/storage/Cipher.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Dates.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "support/FaultyDisk.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"

#include <sys/wait.h>

namespace ironhold {
namespace {

using namespace std::chrono_literals;

TEST(DataFolder, AFailedReplaceIsReportedAndLeavesOnlyTheOldFile) {
    const TemporaryDirectory folder;
    TestApp app{folder.path};
    ASSERT_TRUE(DataFolder::Replace("deep/file", "old"));
    // Each stage of a replacement fails in turn. The old file must survive each one, whether or
    // not a temporary already exists by then.
    for (const std::string_view failing : {"make", "write", "rename"}) {
        FaultyDisk::FailWhen([=](std::string_view operation, auto&) { return operation == failing; });
        EXPECT_FALSE(DataFolder::Replace("deep/file", "new content")) << failing;
        EXPECT_EQ(*DataFolder::Read("deep/file"), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path / "deep"}, {}), 1);
    }
}

TEST(DataFolder, AFullDiskIsAFailure) {
    const TemporaryDirectory folder;
    TestApp app{folder.path};
    ASSERT_TRUE(DataFolder::Replace("file", "old"));
    {
        // The disk is full only within this block, so the checks after it read under normal
        // conditions.
        const FullDisk full;
        EXPECT_FALSE(DataFolder::Replace("file", "new"));
    }
    EXPECT_EQ(*DataFolder::Read("file"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path}, {}), 1);
}

TEST(DataFolder, TwoProcessesThatReplaceOneFileNeverMeetInTheirTemporaries) {
    // The child returns its number of failures as its exit status, which keeps just 8 bits. Up to
    // 255 writes, a count of failures cannot wrap round to 0 and pass for success.
    constexpr int writes = 200;
    const TemporaryDirectory folder;
    TestApp app{folder.path};
    const auto replace = [](char fill) {
        int failures = 0;
        for (int write = 0; write < writes; ++write)
            failures += !DataFolder::Replace("file", std::string(4096, fill));
        return failures;
    };
    // Both processes share the folder path and all state copied by the fork, so names for
    // temporaries that rest on such state alone would collide.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    // _Exit skips destructors and exit handlers, so the child neither cleans up what the parent
    // still uses nor goes on to run the remaining tests.
    if (other == 0)
        std::_Exit(replace('b'));
    EXPECT_EQ(replace('a'), 0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed to write";
    const std::string last = *DataFolder::Read("file");
    // Either process may have written last, but the content must come from one of them entirely.
    EXPECT_TRUE(last == std::string(4096, 'a') || last == std::string(4096, 'b'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path}, {}), 1);
}

TEST(Preferences, AreWrittenOnEveryChangeAndSurviveABrokenFile) {
    const TemporaryDirectory folder;
    TestApp first{folder.path};
    Preferences::SetInt("Quality", 4);

    TestApp second{folder.path};
    EXPECT_EQ(Preferences::GetInt("Quality", 1), 4);
    EXPECT_EQ(Preferences::GetInt("Audio", 1), 1);
    // Two of the four values have the wrong type. Those fall back to the caller's default, the
    // others still count, and a single log entry names both.
    ASSERT_TRUE(DataFolder::Replace("settings.json", R"({"Quality": 3, "Audio": "loud", "Music": 1.5, "Aim": 1})"));

    TestApp third{folder.path};
    EXPECT_EQ(Preferences::GetInt("Quality", 1), 3);
    EXPECT_EQ(Preferences::GetInt("Audio", 1), 1);
    EXPECT_EQ(Preferences::GetInt("Music", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Aim", 0), 1);
    EXPECT_EQ(Log::Count("settings.json"), 1);
    EXPECT_EQ(Log::Count("Audio: expected a whole number; Music: expected a whole number"), 1);

    // Cut off in the middle, the file is no JSON at all, so it is ignored as a whole and Quality
    // returns to the default.
    ASSERT_TRUE(DataFolder::Replace("settings.json", "{\"Quality\": "));
    TestApp fourth{folder.path};
    EXPECT_EQ(Preferences::GetInt("Quality", 1), 1);
    EXPECT_EQ(Log::Count("Ignoring settings.json"), 1);
}

TEST(Cipher, SealsAnewEachTimeAndRefusesDamage) {
    const Cipher::Key key{1, 2, 3};
    const std::string plain(32, 'a');
    const std::string sealed = *Cipher::Encrypt(plain, key);
    // The 32 bytes of text become 48, and 16 more are added to that, 64 in all.
    EXPECT_EQ(sealed.size(), 16u + 48u);
    EXPECT_NE(sealed, *Cipher::Encrypt(plain, key));
    EXPECT_EQ(*Cipher::Decrypt(sealed, key), plain);
    // Includes multiples of 16 as well as odd lengths, so a cut at an even boundary is refused
    // too.
    for (const std::size_t length : {0, 7, 16, 40, 48})
        EXPECT_FALSE(Cipher::Decrypt(sealed.substr(0, length), key)) << length;
}

TEST(Dates, ReadBackOnlyWhatTheyWrite) {
    TestApp app;
    // The two sides read the clock separately, so they can be equal only while the app's clock
    // stands still.
    EXPECT_EQ(Dates::Parse(Dates::Now()), Time::WallNow());
    EXPECT_EQ(Dates::Format(*Dates::Parse("2028-02-29 07:08:09") + 1h), "2028-02-29 08:08:09");
    // Covers another format, days, months and hours that do not exist, a trailing space, and years
    // outside the accepted range.
    for (const char* text :
         {"", "6/15/2030 12:00:00 PM", "2030-02-30 00:00:00", "2030-13-01 00:00:00", "2030-06-15 24:00:00",
          "2030-06-15 12:00:00 ", "9999-01-01 00:00:00", "0001-01-01 00:00:00"}) {
        EXPECT_FALSE(Dates::Parse(text)) << text;
        EXPECT_EQ(Dates::ParseOrNow(text), Time::WallNow());
    }
}

TEST(Guid, IsOfVersionFourAndNew) {
    TestApp app;
    const std::string guid = NewGuid();
    // The third group starts with the version, 4, and the fourth with 8, 9, a or b, whose top two
    // bits are the variant, binary 10.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, NewGuid());
}

} // namespace
} // namespace ironhold
