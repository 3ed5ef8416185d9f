#pragma once

namespace ironhold {

/// A manager whose record is a part of the save.
template <class T>
class ISaveable {
public:
    /// Copies a record read from the save into the live one, and returns that. References to it stay valid.
    virtual T& Load(const T& loaded) = 0;

protected:
    ~ISaveable() = default;
};

} // namespace ironhold
