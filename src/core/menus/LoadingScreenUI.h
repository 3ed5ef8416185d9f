#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace ironhold {

class Text;

/// Covers the game with the title page and a line whose dots count up.
class LoadingScreenUI : public Component {
public:
    /// A screen of its own under `parent`, showing.
    static LoadingScreenUI& Build(Object& parent);

    Ref<Text> loadingText;
    std::string loadingStr = "Loading";
    /// Above the loading line; hidden until there is something to say.
    Ref<Text> noticeText;

    void ShowLoading() { GetObject().SetActive(true); }
    void LoadingFinished() { GetObject().SetActive(false); }
    /// Puts `notice` above a new loading line.
    void ShowNotice(std::string_view notice, std::string_view loading);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Makes this component's object the screen.
    void BuildPage();

private:
    Routine UpdateLoadingText();
};

} // namespace ironhold
