#pragma once

#include <functional>
#include <sys/mman.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ironhold {

/// Says why a figure cannot be had, and ends this process as a failure.
[[noreturn]] void Abandon(std::string_view reason);

/// A copy of this process that does one thing. It never outlives this object, or this process.
class ChildProcess {
public:
    /// Only a process without threads, and so without a window, may make one.
    explicit ChildProcess(const std::function<void()>& work);
    /// Runs a program that lies beside this one, and discards what it prints.
    ChildProcess(std::string_view program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    /// Waits for its end. False when that was a failure.
    [[nodiscard]] bool Wait();

private:
    pid_t id;
};

/// A `T` that this process shares with the children that it makes from now on. It must hold no pointer.
template <class T>
std::shared_ptr<T> MakeSharedWithChildren() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        Abandon("there is no memory to share");
    return {new (memory) T{}, [](T* value) { munmap(value, sizeof(T)); }};
}

/// What `work` returns in a child, which leaves this process's caches and heap as they were.
template <class Work>
auto InChild(Work work) {
    const auto result = MakeSharedWithChildren<decltype(work())>();
    if (!ChildProcess{[&] { *result = work(); }}.Wait())
        Abandon("a child process failed");
    return *result;
}

} // namespace ironhold
