/*
 * Runs the game several times over one data folder and checks that saves survive restarts, disk
 * failures, damage and the move from local file to cloud. Launch is one run: it subscribes to the
 * load event, loads from the chosen place, and can found a colony or save again. A run must end
 * before the next one opens the folder, which is why so many stand in their own block or are
 * temporaries. ColonyData and the managers are reached through statics, so they show the state of
 * the run at hand.
 */
#include "colony/ColonyData.h"
#include "colony/tutorial/TutorialData.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Dates.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "services/Dialogs.h"
#include "support/FaultyDisk.h"
#include "support/FullDisk.h"
#include "support/GameApp.h"

namespace ironhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* localFile = "res.bytes";
constexpr const char* cloudFile = "cloud/IronholdSaveData.json";

enum class Place { Local, Cloud };

/// One run of the game, up to the load of its save.
class Launch : public GameApp {
public:
    // Does not load yet, which lets a test place files or break the disk first. The subscription
    // is made here so that `loads` hears the coming load; true in it means that a new save was
    // begun.
    explicit Launch(const TemporaryDirectory& folder) : GameApp(Managers::None, folder.path) {
        Assets::CreateNow(managersKey);
        SaveManager::OnSaveLoaded().Subscribe(&owner, [this](bool newSave) { loads.push_back(newSave); });
    }
    Launch(const TemporaryDirectory& folder, Place place) : Launch(folder) { Load(place); }

    void Load(Place place) {
        // Cloud saving starts switched off in both cases. For the cloud the load is set going by
        // the start of the game services, for the local file it is called directly.
        SaveManager::SetCanSaveCloud(false);
        if (place == Place::Cloud)
            GameServices::Get().Init();
        else
            SaveManager::Instance()->LoadSaveMobile();
        StepFrames(10);
    }

    // The name is set before NewSave so that it is part of what gets stored; the frames let the
    // write finish before the caller looks at the disk.
    void Found(std::string colony) {
        ColonyData::Live().colonyName = std::move(colony);
        SaveManager::Instance()->NewSave();
        StepFrames(10);
    }

    bool Save() {
        // A list rather than a bool, so that an answer given twice or not at all fails too. The
        // callback refers to this local, so the answer has to come within the ten frames.
        std::vector<bool> answers;
        SaveManager::Instance()->Save({&owner, [&](bool saved) { answers.push_back(saved); }});
        StepFrames(10);
        EXPECT_EQ(answers.size(), 1u);
        return answers == std::vector{true};
    }

    /// The contents of the files whose names hold `word`, less their metadata.
    std::vector<std::string> FilesNamed(std::string_view word) const {
        std::vector<std::string> contents;
        for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator{DataDirectory()})
            if (file.filename().string().find(word) != std::string::npos && file.extension() != ".metadata")
                contents.push_back(*Disk::Get().Read(file));
        return contents;
    }

    std::vector<bool> loads;
};

const std::string& ColonyName() {
    return ColonyData::Live().colonyName;
}

class Saves : public testing::Test {
protected:
    TemporaryDirectory folder;
};

class SavesIn : public Saves, public testing::WithParamInterface<Place> {
protected:
    const char* File() const { return GetParam() == Place::Local ? localFile : cloudFile; }
};

INSTANTIATE_TEST_SUITE_P(Places, SavesIn, testing::Values(Place::Local, Place::Cloud));

TEST_P(SavesIn, EveryRecordComesBack) {
    int resources = 0;
    {
        Launch first{folder, GetParam()};
        EXPECT_THAT(first.loads, ElementsAre(true));
        InventoryManager::AddWeaponResources(77);
        // Read back rather than taken to be 77, as a new save need not start from zero. It is kept
        // outside the block to outlive the first run.
        resources = InventoryManager::WeaponResources();
        XPManager::AddMatchPlayed();
        TutorialData::Live().tutorialIndex = 2;
        first.Found("Björnheim");
        EXPECT_TRUE(DataFolder::Exists(File()));
    }
    Launch second{folder, GetParam()};
    EXPECT_THAT(second.loads, ElementsAre(false));
    EXPECT_EQ(InventoryManager::WeaponResources(), resources);
    EXPECT_EQ(XPManager::GetMatchesPlayed(), 1);
    EXPECT_EQ(TutorialData::Live().tutorialIndex, 2);
    EXPECT_EQ(ColonyName(), "Björnheim");
}

