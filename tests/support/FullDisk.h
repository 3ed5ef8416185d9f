#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ironhold {

/// While it lives, no file of this process can grow: every write fails as it would on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Else the system stops the process instead of failing the write.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit before{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace ironhold
