/*
 * Stores the current app's files below its data folder. The operations on a named file join the
 * name to the root, and all but Exists and Size, which ask the file system directly, leave the
 * work to Disk. Replace goes through a temporary neighbour, whose extension is how RemoveLeftovers
 * recognises what an interrupted write left.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/Disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>

namespace ironhold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryExtension = ".tmp";

const fs::path& Root() {
    return App::Current().Options().dataDirectory;
}

/// Of this process and this write alone, so that no two writers ever share one, even in one folder.
fs::path TemporaryFor(const fs::path& file) {
    static std::atomic<unsigned> writes = 0;
    // The third write of process 42 to save.json uses save.json.42-3.tmp. It lies in the same
    // folder, so the rename stays within one file system.
    return fs::path{file} += fmt::format(".{}-{}{}", getpid(), ++writes, temporaryExtension);
}

} // namespace

bool DataFolder::Exists(std::string_view name) {
    std::error_code error;
    // Denied access, for example, gives a type other than not_found and so counts as existing.
    return !Root().empty() && fs::status(Root() / name, error).type() != fs::file_type::not_found;
}

std::uintmax_t DataFolder::Size(std::string_view name) {
    std::error_code error;
    // On an error file_size returns the largest possible number, which the next line turns into 0.
    const std::uintmax_t size = Root().empty() ? 0 : fs::file_size(Root() / name, error);
    return error ? 0 : size;
}

Result<std::string> DataFolder::Read(std::string_view name) {
    if (Root().empty())
        return Failure{"there is no data folder"};
    return Disk::Get().Read(Root() / name);
}

Status DataFolder::Replace(std::string_view name, std::string_view data) {
    if (Root().empty())
        return {};
    Disk& disk = Disk::Get();
    const fs::path file = Root() / name;
    const fs::path temporary = TemporaryFor(file);

    Status status = disk.MakeFolders(file.parent_path());
    // Each step needs the success of the one before, so a file that was not fully written and
    // flushed never takes the old one's place.
    if (status)
        status = disk.WriteAndFlush(temporary, data);
    if (status)
        status = disk.Rename(temporary, file);
    // The result of tidying up is dropped, so that the caller gets the error of the step that
    // failed.
    if (!status)
        std::ignore = disk.Remove(temporary);
    return status;
}

Status DataFolder::Append(std::string_view name, std::string_view data) {
    if (Root().empty())
        return {};
    const fs::path file = Root() / name;
    // If the folders cannot be made, that error is returned and no write is tried. Unlike Replace,
    // this writes to the file itself.
    const Status status = Disk::Get().MakeFolders(file.parent_path());
    return status ? Disk::Get().Append(file, data) : status;
}

Status DataFolder::Move(std::string_view from, std::string_view to) {
    return Root().empty() ? Status{} : Disk::Get().Rename(Root() / from, Root() / to);
}

Status DataFolder::Remove(std::string_view name) {
    return Root().empty() ? Status{} : Disk::Get().Remove(Root() / name);
}

void DataFolder::RemoveLeftovers() {
    if (Root().empty())
        return;
    std::error_code error;
    // Gathered first, so that the tree does not change while the iterator is walking it.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{Root(), error})
        if (entry.is_regular_file(error) && entry.path().extension() == temporaryExtension)
            leftovers.push_back(entry.path());
    for (const fs::path& file : leftovers)
        std::ignore = Disk::Get().Remove(file);
}

} // namespace ironhold
