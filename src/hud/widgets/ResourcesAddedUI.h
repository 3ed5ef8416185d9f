#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Camera;
class Graphic;
class Image;
class RawImage;
class ResourceHolder;
class Text;
class Ui;
struct IHasPrefabName;

/// The reward panel, which shows resources, experience or an item. Each `Added` call activates it.
class ResourcesAddedUI : public Component {
public:
    /// A panel of 480 by 260 in `parent`, hidden. It blocks no touch.
    static ResourcesAddedUI& Build(const Ui& parent);

    Ref<Image> background;
    Ref<Object> resources;
    Ref<ResourceHolder> weaponResourceHolder, colonyResourceHolder;
    Ref<Object> xp;
    Ref<Text> staticXPText;
    Ref<ResourceHolder> xpHolder;
    Ref<Text> currentLevelText, newLevelText;
    Ref<Image> xpArrowImage;
    Ref<Image> itemBackground;
    Ref<RawImage> itemImage;
    Ref<Text> itemName;
    Ref<Camera> itemCamera;

    /// Without the background.
    void AddedResources(int weaponResources, int colonyResources, bool autoHide);
    /// The first two are the totals before the gains.
    void AddedResources(int weaponResources, int colonyResources, int addedWeaponResources, int addedColonyResources,
                        bool autoHide);
    void AddedXP(int currentXp, int addedXp, int startLevel, int newLevel, bool autoHide);
    void AddedItem(const IHasPrefabName& itemData, bool autoHide);
    /// Fades everything out, and then deactivates the panel.
    void Hide(float hideTime);

    void OnDisable() override { Reset(); }

private:
    /// Starts afresh with only `group`, which may be null, showing.
    void Open(const Object* group, bool autoHide);
    /// Stops every fade and leaves the panel transparent.
    void Reset();
    std::vector<Graphic*> FadingParts() const;
    Routine HideLater();

    RoutineHandle hideRoutine;
};

} // namespace ironhold
