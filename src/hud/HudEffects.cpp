// The specials' overlays, the reticle and the banner.

#include "characters/camera/PlayerCamera.h"
#include "engine/input/ActionMap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/BannerText.h"
#include "hud/widgets/HitMarkers.h"

namespace ironhold {
namespace {

// Applied to the special's icon as tint alpha, so the icon dims to a quarter while the special
// can't be used.
constexpr float unavailableAlpha = 0.25f;

constexpr Vec3 executionScale{3, 3, 1};
constexpr float executionTime = 1;
constexpr int firePulses = 2;
constexpr float pulseScale = 1.1f;
constexpr float halfPulseTime = 0.6f;
constexpr float reticleHeight = 1;
constexpr float bannerScale = 1.2f;
constexpr Vec3 blockedShotScale{1.15f, 1.15f, 1};
constexpr float blockedShotTime = 1.2f;

/// Shows `object` while it grows to `scale`.
void Swell(Object& object, Vec3 scale, float time, Ease ease) {
    // An earlier swell of the same object may still be running. Cancelling it first, and going
    // back to scale 1, makes a repeated call start over from the same look as the first.
    Tween::Cancel(object);
    object.SetLocalScale(Vec3{1});
    object.SetActive(true);
    // Runs when the tween completes, so callers need no hide call of their own. The object must be
    // one that may be inactive between showings.
    const auto putAway = [&object] {
        object.SetActive(false);
        object.SetLocalScale(Vec3{1});
    };
    Tween::Scale(object, scale, time).With(ease).OnComplete({&object, putAway});
}

} // namespace

void PlayerUIManager::SetSpecialSprite(std::string_view sprite) {
    specialImage->sprite = sprite;
}

void PlayerUIManager::SetSpecialAvailable(bool available) {
    specialImage->color = Color{}.WithAlpha(available ? 1 : unavailableAlpha);
}

void PlayerUIManager::ShowBerserk(float scale, float time) {
    Swell(*berserkObj, Vec3{scale}, time, Ease::Spring);
}

void PlayerUIManager::ShowStealth(int characters, float time) {
    // Set to zero before the text is enabled, so that the whole line does not flash up before the
    // first character is typed.
    stealthText->maxVisibleCharacters = 0;
    stealthText->SetEnabled(true);
    // The tween counts in fractions and the cast rounds down. With 14 characters, half the time
    // under OutQuad gives 0.75 * 14 = 10.5, which shows 10.
    const auto type = [this](float count) { stealthText->maxVisibleCharacters = static_cast<int>(count); };
    Tween::Value(*stealthText, 0, static_cast<float>(characters), time, type)
        .With(Ease::OutQuad)
        .OnComplete({this, [this] { stealthText->SetEnabled(false); }});
}

void PlayerUIManager::SetDeadEyeHeight(float height) {
    // The bars get their width from the span between the left and right anchors in
    // BuildSpecialOverlays, hence the 0 for x.
    deadEyeTop->size = deadEyeBottom->size = {0, height};
}

void PlayerUIManager::EnableBang(int count) {
    const std::array bangs{bangOne, bangTwo, bangThree};
    // Bangs are numbered from one: a count of 2 shows bangTwo alone. Zero, negative counts and
    // counts above three do nothing. A bang that is up stays up until DisableBangs.
    if (count >= 1 && count <= std::ssize(bangs))
        bangs[count - 1]->SetActive(true);
}

void PlayerUIManager::DisableBangs() {
    for (const Ref<Object>& bang : {bangOne, bangTwo, bangThree})
        bang->SetActive(false);
}

void PlayerUIManager::OnExecutionUI() {
    Swell(executionText->GetObject(), executionScale, executionTime, Ease::OutExpo);
}

void PlayerUIManager::ShowBlockedShot() {
    ShowShotCaption(*blockedShotText);
}

void PlayerUIManager::ShowHolsteredShot() {
    Object& caption = holsteredShotText->GetObject();
    // ShowShotCaption would keep a caption that is up anyway. Leaving here also keeps its words
    // from changing while it is read, should the device change between two pulls.
    if (caption.IsActiveSelf())
        return;
    // The way to draw it on the device in hand: the card by touch, else the key or button that the card's cap names.
    const DeviceKind device = Input::LastDevice();
    const std::string_view key = ActionMap::Find("Player").DisplayName("Equip", device);
    // A device without a name for the action gets the touch wording too, which avoids a line that
    // ends in a bare colon. A key named "E" gives "Draw your gun first: E".
    holsteredShotText->text = device == DeviceKind::Touch || key.empty()
                                  ? std::string{"Tap your gun's card to draw it!"}
                                  : std::string{"Draw your gun first: "}.append(key);
    ShowShotCaption(*holsteredShotText);
}

void PlayerUIManager::ShowShotCaption(Text& caption) {
    // Repeated pulls keep it up rather than restarting it.
    if (!caption.GetObject().IsActiveSelf())
        Swell(caption.GetObject(), blockedShotScale, blockedShotTime, Ease::OutQuad);
}

void PlayerUIManager::ShowLootingShot() {
    ShowShotCaption(*lootingShotText);
}

void PlayerUIManager::ShowHitFrom(Object& attacker) {
    // Markers are placed relative to the player, so a hit is dropped while there is no player
    // transform.
    if (playerTransform)
        hitMarkers->Show(*playerTransform, attacker);
}

void PlayerUIManager::BubbleFireButton() {
    // One pulse is two halves, out and back. Two pulses make 4 halves of 0.6 s: scales 1.1, 1, 1.1
    // and 1 over 2.4 s.
    PulseFireButton(2 * firePulses);
}

// Runs one half pulse and calls itself with one less on completion. Even counts grow and odd
// counts shrink, and the last call has 1 left, so the button ends at its normal size. The count
// must not be negative, as it stops at exactly zero.
void PlayerUIManager::PulseFireButton(int halfPulsesLeft) {
    if (halfPulsesLeft == 0)
        return;
    Tween::Scale(fireButton->GetObject(), Vec3{halfPulsesLeft % 2 == 0 ? pulseScale : 1}, halfPulseTime)
        .With(Ease::OutQuad)
        .OnComplete({this, [this, halfPulsesLeft] { PulseFireButton(halfPulsesLeft - 1); }});
}

void PlayerUIManager::ShowReticle() {
    // In the other views this leaves the reticle as it is, neither showing nor hiding it.
    if (PlayerCamera::TopDownCamera())
        reticleRectTransform->GetObject().SetActive(true);
}

void PlayerUIManager::SetReticleTarget(const Object& target) {
    // The point is raised one unit above the target's origin before it is projected, so the
    // reticle sits higher than the spot where the target stands. Nothing moves without a camera to
    // project with.
    if (PlayerCamera::TopDownCamera() && playerCamera)
        reticleRectTransform->SetScreenPosition(
            Vec2{playerCamera->WorldToScreen(target.Position() + Axis::up * reticleHeight)});
}

void PlayerUIManager::HideReticle() {
    if (PlayerCamera::TopDownCamera())
        ForceHideReticle();
}

// Skips the camera check, so it also clears a reticle that was shown in top-down view before the
// view changed, which HideReticle would leave up.
void PlayerUIManager::ForceHideReticle() {
    reticleRectTransform->GetObject().SetActive(false);
}

void PlayerUIManager::ShowColonyText(std::string_view colonyStr) {
    colonyText->text = colonyStr;
    TweenText(*colonyText, bannerScale);
}

} // namespace ironhold
