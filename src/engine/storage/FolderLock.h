#pragma once

#include <filesystem>
#include <string>

namespace ironhold {

/// Keeps every other process that asks off a folder for as long as it lives. The system lets go of it when the
/// process ends, however it ends, so a crash leaves nothing to clear up.
class FolderLock {
public:
    static constexpr const char* fileName = "lock";

    /// Tries once, without waiting. It changes nothing in the folder but the lock file, which it makes if need be.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsTaken() const { return descriptor >= 0; }
    /// Another process holds the folder.
    bool IsHeldElsewhere() const { return heldElsewhere; }
    /// Why it is not taken.
    const std::string& Error() const { return error; }

private:
    int descriptor = -1;
    bool heldElsewhere = false;
    std::string error;
};

} // namespace ironhold