TEST_P(SavesIn, AnyFailedOperationLeavesTheOldSaveOrTheNewAndSaysWhich) {
    bool saved = false;
    // `failing` is the number of operations that still succeed: with 2, operations 0 and 1 pass
    // and all later ones fail. It grows by one until a save gets through, and the limit of 20
    // stops the loop if none does.
    for (int failing = 0; !saved; ++failing) {
        ASSERT_LT(failing, 20);
        SCOPED_TRACE(failing);
        // A new folder for each pass, so that files from an earlier pass can't help this one.
        const TemporaryDirectory data;
        {
            Launch run{data, GetParam()};
            run.Found("Old");
            // Installed after "Old" is stored, and the count lives in the lambda, so only
            // operations from here on are counted.
            FaultyDisk::FailWhen([failing, count = 0](auto, auto&) mutable { return count++ >= failing; });
            ColonyData::Live().colonyName = "New";
            saved = run.Save();
            // A failed save must log something and a successful one must log nothing.
            EXPECT_EQ(run.TakeErrors().empty(), saved);
        }
        const Launch next{data, GetParam()};
        EXPECT_EQ(ColonyName(), saved ? "New" : "Old");
    }
}

TEST_P(SavesIn, AFailingSaveIsToldOnceTriedEachTimeAndToldAgainBeforeQuitting) {
    const auto shown = [] {
        const Dialog* dialog = DialogQueue::Modal().Front();
        return dialog ? dialog->title : "";
    };
    {
        Launch run{folder, GetParam()};
        run.Found("Kept");
        {
            const FullDisk full;
            ColonyData::Live().colonyName = "Later";
            // Only the first of the three failures opens the dialog. Answering it must not make
            // the next failure open it again.
            for (int save = 0; save < 3; ++save) {
                EXPECT_FALSE(run.Save());
                EXPECT_EQ(shown(), save == 0 ? "Your progress is not being saved" : "") << save;
                DialogQueue::Modal().Answer(0);
            }
            run.AskToQuit();
            run.StepFrames(10);
            EXPECT_EQ(shown(), "Quit without saving?");
            // Answer 0 keeps the game running; answer 1, near the end of the test, quits without
            // saving.
            DialogQueue::Modal().Answer(0);
            run.StepFrames(10);
            EXPECT_FALSE(run.IsQuitRequested());
        }
        // With room again, the try before quitting stores the save, and there is nothing to ask.
        run.AskToQuit();
        run.StepFrames(10);
        EXPECT_TRUE(run.IsQuitRequested());
        EXPECT_EQ(shown(), "");
        EXPECT_THAT(run.TakeErrors(), testing::Contains(HasSubstr("File too large")));
    }
    Launch next{folder, GetParam()};
    EXPECT_EQ(ColonyName(), "Later");
    // Declared after `next`, so it goes away before that run ends.
    const FullDisk full;
    EXPECT_FALSE(next.Save());
    DialogQueue::Modal().Answer(0);
    next.AskToQuit();
    next.StepFrames(10);
    DialogQueue::Modal().Answer(1);
    EXPECT_TRUE(next.IsQuitRequested());
    // The errors are expected here, and ones left in the log would fail the test.
    next.TakeErrors();
}

TEST_P(SavesIn, AnUnreadableSaveIsSetAsideAndThePlayerTold) {
    // One text is no JSON at all; the other is valid JSON with a list where the XP record belongs.
    // Its colony name could be read, yet the name must stay empty after the load: a damaged save
    // is dropped whole, not half applied.
    for (const std::string_view damaged : {"short", R"({"colonyData": {"colonyName": "Half"}, "xpData": [1, 2, 3]})"}) {
        const TemporaryDirectory data;
        Launch run{data};
        ASSERT_TRUE(DataFolder::Replace(File(), damaged));
        run.Load(GetParam());
        EXPECT_THAT(run.loads, ElementsAre(true));
        EXPECT_EQ(ColonyName(), "");
        EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
        EXPECT_TRUE(DialogQueue::Modal().Front());
        run.Found("Fresh");
        // Checked after a new save has been written, to show that the damaged contents are still
        // there unchanged under another name.
        EXPECT_THAT(run.FilesNamed("unreadable"), ElementsAre(damaged));
    }
}

