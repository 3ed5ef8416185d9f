#pragma once

#include <filesystem>

namespace ironhold {

/// The save of a well-armed player who is past the tutorials, and of a level at which raiders carry every weapon.
class Veteran {
public:
    Veteran();
    Veteran(const Veteran&) = delete;
    /// Removes every copy too.
    ~Veteran();

    /// A data folder of its own that holds the save.
    std::filesystem::path NewCopy() const;

private:
    std::filesystem::path root;
};

} // namespace ironhold
