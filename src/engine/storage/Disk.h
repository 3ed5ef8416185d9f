#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ironhold {

/// The single file operations behind `DataFolder`, each of which can fail. An app may be given another disk.
class Disk {
public:
    virtual ~Disk() = default;

    static Disk& Get();
    static void Install(std::unique_ptr<Disk> disk);

    virtual Result<std::string> Read(const std::filesystem::path& file);
    virtual Status MakeFolders(const std::filesystem::path& folder);
    /// Returns once the data is on the device. A failure may leave a part of it.
    virtual Status WriteAndFlush(const std::filesystem::path& file, std::string_view data);
    virtual Status Append(const std::filesystem::path& file, std::string_view data);
    /// Replaces `to` in one step.
    virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Succeeds when there is no such file.
    virtual Status Remove(const std::filesystem::path& file);
};

} // namespace ironhold