TEST_P(SavesIn, AnUnreadableSaveThatCannotBeSetAsideStopsTheLoad) {
    Launch run{folder};
    ASSERT_TRUE(DataFolder::Replace(File(), "damaged"));
    // Fails whatever touches a path with "unreadable" in it, which is the name that the damaged
    // file would be moved to.
    FaultyDisk::FailWhen([](auto, const auto& file) { return file.string().find("unreadable") != std::string::npos; });
    run.Load(GetParam());
    // Neither true nor false is reported. Going on with a new save would put it in place of the
    // only copy of the old one, so the load stops and the file keeps its contents.
    EXPECT_THAT(run.loads, IsEmpty());
    EXPECT_THAT(run.TakeErrors(), testing::Contains("No Startup Manager Active"));
    EXPECT_EQ(*DataFolder::Read(File()), "damaged");
}

TEST_F(Saves, AnItemWithAValueThatThisVersionLacksIsLeftOutAndTheRestLoads) {
    // As a later version with more kinds of ammunition, medicine and bomb might write it.
    constexpr std::string_view later = R"({"inventoryData": {"weaponResources": 5,
        "gunItems": [{"craftedItems": [{"id": 1, "prefabName": "M1911",
                                        "magazine": {"id": 2, "ammoType": 57, "capacity": 7, "ammoCount": 7}}],
                      "magazines": [{"id": 3, "ammoType": 57, "capacity": 7, "ammoCount": 7},
                                    {"id": 4, "ammoType": 2, "capacity": 7, "ammoCount": 5}]}],
        "consumableItems": [{"craftedItems": [{"id": 5, "prefabName": "Bandage", "consumableType": 57},
                                              {"id": 6, "prefabName": "Bandage", "consumableType": "Bandage"}]}],
        "loadout": {"explosives": [{"id": 7, "prefabName": "Grenade", "explosiveType": "Sticky"}],
                    "magazines": [{"id": 8, "ammoType": 57, "capacity": 7, "ammoCount": 3}]}},
        "colonyData": {"colonyName": "Later"}})";
    Launch run{folder};
    ASSERT_TRUE(DataFolder::Replace(cloudFile, later));
    run.Load(Place::Cloud);
    EXPECT_THAT(run.loads, ElementsAre(false));
    EXPECT_EQ(ColonyName(), "Later");
    EXPECT_EQ(InventoryManager::WeaponResources(), 5);

    const InventoryManager& inventory = *InventoryManager::Instance();
    const GunKind& handgun = *inventory.GetInventoryGuns().front();
    ASSERT_EQ(handgun.craftedItems.size(), 1u);
    // The gun itself is kept. Only its magazine had an unknown kind, and a default one takes its
    // place.
    EXPECT_EQ(*handgun.craftedItems[0].magazine, Magazine{});
    ASSERT_EQ(handgun.magazines.size(), 1u);
    EXPECT_EQ(handgun.magazines[0]->id, 4);
    EXPECT_EQ(inventory.GetCraftedConsumableCount(), 1);
    // Consumable 6 gives its type by name instead of by number, and that is read as well.
    EXPECT_EQ(inventory.GetArmoryConsumables().front().id, 6);
    EXPECT_THAT(inventory.GetLoadout().explosives, IsEmpty());
    EXPECT_THAT(inventory.GetLoadout().magazines, IsEmpty());
    // Magazines 2, 3 and 8, consumable 5 and explosive 7 make the five. Magazine 4 has a known
    // kind and stays.
    EXPECT_EQ(Log::Count("Left out of the save"), 5);
    // The log names the place by its path in the JSON: this one is magazine 3, the first in the
    // list of the first gun kind.
    EXPECT_EQ(Log::Count("inventoryData.gunItems[0].magazines[0].ammoType is 57"), 1);
    EXPECT_THAT(run.FilesNamed("unreadable"), IsEmpty());

    ASSERT_TRUE(run.Save());
    // What was left out on loading is not written back either.
    EXPECT_THAT(*DataFolder::Read(cloudFile), testing::Not(HasSubstr("57")));
}

