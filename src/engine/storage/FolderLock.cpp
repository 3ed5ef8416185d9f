#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ironhold {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        error = file.string() + ": " + std::generic_category().message(errno);
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    heldElsewhere = errno == EWOULDBLOCK;
    error = file.string() + ": " + std::generic_category().message(errno);
    close(descriptor);
    descriptor = -1;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace ironhold
