/*
 * Replaces the program's disk with one that asks a rule before each operation and fails those the
 * rule picks. The replacement stays installed until Repair() is called, even after the test that
 * set it has ended.
 */
#pragma once

#include "engine/storage/Disk.h"

#include <functional>

namespace ironhold {

/// The real disk, but for the operations that a test picks. A write that fails leaves half of its data.
class FaultyDisk : public Disk {
public:
    using Path = std::filesystem::path;
    using Rule = std::function<bool(std::string_view operation, const Path& file)>;

    static void FailWhen(Rule rule) { Install(std::make_unique<FaultyDisk>(std::move(rule))); }
    static void Repair() { Install(std::make_unique<Disk>()); }

    explicit FaultyDisk(Rule rule) : fails(std::move(rule)) {}

    Result<std::string> Read(const Path& file) override { return fails("read", file) ? fault : Disk::Read(file); }
    Status MakeFolders(const Path& folder) override {
        return fails("make", folder) ? fault : Disk::MakeFolders(folder);
    }
    Status Rename(const Path& from, const Path& to) override {
        // The rule sees the target of a rename, not its source.
        return fails("rename", to) ? fault : Disk::Rename(from, to);
    }
    Status Remove(const Path& file) override { return fails("remove", file) ? fault : Disk::Remove(file); }

    Status WriteAndFlush(const Path& file, std::string_view data) override {
        // The rule is asked once per operation, so it may count its calls. Of 10 bytes, a failing
        // write leaves 5.
        if (!fails("write", file))
            return Disk::WriteAndFlush(file, data);
        std::ignore = Disk::WriteAndFlush(file, data.substr(0, data.size() / 2));
        return fault;
    }

private:
    Rule fails;
    Failure fault{"the disk failed"};
};

} // namespace ironhold
