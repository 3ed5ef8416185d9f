#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace ironhold {

/// Lights up the items, containers and open exits that are inside the trigger on its object.
class ItemHighlighter : public Component {
public:
    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
    /// An exit can open while the player stands beside it.
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

private:
    /// By the time that one of these leaves, it may be on another layer.
    std::vector<Ref<Object>> lit;
};

} // namespace ironhold