TEST_F(Saves, SigningInMovesTheLocalSaveAndKeepsAnotherColonysAsACopy) {
    // The temporary ends with this statement, so the cloud save is complete before the next run
    // starts.
    Launch{folder, Place::Cloud}.Found("Cloudy");
    {
        Launch offline{folder, Place::Local};
        // A day passes between the two colonies, so the local save has the later date.
        Time::SkipWallClock(24h);
        offline.Found("Homely");
    }
    {
        const Launch signedIn{folder, Place::Cloud};
        EXPECT_THAT(signedIn.loads, ElementsAre(false));
        EXPECT_FALSE(DataFolder::Exists(localFile));
        EXPECT_THAT(*DataFolder::Read(cloudFile), HasSubstr("Homely"));
        // The pattern stops inside the day, so any date from the 10th to the 19th matches.
        EXPECT_THAT(signedIn.FilesNamed("replaced-2030-06-1"), ElementsAre(HasSubstr("Cloudy")));

        // With cloud saving off, the same colony is written to the local file once more. The next
        // sign-in then finds two saves of one colony, and must remove the local file without
        // making a second copy.
        SaveManager::SetCanSaveCloud(false);
        SaveManager::Instance()->Save();
    }
    const Launch sameColony{folder, Place::Cloud};
    EXPECT_FALSE(DataFolder::Exists(localFile));
    EXPECT_EQ(sameColony.FilesNamed("replaced").size(), 1u);
}

TEST_F(Saves, NoFailureDuringTheMoveLosesEitherSave) {
    // Until a run has fewer operations than the number of the one that is to fail.
    for (int failing = 0, operations = 0; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        const TemporaryDirectory data;
        Launch{data, Place::Cloud}.Found("Cloudy");
        {
            Launch offline{data, Place::Local};
            Time::SkipWallClock(24h);
            offline.Found("Homely");
        }
        {
            Launch run{data};
            run.StepFrames(3);
            // Set back just before the load, so that only its operations are numbered.
            operations = 0;
            // Exactly one operation fails and those after it work again. If a load takes 12,
            // numbered 0 to 11, the pass with 12 hits none of them, and the loop ends after it.
            FaultyDisk::FailWhen([&](auto, auto&) { return operations++ == failing; });
            run.Load(Place::Cloud);
            // Whether an error is logged depends on which operation failed, so the log is emptied
            // without a check.
            run.TakeErrors();
        }
        const Launch next{data, Place::Cloud};
        EXPECT_EQ(ColonyName(), "Homely");
        EXPECT_THAT(next.FilesNamed("replaced"), testing::Contains(HasSubstr("Cloudy")));
    }
}

TEST_F(Saves, TheLocalFileKeepsUpUntilTheCloudTakesAWrite) {
    Launch{folder, Place::Local}.Found("First");
    Launch run{folder};
    // The first run was local, so the cloud folder has yet to be made, and refusing that keeps the
    // cloud from taking a write.
    FaultyDisk::FailWhen(
        [](auto operation, const auto& file) { return operation == "make" && file.filename() == "cloud"; });
    run.Load(Place::Cloud);
    ColonyData::Live().colonyName = "Second";
    // The save counts as stored because the local file took it, though the cloud did not.
    EXPECT_TRUE(run.Save());
    EXPECT_THAT(run.TakeErrors(), testing::Each(testing::StartsWith("OnSaveGameMobile: ")));
    EXPECT_THAT(*Cipher::Decrypt(*DataFolder::Read(localFile), SaveManager::SavedKey()), HasSubstr("Second"));

    FaultyDisk::Repair();
    EXPECT_TRUE(run.Save());
    // The local file goes only once the cloud has taken the save.
    EXPECT_FALSE(DataFolder::Exists(localFile));
}

