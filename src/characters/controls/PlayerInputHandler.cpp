#include "characters/controls/PlayerInputHandler.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/player/Player.h"
#include "core/util/LayerMasks.h"
#include "engine/input/ActionMap.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

#include <cmath>

namespace ironhold {
namespace {

constexpr const char* screenshotFile = "Screenshot.png";
constexpr std::string_view cursorPath = "<Mouse>/position";
/// The cursor points at things of about chest height, where a player puts it on an enemy.
constexpr Vec3 cursorHeight{0, 1, 0};
/// How far the cursor looks for what it points at above the horizon.
constexpr float cursorReach = 100;
/// What a throw can land on. A pickup lies on something that is.
constexpr LayerMask cursorSolids = allLayers & ~LayerMasks::allHumans & ~LayerMasks::items;
/// Nearer than this to the player, a throw would land on them.
constexpr float nearestCursorThrow = 2;

/// From the eye through what `pixel` shows, not of unit length.
Vec3 RayThroughPixel(const Camera& camera, Vec2 pixel) {
    const Viewpoint eye = camera.GetViewpoint();
    const Vec2 halfSize = Vec2{camera.TargetSize()} / 2.0f;
    const Vec2 slope = (pixel - halfSize) / halfSize.y * Tan(glm::radians(camera.fieldOfView) / 2);
    return eye.forward + eye.right * slope.x + eye.up * slope.y;
}

/// Where `ray` from `eye` comes down to the height of `level`, or, above the horizon, a point along its direction.
Vec3 DownToLevel(Vec3 eye, Vec3 ray, Vec3 level) {
    if (ray.y < 0)
        return eye + ray * ((level.y - eye.y) / ray.y);
    return level + Normalized(Flat(ray)) * cursorReach;
}

/// The direction along the ground from `from` to what `pixel` shows at that height. The view is tilted, so the
/// direction on the screen itself would be out by ten degrees or more on the diagonals.
Vec2 DirectionToPixel(const Camera& camera, Vec3 from, Vec2 pixel) {
    const Vec3 ray = RayThroughPixel(camera, pixel);
    // Above the horizon the ray meets nothing, and its own direction serves.
    const Vec3 offset = ray.y < 0 ? DownToLevel(camera.GetViewpoint().position, ray, from) - from : ray;
    return {offset.x, offset.z};
}

} // namespace

ActionMap& PlayerInputHandler::Actions() {
    return ActionMap::Find("Player");
}

void PlayerInputHandler::OnLocalPlayerStart() {
    Listen();
    EnableInput();
    Display::OnFocusChanged().Subscribe(this, [this](bool) { UpdateCursor(true); });
    Input::OnControlChanged().Subscribe(this, [this](const ControlChange& change) {
        if (change.path == cursorPath)
            cursor = change.value;
    });
    Input::OnDeviceChanged().Subscribe(this, [this](DeviceKind) { UpdateCursor(Display::Requested().cursorConfined); });
}

void PlayerInputHandler::OnDestroy() {
    if (!listening)
        return;
    Actions().Unsubscribe(this);
    Display::SetCursor(true, false);
}

void PlayerInputHandler::Listen() {
    const auto onPress = [this](std::string_view action, auto handle) {
        // A button that works while the map is disabled must not reach a player that is not running.
        Actions().OnPerformed(action).Subscribe(this, [this, handle](const ActionContext&) {
            if (IsRunning())
                std::invoke(handle, *player);
        });
    };
    const auto onNumber = [this](std::string_view action, auto handle) {
        Actions().OnPerformed(action).Subscribe(this, [this, handle](const ActionContext& context) {
            std::invoke(handle, *player, static_cast<int>(context.value.x));
        });
    };

    Actions().OnPerformed("Movement").Subscribe(this, &PlayerInputHandler::OnMovement);
    Actions().OnPerformed("Rotation").Subscribe(this, &PlayerInputHandler::OnRotation);
    onPress("Equip", &Player::UpdateEquipActiveItem);
    onNumber("EquipWeapon", &Player::UpdateSwitchEquippedItem);
    onNumber("EquipWeaponTouch", &Player::UpdateEquipGunTouch);
    onPress("Interact", &Player::UpdateInteract);
    onPress("Loot/Craft", &Player::LootCraft);
    onPress("Fire", &Player::UpdateFire);
    onPress("Reload", &Player::UpdateReload);
    Actions().OnPerformed("Grenade").Subscribe(this, [this](const ActionContext& context) {
        // A throw from a key goes where the cursor points; one from a button on the screen or a gamepad, ahead.
        throwsAtCursor = context.device == "Keyboard" || context.device == "Mouse";
        player->UpdateUseExplosive();
    });
    onPress("Consumable", &Player::UpdateUseConsumable);
    onPress("Special", &Player::UpdateSpecial);
    onNumber("SetSpecial", [](Player& self, int number) { self.SetSpecial(number - 1); });
    onPress("NextSpecial", [](Player& self) { self.SetSpecial((self.special + 1) % Player::specialCount); });
    onPress("SwitchCamera", [](Player& self) { self.playerCameraScript->SwitchCameraView(); });
    onPress("ToggleRaiders", [](Player&) { Display::CaptureScreen(screenshotFile); });
    listening = true;
}

void PlayerInputHandler::EnableInput() {
    if (listening && IsRunning() && !player->IsBusy())
        Actions().Enable();
}

void PlayerInputHandler::DisableInput() {
    if (listening)
        Actions().Disable();
}

void PlayerInputHandler::OnMovement(const ActionContext& context) {
    Vec3 direction{context.value.x, 0, context.value.y};
    // From above the stick pushes along the screen, whichever way the player faces.
    if (PlayerCamera::TopDownCamera())
        direction = GetObject().ToLocalDirection(direction);
    player->UpdateMovement({direction.x, direction.z});
}

void PlayerInputHandler::OnRotation(const ActionContext& context) {
    if (context.value == Vec2{})
        return;
    if (PlayerCamera::TopDownCamera())
        TurnTopDown(context);
    else
        TurnThirdPerson(context);
}

void PlayerInputHandler::TurnTopDown(const ActionContext& context) {
    Vec2 direction = context.value;
    if (context.device == "Mouse") {
        const Camera* camera = Camera::Main();
        if (!camera || context.control != "position")
            return;
        direction = DirectionToPixel(*camera, player->Position() + cursorHeight, context.value);
    }
    const float heading = glm::degrees(Atan2(direction.x, direction.y));
    player->UpdateRotation(AngleAxis(heading, Axis::up));
}

void PlayerInputHandler::TurnThirdPerson(const ActionContext& context) {
    if (context.device != "Mouse")
        player->UpdateRotation(AngleAxis(context.value.x * touchLookSensitivity, Axis::up) * GetObject().Rotation());
}

std::optional<Vec3> PlayerInputHandler::PointUnderCursor() const {
    const Camera* camera = Camera::Main();
    if (!cursor || !camera || !throwsAtCursor || Input::LastDevice() != DeviceKind::KeyboardAndMouse)
        return std::nullopt;
    const Vec3 eye = camera->GetViewpoint().position;
    const Vec3 ray = Normalized(RayThroughPixel(*camera, *cursor));
    const Vec3 feet = player->Position();
    const Partition partition = GetObject().GetPartition();
    // The ground is no collider: what stands on it is looked for only as far as the ray comes down to it.
    Vec3 point = DownToLevel(eye, ray, feet);
    const float toGround = ray.y < 0 ? glm::distance(eye, point) : cursorReach;
    if (const auto hit = Physics::Raycast(eye, ray, toGround, {partition, cursorSolids, Triggers::Ignore}))
        point = hit->point;
    // Someone in front of that is what the player points at, but not the player, whom the view looks past.
    const auto someone = Physics::Raycast(eye, ray, glm::distance(eye, point),
                                          {partition, LayerMasks::humans | LayerMasks::colonist, Triggers::Ignore});
    if (const Human* human = someone ? someone->object->GetInParents<Human>() : nullptr)
        point = human->Position();

    // Within a throw, and not at the player's own feet.
    const Vec3 offset = Flat(point - feet);
    const float distance = glm::length(offset);
    const Vec3 way = distance > 0 ? offset / distance : GetObject().Forward();
    if (distance > Human::longestAimedThrow)
        return feet + way * Human::longestAimedThrow;
    if (distance < nearestCursorThrow)
        return feet + way * nearestCursorThrow;
    return point;
}

void PlayerInputHandler::UpdateCursor(bool confined) const {
    // Whoever plays with a mouse aims and presses buttons with it.
    Display::SetCursor(!Display::HasFocus() || Input::LastDevice() == DeviceKind::KeyboardAndMouse, confined);
}

} // namespace ironhold
