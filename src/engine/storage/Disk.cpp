#include "engine/storage/Disk.h"

#include "engine/base/App.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace ironhold {
namespace {

namespace fs = std::filesystem;

struct InstalledDisk {
    std::unique_ptr<Disk> disk = std::make_unique<Disk>();
};

Failure FailureOf(const fs::path& file, std::error_code error = {errno, std::generic_category()}) {
    return {file.string() + ": " + error.message()};
}

Status StatusOf(const fs::path& file, std::error_code error) {
    return error ? FailureOf(file, error) : Status{};
}

class OpenFile {
public:
    OpenFile(const fs::path& file, int flags) : descriptor(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }

    bool ReadAll(std::string& data) const {
        std::array<char, 16 * 1024> chunk;
        while (const ssize_t count = read(descriptor, chunk.data(), chunk.size())) {
            if (count > 0)
                data.append(chunk.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool WriteAll(std::string_view data) const {
        while (!data.empty()) {
            if (const ssize_t count = write(descriptor, data.data(), data.size()); count >= 0)
                data.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool Flush() const { return fsync(descriptor) == 0; }

private:
    int descriptor;
};

} // namespace

Disk& Disk::Get() {
    return *App::Static<InstalledDisk>().disk;
}

void Disk::Install(std::unique_ptr<Disk> disk) {
    App::Static<InstalledDisk>().disk = std::move(disk);
}

Result<std::string> Disk::Read(const fs::path& file) {
    const OpenFile source{file, O_RDONLY};
    std::string data;
    if (!source || !source.ReadAll(data))
        return FailureOf(file);
    return data;
}

Status Disk::MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return StatusOf(folder, error);
}

Status Disk::WriteAndFlush(const fs::path& file, std::string_view data) {
    const OpenFile target{file, O_WRONLY | O_CREAT | O_TRUNC};
    return target && target.WriteAll(data) && target.Flush() ? Status{} : FailureOf(file);
}

Status Disk::Append(const fs::path& file, std::string_view data) {
    const OpenFile target{file, O_WRONLY | O_CREAT | O_APPEND};
    return target && target.WriteAll(data) ? Status{} : FailureOf(file);
}

Status Disk::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // The new name outlasts a power cut only once its folder is flushed, which not every file system can do.
    if (const OpenFile folder{to.parent_path(), O_RDONLY | O_DIRECTORY}; folder && !error)
        folder.Flush();
    return StatusOf(to, error);
}

Status Disk::Remove(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    return StatusOf(file, error);
}

} // namespace ironhold
