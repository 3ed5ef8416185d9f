#include "characters/weapons/GunTemplates.h"

#include "characters/weapons/BaseBullet.h"

#include "characters/items/ItemBuilding.h"
#include "characters/weapons/FireModes.h"
#include "characters/weapons/Gun.h"
#include "characters/weapons/GunNetwork.h"
#include "characters/weapons/Nail.h"
#include "characters/weapons/ProjectileBullet.h"
#include "characters/weapons/Tracer.h"
#include "core/audio/AudioEvent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/model/Model.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "items/inventory/InventoryItem.h"

namespace ironhold {
namespace {

constexpr GroundPose longGunOnGround{.scale = 1.35f, .rotation = {0, 90, 90}};
constexpr GroundPose handgunOnGround{.scale = 1.9f, .rotation = {0, 90, 90}};

/// Words leap up and to the left, where they hide neither the flash nor the target in either view.
constexpr Vec3 wordOffset{-0.55f, 0.3f, 0};

struct Streak {
    float seconds;
    float width;
    Color head;
    Color tail;
};
constexpr Streak bulletStreak{0.13f, 0.1f, Color::Hex(0xFFFBE0), Color::Hex(0xFFC425)};
constexpr Streak nailStreak{0.12f, 0.1f, Color::Hex(0xFFFFFF), Color::Hex(0x5CC8FF)};

/// A far shot's tracer pales on its way.
constexpr float tracerFadeSeconds = 1;

/// An ink edge keeps a streak readable on sand and on snow.
constexpr float streakInkWidth = 0.06f;

constexpr float nailAcceleration = 3000;
constexpr float nailRadius = 0.03f;
constexpr float nailLength = 0.2f;
constexpr float nailModelScale = 2.2f;

/// The pellets of even the luckiest shot fan out by this many degrees, and the rest grows with the draw.
constexpr float leastScatter = 0.9f;
constexpr float scatterPerDraw = 0.5f;

void AddTrail(Object& object, const Streak& streak) {
    TrailRenderer& trail = object.Add<TrailRenderer>();
    trail.time = streak.seconds;
    trail.startWidth = streak.width;
    trail.startColor = streak.head;
    trail.endColor = streak.tail;
}

void AddStreak(Object& object, const Streak& streak) {
    AddTrail(object, {streak.seconds, streak.width + streakInkWidth, inkColor, inkColor.WithAlpha(0)});
    AddTrail(object, streak);
}

void BuildTracer(Object& object) {
    object.name = "Tracer";
    AddStreak(object, bulletStreak);
    object.ForEach<TrailRenderer>([](TrailRenderer& trail) { trail.fadeSeconds = tracerFadeSeconds; });
    object.Add<Tracer>(bulletStreak.seconds);
}

void BuildImpact(Object& object) {
    object.name = "Impact";
    AddEffects(object, {"impactDust", "impactSparks", "impactStar"});
}

void BuildNail(Object& object) {
    object.name = "Nail";
    object.SetActive(false);
    Object& model = object.CreateChild("Model");
    model.SetLocalScale(Vec3{nailModelScale});
    model.Add<MeshRenderer>(ItemModel("Nail").Merged()).castsShadow = false;

    object.Add<CapsuleCollider>(nailRadius, nailLength).axis = Axis::forward;
    RigidBody& body = object.Add<RigidBody>();
    body.continuous = true;
    body.freezeRotation = true;
    body.useGravity = false;
    AddStreak(object, nailStreak);
    object.Add<Nail>();
}

BaseBullet& AddBullet(Object& muzzle) {
    return muzzle.Add<BaseBullet>();
}

BaseBullet& AddBuckshot(Object& muzzle) {
    BaseBullet& bullet = muzzle.Add<BaseBullet>();
    bullet.bulletSpreadCurve = [](float draw) { return glm::sign(draw) * leastScatter + draw * scatterPerDraw; };
    return bullet;
}

BaseBullet& AddNails(Object& muzzle) {
    ProjectileBullet& bullet = muzzle.Add<ProjectileBullet>();
    bullet.bulletPrefab = BuildNail;
    bullet.bulletAcceleration = nailAcceleration;
    return bullet;
}

struct GunDesign {
    const char* prefabName;
    Gun& (*addGun)(Object&);
    BaseFire& (*addFire)(Object&);
    BaseBullet& (*addBullet)(Object&);
    const char* flash;
};

constexpr auto single = AddAs<BaseFire, SingleShotFire>;
constexpr auto scattered = AddAs<BaseFire, ScatteredShotFire>;
constexpr auto burst = AddAs<BaseFire, BurstFire>;

constexpr std::array gunDesigns{
    GunDesign{"AK47", AddAs<Gun, AK47>, burst, AddBullet, "muzzleFlash"},
    GunDesign{"M1911", AddAs<Gun, M1911>, single, AddBullet, "muzzleFlash"},
    GunDesign{"M4Carbine", AddAs<Gun, M4Carbine>, burst, AddBullet, "muzzleFlash"},
    GunDesign{"NailGun", AddAs<Gun, NailGun>, single, AddNails, "muzzlePuff"},
    GunDesign{"Revolver", AddAs<Gun, Revolver>, single, AddBullet, "muzzleBlast"},
    GunDesign{"Shotgun", AddAs<Gun, Shotgun>, scattered, AddBuckshot, "muzzleBlast"},
    GunDesign{"Vector", AddAs<Gun, Vector>, burst, AddBullet, "muzzleFlash"},
};

/// Finds the parts called `prefix` and a tier, and leaves the standard one showing.
GunAttachments::Attachments FindAttachments(const Object& model, const std::string& prefix) {
    GunAttachments::Attachments attachments;
    for (std::size_t tier = 0; tier < attachments.size(); ++tier) {
        attachments[tier] = model.FindDescendant(prefix + std::to_string(tier));
        if (attachments[tier])
            attachments[tier]->SetActive(tier == 0);
    }
    return attachments;
}

Gun& BuildGun(Object& object, const GunDesign& design, ModelUse use = ModelUse::Drawn) {
    object.name = design.prefabName;
    Object& model = object.CreateChild("Model");
    ItemModel(design.prefabName).AddTo(model, use);

    Gun& gun = design.addGun(object);
    gun.gunStats = ItemTuning::Stats<GunStats>(design.prefabName);
    gun.attachments = {FindAttachments(model, "Stock"), FindAttachments(model, "Sight")};
    gun.magazineObj = model.FindDescendant("Magazine");
    return gun;
}

void BuildCarriedGun(Object& object, const GunDesign& design) {
    // A gun in a hand is seen and never measured. Where there is no screen it is only the frame of its muzzle, which
    // spares a match some 500 objects and renderers: its magazine and attachments are shown, and never looked at.
    Gun& gun = BuildGun(object, design, Graphics::Device() ? ModelUse::Drawn : ModelUse::Placed);
    const std::string sounds = std::string{"Audio/"} + design.prefabName;
    gun.audioSource = object.Add<AudioSource>();
    gun.reloadAudio = Assets::Find<const AudioEvent>(sounds + "Reload");

    Object& muzzle = *object.FindDescendant("Muzzle");
    BaseFire& fire = design.addFire(muzzle);
    gun.baseFire = fire;
    fire.audioSource = gun.audioSource;
    fire.fireAudio = Assets::Find<const AudioEvent>(sounds + "Shot");
    fire.bullet = design.addBullet(muzzle);
    fire.bullet->bulletTrailPrefab = BuildTracer;
    fire.bullet->bulletCollisionParticlesPrefab = BuildImpact;

    // The flash and the word are only ever shown on a screen, and a server carries some fifty guns a match.
    if (!Graphics::Device())
        return;
    Object& flash = muzzle.CreateChild("Flash");
    flash.SetActive(false);
    fire.muzzleFlash = AddEffects(flash, {"muzzleSparks", design.flash, "muzzleCore"});

    Object& word = muzzle.CreateChild("Word");
    word.SetLocal({wordOffset, LookRotation(wordOffset)});
    fire.shotWord = word.Add<ParticleSystem>("shotWord");
}

void BuildDroppedGun(Object& object, const GunDesign& design) {
    Gun& gun = BuildGun(object, design);
    BuildPickup(gun, gun.GetGunType() == GunType::Handgun ? handgunOnGround : longGunOnGround);
    gun.gunNetwork = object.Add<GunNetwork>(gun);
}

void BuildGunPicture(Object& object, const GunDesign& design) {
    BuildGun(object, design);
    PoseForPicture(object, PictureView::Side);
}

void RegisterWord(Catalogue& catalogue, const char* key, std::string_view icon) {
    catalogue.AddAsset<const Material>(key,
                                       [icon] { return std::make_shared<const Material>(Material{.icon = icon}); });
}

} // namespace

void RegisterGunTemplates(Catalogue& catalogue) {
    for (const GunDesign& design : gunDesigns) {
        catalogue.AddTemplate(ItemKeys::Carried(design.prefabName),
                              [&design](Object& object) { BuildCarriedGun(object, design); });
        catalogue.AddTemplate(ItemKeys::Networked(design.prefabName),
                              [&design](Object& object) { BuildDroppedGun(object, design); });
        catalogue.AddTemplate(ItemKeys::Picture(design.prefabName),
                              [&design](Object& object) { BuildGunPicture(object, design); });
    }
    RegisterWord(catalogue, BaseFire::bangKey, "words/bang");
    RegisterWord(catalogue, BaseFire::clickKey, "words/click");
}

void PrepareShotEffects() {
    // More than a fight of twelve has out at once: a tracer lasts a fraction of a second and an impact five, and a
    // burst from every gun in the fight used to run the impacts dry.
    constexpr int tracerCount = 24;
    constexpr int impactCount = 96;
    BaseBullet::PrepareEffects(BuildTracer, BuildImpact, tracerCount, impactCount);
}

} // namespace ironhold
