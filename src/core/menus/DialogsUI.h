#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Image;

/// Shows the dialog and the banner at the front of their queues, over every other screen.
class DialogsUI : public Component {
public:
    static DialogsUI& Build(Object& parent);

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowDialog();
    void ShowBanner();

    Ref<Object> dialogObj;
    Ref<Object> bannerObj;
    Ref<Image> countdownBar;
};

} // namespace ironhold
