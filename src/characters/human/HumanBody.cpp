// Building the body from its skin, and moving, turning and animating it.

#include "characters/human/Human.h"

#include "characters/body/ExecutionWords.h"
#include "characters/body/HumanAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/net/NetworkAnimator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "items/CharacterStaticData.h"

namespace ironhold {

namespace Params = HumanAnimations::Params;

// Starts a chain of two loads: the root with the bones, then the skin from `OnRootCreated`.
// `OnSkinCreated` ends it by marking the body as ready.
void Human::CreateSkin() {
    // Put together in kept memory, since raiders are dressed as they arrive in a fight.
    thread_local std::string key;
    key.assign("Characters/").append(*skin).append("/Root");
    Assets::Create(key, {.parent = GetObject()}, {this, &Human::OnRootCreated});
}

void Human::OnRootCreated(Object* root) {
    if (!root) {
        Log::Error("Error creating root");
        // Ends the chain for good: `isInitialized` stays false, and `WhenInitialized` stops
        // queueing steps that could never run.
        skinFailed = true;
        return;
    }
    root->name = "Root";
    // Finds the bones while they can still be looked up by path, before `OptimizeHierarchy` runs
    // on the finished skin.
    SetCharacterValues();
    Assets::Create("Characters/" + *skin + "/Skin", {.parent = GetObject()}, {this, &Human::OnSkinCreated});
}

void Human::SetCharacterValues() {
    const CharacterStaticData::CharacterValues& paths = CharacterStaticData::defaultValues;
    const Object& object = GetObject();
    body = {.head = object.FindChild(paths.headLoc),
            .spine = object.FindChild(paths.spineLoc),
            .rightHand = object.FindChild(paths.rightHandLoc),
            .rightShoulder = object.FindChild(paths.rightShoulderLoc),
            .leftShoulder = object.FindChild(paths.leftShoulderLoc),
            .rightHip = object.FindChild(paths.rightHipLoc)};
    if (executionWords)
        executionWords->GetObject().SetParent(body.head.Get(), Keep::LocalPlacement);
}

void Human::OnSkinCreated(Object* skinObject) {
    if (!skinObject) {
        Log::Error("Error creating skin");
        skinFailed = true;
        return;
    }
    // A rebind keeps the animator's parameters and states, so a character that is already dead stays down.
    animator->Rebind();
    // The paths come from the same defaults that `SetCharacterValues` searched, so the bones in
    // `body` are named to the optimizer.
    OptimizeHierarchy();
    animator->applyRootMotion = IsLocalPlayer();
    SetOutline();
    AddHighlight();

    // Set before the controller and the waiting steps run, so that a step they hand to
    // `WhenInitialized` runs at once instead of being queued.
    isInitialized = true;
    Controller().OnInit();
    // Takes the whole queue out first and runs it in the order of arrival, so a later record still
    // has the last word.
    for (const auto& step : std::exchange(awaitingSkin, {}))
        step();
}

void Human::OptimizeHierarchy() {
    animator->OptimizeHierarchy(CharacterStaticData::defaultValues.GetAll());
}

void Human::SetOutline() {
    // As an item's: without a screen, each renderer would get a material of its own for nothing.
    if (!Graphics::Device())
        return;
    for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>()) {
        Material& material = renderer->GetMaterial();
        material.SetInt("_OutlineExtrudeMethod", 1);
        material.SetInt("_OutlineWidth", 1);
        material.SetInt("_OutlineWidthAffectedByViewDistance", 0);
    }
}

void Human::AddHighlight() {
    // The highlight exists at once and the callback relies on that. Until the profile arrives, or
    // if it fails to load, the highlight keeps the profile it was created with.
    highlight = GetObject().Add<Highlight>();
    const auto useProfile = [this](std::shared_ptr<const HighlightProfile> profile) {
        if (profile)
            highlight->profile = *profile;
        else
            Log::Error("Error loading human highlight profile");
    };
    Assets::Load<const HighlightProfile>("Assets/HumanHighlight", {this, useProfile});
}

// After a failed skin the step is dropped without a word, so a caller must not count on it ever
// running.
void Human::WhenInitialized(std::function<void()> step) {
    if (isInitialized)
        step();
    else if (!skinFailed)
        awaitingSkin.push_back(std::move(step));
}

bool Human::SetAnimationTrigger(AnimatorId triggerId) {
    if (!HasAuthority())
        return false;
    // The network animator carries the trigger to the other copies. Without one, as in offline
    // play, the local animator is the only one to tell.
    if (networkAnimator)
        networkAnimator->SetTrigger(triggerId);
    else
        animator->SetTrigger(triggerId);
    return true;
}

void Human::SetMovement(float x, float y) {
    animator->SetFloat(Params::Horizontal, x);
    animator->SetFloat(Params::Vertical, y);
    // A sum and not a length: x 0.6 with y -0.8 gives 1.4, and a full diagonal gives 2.
    animator->SetFloat(Params::MovementMagnitude, std::abs(x) + std::abs(y));
    // Walking straight ahead leaves the companion on the side it last took.
    if (companion && x != 0)
        SetCompanionSide(x);
}

void Human::RotateTowardsPosition(Vec3 pos) {
    // A point straight above or below leaves no direction on the ground, so the previous target
    // rotation is kept. Otherwise only the goal is set here, not the rotation itself.
    if (const Vec3 direction = Normalized(Flat(pos - Position())); direction != Vec3{0})
        targetRotation = LookRotation(direction);
}

void Human::ToggleStealth(bool, bool newActive) {
    if (IsLocalPlayer())
        return;
    // The renderers are gathered when the step runs, so whatever hangs on the body by then changes
    // its look too.
    WhenInitialized([this, newActive] {
        for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>())
            renderer->GetMaterial().SetInt("_Compa", newActive ? Material::stealthLook : Material::plainLook);
    });
}

} // namespace ironhold
