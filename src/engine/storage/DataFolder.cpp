#include "engine/storage/DataFolder.h"

#include "engine/storage/Disk.h"

namespace ironhold {
namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
    return App::Current().Options().dataDirectory;
}

} // namespace

bool DataFolder::Exists(std::string_view name) {
    std::error_code error;
    return !Root().empty() && fs::status(Root() / name, error).type() != fs::file_type::not_found;
}

std::uintmax_t DataFolder::Size(std::string_view name) {
    std::error_code error;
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
    const fs::path temporary = fs::path{file} += ".tmp";

    Status status = disk.MakeFolders(file.parent_path());
    if (status)
        status = disk.WriteAndFlush(temporary, data);
    if (status)
        status = disk.Rename(temporary, file);
    if (!status)
        std::ignore = disk.Remove(temporary);
    return status;
}

Status DataFolder::Append(std::string_view name, std::string_view data) {
    if (Root().empty())
        return {};
    const fs::path file = Root() / name;
    const Status status = Disk::Get().MakeFolders(file.parent_path());
    return status ? Disk::Get().Append(file, data) : status;
}

Status DataFolder::Move(std::string_view from, std::string_view to) {
    return Root().empty() ? Status{} : Disk::Get().Rename(Root() / from, Root() / to);
}

Status DataFolder::Remove(std::string_view name) {
    return Root().empty() ? Status{} : Disk::Get().Remove(Root() / name);
}

} // namespace ironhold
