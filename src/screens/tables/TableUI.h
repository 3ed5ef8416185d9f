#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

#include <string_view>

namespace ironhold {

class Button;
class ResourceHolder;
class StorePage;
class Ui;

/// What the screens of both tables share: the resource counters, the way to the store and the way out.
class TableUI : public Component {
public:
    static constexpr int sortOrder = 50;
    /// On either side of the room below the bar.
    static constexpr float margin = 20;

    Ref<Button> finishButton;
    Ref<ResourceHolder> weaponResources;
    Ref<ResourceHolder> colonyResources;
    Ref<Button> openStoreButton;
    Ref<StorePage> storePage;

    /// Makes this component's object a screen with a backdrop, a top bar, click sounds and the store page. What comes
    /// back is the room below the bar, which has no layout of its own and is at least 1027 by 620 units.
    Ui BuildFrame(std::string_view title);

    virtual void Init(Callback<> onScreenUpdated, Callback<> onScreenFinished);
    void SetResourceText();
    void OpenStore();
    void OnFinish();

    // A subclass that overrides one of these calls it.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Callback<> onUpdated;
    Callback<> onFinished;
};

} // namespace ironhold
