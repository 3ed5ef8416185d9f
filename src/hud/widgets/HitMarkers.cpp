/*
 * Points a few wedges from the player towards recent attackers. Show assigns an attacker to a
 * marker and restarts its time, and the late frame update counts that time down, then places,
 * turns and fades each dial. Markers are a fixed pool that is reused and never grows.
 */
#include "hud/widgets/HitMarkers.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float wedgeSize = 110;
constexpr float ringRadius = 112;
constexpr Vec3 chestHeight{0, 1, 0};
constexpr float showTime = 1.4f;
/// The last part of `showTime`.
constexpr float fadeTime = 0.5f;

} // namespace

HitMarkers& HitMarkers::Build(const Ui& parent) {
    const Ui layer = parent.Layer("HitMarkers");
    auto& hitMarkers = layer.Add<HitMarkers>();
    for (Marker& marker : hitMarkers.markers) {
        const Ui dial = layer.Child("Dial").Size(1, 1).Hidden();
        marker.dial = dial;
        // The wedge sits off the dial's centre, so turning the tiny dial swings the wedge round a
        // ring of this radius.
        marker.wedge = dial.Icon("hit", wedgeSize).At(Anchor::center, {0, ringRadius});
    }
    return hitMarkers;
}

void HitMarkers::Show(Object& victim, Object& attacker) {
    auto marker = std::ranges::find(markers, Ref<Object>{attacker}, &Marker::attacker);
    if (marker == markers.end())
        marker = std::ranges::min_element(markers, {}, &Marker::secondsLeft);
    player = victim;
    marker->attacker = attacker;
    marker->source = attacker.Position();
    marker->secondsLeft = showTime;
}

void HitMarkers::OnLateFrame() {
    // Every dial sits on the player, so one finding of the place on the screen serves them all: each asks the whole
    // canvas to be laid out again.
    const Element* placed = nullptr;
    for (Marker& marker : markers) {
        marker.secondsLeft = std::max(marker.secondsLeft - Time::Delta(), 0.0f);
        // A null camera stands for every reason not to draw: the time is up, the player is gone,
        // or there is no main camera.
        const Camera* camera = marker.secondsLeft > 0 && player ? Camera::Main() : nullptr;
        marker.dial->GetObject().SetActive(camera != nullptr);
        if (!camera)
            continue;
        if (marker.attacker)
            marker.source = marker.attacker->Position();
        const Vec3 upTheScreen = Flat(camera->GetObject().Forward());
        // Measured from the attacker's direction to the screen's up. Swapping the two would flip
        // the sign and mirror the wedge left to right.
        const float angle = SignedAngle(Flat(marker.source - player->Position()), upTheScreen, Axis::up);
        if (placed) {
            marker.dial->anchoredPosition = placed->anchoredPosition;
        } else {
            marker.dial->SetScreenPosition(Vec2{camera->WorldToScreen(player->Position() + chestHeight)});
            placed = marker.dial.Get();
        }
        marker.dial->GetObject().SetLocalRotation(AngleAxis(angle, Axis::forward));
        // Stays opaque until the last half second, then fades: 0.25 seconds left gives an alpha of
        // 0.5.
        marker.wedge->color.a = Clamp01(marker.secondsLeft / fadeTime);
    }
}

} // namespace ironhold
