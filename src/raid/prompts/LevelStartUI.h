#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Text;
class Ui;

/// The banner that names the place, and the goal or the day, as a scene starts.
class LevelStartUI : public Component {
public:
    static LevelStartUI& Build(const Ui& parent);

    Ref<Text> levelText;
    Ref<Text> levelInfoText;

    void ShowLevelStartUI();
    static std::string GetLevelInfo();
};

} // namespace ironhold
