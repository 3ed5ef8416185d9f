// The arrow to the exit, or to whatever a tutorial points out.

#include "characters/camera/PlayerCamera.h"
#include "engine/ui/Ui.h"
#include "hud/PlayerUIManager.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {
namespace {

constexpr Seconds exitUpdateTime{0.3f};

/// How far to turn an arrow that points down the screen, counter-clockwise.
float PointerAngle(const Object& player, const Object& target) {
    // Height is dropped, so a target on another floor does not bend the angle.
    const Vec3 way = Flat(target.Position() - player.Position());
    if (PlayerCamera::TopDownCamera())
        return SignedAngle(Vec2{0, -1}, Vec2{way.x, way.z});
    // A target straight ahead gives 0 + 180, so the down arrow points up.
    return SignedAngle(way, player.Forward(), Axis::up) + 180;
}

} // namespace

void PlayerUIManager::SetupExitUI() {
    // Without a running raid the pointer stays as it was.
    if (const NetworkMatchManager* raid = NetworkMatchManager::Current())
        SetUIPointer(raid->GetExitTransform(), raid->GetExitName());
}

void PlayerUIManager::SetUIPointer(Ref<Object> target, std::string_view targetName) {
    pointerTarget = target;
    pointerText->text = targetName;
    pointerInfo->SetActive(true);
    // The old routine is stopped first, or two of them would turn the same dial.
    targetPointerUpdate.Stop();
    targetPointerUpdate = StartRoutine(UpdatePointer());
}

void PlayerUIManager::HideUIPointer() {
    pointerInfo->SetActive(false);
    targetPointerUpdate.Stop();
}

Routine PlayerUIManager::UpdatePointer() {
    // Ends by itself once the player or the target is gone. The plate stays up until
    // HideUIPointer.
    while (playerTransform && pointerTarget) {
        const float angle = PointerAngle(*playerTransform, *pointerTarget);
        targetPointer->GetObject().SetLocalRotation(AngleAxis(angle, Axis::forward));
        co_await exitUpdateTime;
    }
}

} // namespace ironhold
