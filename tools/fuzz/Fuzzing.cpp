/*
 * Connects libFuzzer's entry points to Target, whose seeds, mutation and run each fuzzer defines
 * for itself. At the start the seeds go into the corpus. Then libFuzzer has inputs altered or
 * crossed and runs them one at a time, and a failed Require aborts, which it reports as a crash.
 * FuzzedGame supplies the game for such a run, with a fixed seed and clock and with folders that
 * games of the same process can share by name.
 */
#include "fuzz/Fuzzing.h"

#include "app/game/Game.h"
#include "core/save/SaveManager.h"
#include "core/startup/StartScene.h"
#include "engine/base/Time.h"
#include "engine/scene/Assets.h"
#include "engine/storage/Disk.h"
#include "services/Config.h"

#include <algorithm>
#include <fstream>

// libFuzzer provides this. It changes the data in place and returns the new size, which is at most
// `maxSize`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ironhold {
namespace {

namespace fs = std::filesystem;

/// Real files, but nothing waits for the device.
class HastyDisk final : public Disk {
public:
    Status WriteAndFlush(const fs::path& file, std::string_view data) override {
        std::ofstream{file, std::ios::binary} << data;
        return {};
    }
};

/// A folder of that name, emptied unless it is `kept` for a second look at what a game left in it.
fs::path DataFolder(std::string_view name, bool kept) {
    struct Folder {
        ~Folder() { fs::remove_all(path); }
        fs::path path = mkdtemp((fs::temp_directory_path() / "ironhold-fuzz-XXXXXX").string().data());
    };
    // Made on the first call and shared by the whole process, then removed with its contents at a
    // normal exit.
    static const Folder folder;
    // The same name gives the same path each time, so a game that is `kept` finds what an earlier
    // one of that name wrote.
    const fs::path data = folder.path / name;
    if (!kept)
        fs::remove_all(data);
    return data;
}

std::size_t CopyOut(const Bytes& bytes, std::uint8_t* out, std::size_t maxSize) {
    // Whatever exceeds libFuzzer's limit is cut off. `out` may be the buffer that the input was
    // read from, which is fine because `bytes` is a separate copy.
    const std::size_t size = std::min(bytes.size(), maxSize);
    std::copy_n(bytes.begin(), size, out);
    return size;
}

void WriteSeeds(const fs::path& corpus) {
    // The names count up from seed-0, so a later start writes over the same files instead of
    // adding more.
    for (int number = 0; const Bytes& seed : Target::MakeSeeds())
        std::ofstream{corpus / fmt::format("seed-{}", number++), std::ios::binary}
            << std::string{seed.begin(), seed.end()};
}

} // namespace

void MutateBlindly(Bytes& bytes, std::size_t maxSize) {
    // The old size is kept before the buffer is stretched, since the mutator needs to know both.
    // Take 10 bytes and a limit of 42: it gets 10 bytes of data with room for 42, and if it
    // returns 17, the last resize leaves 17. A limit of zero never reaches it.
    const std::size_t size = std::min(bytes.size(), maxSize);
    bytes.resize(maxSize);
    bytes.resize(maxSize == 0 ? 0 : LLVMFuzzerMutate(bytes.data(), size, maxSize));
}

std::span<const std::string> AwkwardNames() {
    // Static, so the span that is returned stays valid after the call.
    static const auto names = std::to_array<std::string>({"",
                                                          "AK47",
                                                          "M1911",
                                                          "Shotgun",
                                                          "NailGun",
                                                          "Grenade",
                                                          "NailBomb",
                                                          "PipeBomb",
                                                          "HeavyArmor",
                                                          "MedKit",
                                                          "Backpack",
                                                          "CrateSmall",
                                                          "Player",
                                                          "Raider",
                                                          "Nun_Female",
                                                          "../..",
                                                          "<size=1e30>\xf0\x9f<sprite=",
                                                          "{}%n",
                                                          "Prefabs/Player",
                                                          "Prefabs/Raider",
                                                          "Prefabs/Colonist",
                                                          "Prefabs/AK47",
                                                          "Prefabs/Network/AK47_Network",
                                                          "Prefabs/Network/PipeBomb_Network",
                                                          managersKey,
                                                          "0001-01-01 00:00:00",
                                                          "9999-12-31 23:59:59"});
    return names;
}

// Works in every build, unlike an assert, which NDEBUG removes.
void Require(bool condition, std::string_view what) {
    if (condition)
        return;
    fmt::print(stderr, "Expected: {}\n", what);
    std::abort();
}

FuzzedGame::FuzzedGame(std::string_view folder, bool kept)
    : App({.dataDirectory = DataFolder(folder, kept),
           .seed = 1,
           .wallClockStart = std::chrono::sys_days{std::chrono::year{2030} / 6 / 15},
           .logToConsole = std::getenv("IRONHOLD_TEST_LOG") != nullptr}) {
    // The disk, the region and the ads are settled before SetUpGame runs, so the setup already
    // meets them.
    Disk::Install(std::make_unique<HastyDisk>());
    Config::Get().region = Config::Region::Other;
    Config::Get().ads = Config::AdSupply::None;
    Require(static_cast<bool>(SetUpGame()), "the game is set up");
}

void FuzzedGame::SignIn() {
    constexpr int maxFrames = 100;
    constexpr float frameSeconds = 0.1f;
    MakeCurrent();
    Assets::CreateNow(managersKey);
    const Tracked waiter;
    bool loaded = false;
    // Subscribed before Init, so a save that loads during that very call is not missed. The flag
    // is set whatever the event reports, as only its arrival counts.
    SaveManager::OnSaveLoaded().Subscribe(&waiter, [&loaded](bool) { loaded = true; });
    GameServices::Get().Init();
    // Waits at most 100 frames of 0.1 seconds, which is 10 seconds of game time, and stops early
    // once the save is there.
    for (int frame = 0; frame < maxFrames && !loaded; ++frame)
        Step(frameSeconds);
    Require(loaded, "a save is loaded, or a new one begun");
    Step(frameSeconds);
}

void FuzzedGame::StepFrames(int count, float seconds) {
    while (count-- > 0)
        Step(seconds);
}

} // namespace ironhold

using namespace ironhold;

/// The first folder on the command line is the corpus, and gets the seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Starts after the program's name. Options and plain files fail the directory test, and the
    // error code keeps a path that cannot be examined from throwing.
    for (const char* argument : std::span{*argv + 1, *argv + *argc}) {
        if (std::error_code ignored; std::filesystem::is_directory(argument, ignored)) {
            WriteSeeds(argument);
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Target::Run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomStream random{seed};
    // There is no second input here, so the same bytes serve as the donor.
    return CopyOut(Target::Mutate({data, size}, {data, size}, random), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    // Not symmetric: the result is built from `data`, and `other` only lends pieces to it.
    RandomStream random{seed};
    return CopyOut(Target::Mutate({data, size}, {other, otherSize}, random), out, maxSize);
}