TEST_F(Saves, TheLocalFileIsWhatTheOpensslCommandReadsAndWrites) {
    Launch run{folder};
    // 32 characters, since AES-256 takes a key of 32 bytes.
    Config::Get().saveKey = "0123456789ABCDEF0123456789ABCDEF";
    const auto shell = [&](std::string_view command) {
        constexpr std::string_view cipher = "aes() { openssl enc -aes-256-cbc \"$@\" "
                                            "-K 4631323334353637383941424344454630313233343536373839414243444546; }";
        return std::system(fmt::format("cd '{}'; {}; {}", folder.path.string(), cipher, command).c_str());
    };
    ASSERT_TRUE(DataFolder::Replace("in", R"({"startDate":"2030-01-02 03:04:05","xpData":{"totalXP":321}})"));
    // The file is a 16-byte initialization vector followed by the encrypted text. Here the vector
    // is sixteen letters A, each 41 in hexadecimal, so the printed bytes and the -iv option must
    // agree.
    ASSERT_EQ(shell("{ printf AAAAAAAAAAAAAAAA; aes -iv 41414141414141414141414141414141 < in; } > res.bytes"), 0);
    run.Load(Place::Local);
    EXPECT_EQ(XPManager::GetXP(), 321);

    ASSERT_TRUE(run.Save());
    // tail starts at byte 17, just after the vector, and od prints the first 16 bytes as the
    // hexadecimal digits that -iv takes.
    ASSERT_EQ(shell("tail -c +17 res.bytes | aes -d -iv $(od -An -v -N16 -tx1 res.bytes | tr -d ' \\n') > out"), 0);
    EXPECT_THAT(
        *DataFolder::Read("out"),
        testing::MatchesRegex(R"(\{"startDate":"2030-01-02 03:04:05","lastSaveDate":")" + Dates::Now() +
                              R"(","inventoryData":\{.*"xpData":\{"totalXP":321,.*"colonyData":.*"tutorialData":.*)"));
}

TEST_F(Saves, TheDevelopmentSaveIsPlainJsonInTheWorkingDirectory) {
    Launch run{folder};
    // The working directory belongs to the whole process. It is put back before the checks, so
    // that later tests don't start in a folder that has been removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    SaveManager::Instance()->LoadSaveEditor();
    ColonyData::Live().colonyName = "Plain";
    SaveManager::Instance()->SaveEditor();
    // Emptied in memory, so that "Plain" can only come back from the file.
    ColonyData::Live().colonyName.clear();
    SaveManager::Instance()->LoadSaveEditor();
    std::filesystem::current_path(before);
    EXPECT_THAT(run.loads, ElementsAre(true, false));
    EXPECT_EQ(ColonyName(), "Plain");
    EXPECT_THAT(*DataFolder::Read("savedGame.json"), HasSubstr(R"("colonyName":"Plain")"));
}

TEST_F(Saves, DaysGoToTheNearestAndAnUnreadableDateIsToday) {
    Launch run{folder, Place::Cloud};
    // 11 hours round down to 0 days and 13 up to 1; 35 stay at 1 and 37 make 2. The entry with 0
    // hours stands for a date that can't be read.
    for (const auto& [hours, days] : {std::pair{11h, 0}, {13h, 1}, {35h, 1}, {37h, 2}, {59h, 2}, {61h, 3}, {0h, 0}}) {
        const std::string date = hours > 0h ? Dates::Format(Time::WallNow() - hours) : "yesterday";
        ASSERT_TRUE(DataFolder::Replace(cloudFile, fmt::format(R"({{"startDate": "{}"}})", date)));
        SaveManager::Instance()->LoadSaveMobile();
        // A frame of no length, so that the age of the save doesn't change while it loads.
        run.Step(0);
        EXPECT_EQ(SaveManager::GetDaysSinceFirstLaunch(), days) << date;
    }
}

TEST_F(Saves, PlayedTimeCountsEachSecondOnce) {
    double played = 0;
    for (int launch = 0; launch < 2; ++launch) {
        Launch run{folder, Place::Cloud};
        for (int save = 0; save < 3; ++save) {
            run.StepSeconds(2);
            SaveManager::Instance()->Save();
        }
        // The sum runs over both launches, as the stored time must carry on from the first. If
        // each save added the whole time of its run, three saves about 2 seconds apart would add 2
        // + 4 + 6 = 12 seconds in place of 6.
        played += Time::Now();
        EXPECT_NEAR(DataFolder::LoadRecord<SavedGame::Metadata>("cloud/IronholdSaveData.metadata").playedSeconds,
                    played, 1e-3);
    }
}

} // namespace
} // namespace ironhold
