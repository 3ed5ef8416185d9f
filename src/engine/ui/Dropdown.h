#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ironhold {

class Text;

/// One choice among several, from a list that opens over everything else.
class Dropdown : public Control {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> names);
    int Value() const { return value; }
    /// Clamps `index` to the options, and raises the event if that is a change.
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(list); }

    void OnDisable() override { Close(); }

private:
    void Use() override;
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

} // namespace ironhold
