#pragma once

#include "engine/net/NetworkComponent.h"

#include <optional>

namespace ironhold {

class ActionMap;
class Player;
struct ActionContext;

/// Hands the actions of the map "Player" to the local player and its camera. On any other copy it does nothing.
class PlayerInputHandler : public NetworkComponent {
public:
    /// Degrees of turn for one unit of third-person look input.
    static constexpr float touchLookSensitivity = 24;

    /// The one map that the player, the camera and the HUD share.
    static ActionMap& Actions();

    Ref<Player> player;

    void OnLocalPlayerStart() override;
    void OnEnable() override { EnableInput(); }
    void OnDisable() override { DisableInput(); }
    void OnDestroy() override;

    /// Does nothing while the player is busy: whatever keeps it so gives the controls back itself.
    void EnableInput();
    void DisableInput();

    /// What the cursor points at, in either view: the ground or whatever stands on it, or the feet of someone. None
    /// while the player last used touch or a gamepad, or threw from the button on the screen: their aim is the facing.
    std::optional<Vec3> PointUnderCursor() const;

private:
    void Listen();
    void OnMovement(const ActionContext& context);
    void OnRotation(const ActionContext& context);
    void TurnTopDown(const ActionContext& context);
    void TurnThirdPerson(const ActionContext& context);
    void UpdateCursor(bool confined) const;

    bool listening = false;
    /// In pixels; the mouse's position is only an action from above, but it aims a throw in either view.
    std::optional<Vec2> cursor;
    bool throwsAtCursor = false;
};

} // namespace ironhold
