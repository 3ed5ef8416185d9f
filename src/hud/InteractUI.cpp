/*
 * Builds and drives a stack of prompt cards. Loot, table and exit prompts take their caption and
 * appear at once. The item card, shared by pickups and swaps, resets itself first and then sends
 * its items through Render, which has a model of the item pictured by one shared camera and gets
 * its name back through a callback. A swap chains two such renders, the held item first, and
 * heldName carries the first name over to the second.
 */
#include "hud/InteractUI.h"

#include "characters/weapons/Gun.h"
#include "core/rendering/RenderItemUITexture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/KeyHint.h"
#include "raid/exits/Exit.h"

namespace ironhold {
namespace {

constexpr float promptWidth = 340;
constexpr float promptHeight = 64;
constexpr Vec2 pictureSize{104, 52};
// Twice the picture's size each way, with the same 2:1 shape, so the picture is not stretched and
// stays sharp on dense screens.
constexpr Pixels textureSize{208, 104};
constexpr int textureSamples = 2;

// The whole card is the button, so a touch anywhere on it feeds controlPath. Cards start hidden
// and are shown by activating their object.
Ui BuildPrompt(const Ui& stack, std::string_view name, std::string controlPath, std::string_view action) {
    const Ui prompt = stack.Card().Named(name).Face(Theme::Get().accent).Slant(Theme::Get().slant).Hidden();
    prompt.Width(promptWidth).AsRow().Padding(26, 6).Get<Element>().minSize.y = promptHeight;
    TouchButton& button = prompt.Add<TouchButton>();
    button.controlPath = std::move(controlPath);
    // The prompts stand over the world, where a mouse click is a shot at whoever is under them; with a mouse, its key
    // does what the prompt does. Taken, a click at a raider there would start looting and hold the controls.
    button.takesMouse = false;
    KeyHint::Build(prompt, action, Anchor::left);
    return prompt;
}

Ui AddCaption(const Ui& row, std::string_view text = {}) {
    return row.Heading(text).FontSize(32).Align(Anchor::left).Grow();
}

Ui AddCaption(const Ui& row, std::string_view icon, std::string_view text) {
    row.Icon(icon, 44);
    return AddCaption(row, text);
}

// The caption is set before the card is activated, so it does not come up with the words of its
// last showing.
void Show(Object& prompt, Text& caption, std::string_view text) {
    caption.text = text;
    prompt.SetActive(true);
}

void Hide(Object& prompt, Text& caption) {
    caption.text.clear();
    prompt.SetActive(false);
}

} // namespace

InteractUI& InteractUI::Build(const Ui& stack) {
    auto& panel = stack.AsColumn().Spacing(10).Add<InteractUI>();
    // One camera serves the pickup picture and both swap pictures.
    panel.itemCamera = RenderItemUITexture::AddCamera(stack.GetObject());

    const Ui pickup = BuildPrompt(stack, "Pickup", "<Touch>/interact", "Interact");
    panel.pickupUI = pickup;
    // Adds a picture and a caption to the row and hands them back through the references, which
    // must be the panel's own fields.
    const auto addItem = [](const Ui& row, Ref<RawImage>& image, Ref<Text>& caption) {
        image = row.Spacing(8).Picture(pictureSize);
        caption = AddCaption(row).FontSize(28);
        return row;
    };
    panel.itemBackground = addItem(pickup.Row().Grow(), panel.pickupImage, panel.pickupText);
    // The single item row and this two-row column sit side by side in the same card.
    // SetPickupActive and SetSwapActive each turn on one of them, after both have been turned off.
    const Ui swap = pickup.Column().Spacing(0).Grow();
    panel.SwapItemHolder = swap;
    addItem(swap.Row(), panel.swapImage, panel.swapText);
    addItem(swap.Row(), panel.toSwapImage, panel.toSwapText);

    const Ui exit = BuildPrompt(stack, "Exit", "<Touch>/interact", "Interact").Face(Theme::Get().good);
    panel.exitUI = exit;
    panel.exitText = AddCaption(exit, "exit", "");
    // Table and loot share one touch control and action, as pickup and exit do. What the input
    // means is decided by whoever handles it, not by the card.
    const Ui table = BuildPrompt(stack, "Table", "<Touch>/loot", "Loot/Craft");
    panel.craftUI = table;
    panel.tableText = AddCaption(table, "craft", "");
    const Ui loot = BuildPrompt(stack, "Loot", "<Touch>/loot", "Loot/Craft");
    panel.lootUI = loot;
    panel.lootText = AddCaption(loot, "loot", "");
    const Ui execute = BuildPrompt(stack, "Execute", "<Touch>/fire", "Fire").Face(Theme::Get().danger);
    panel.executeUI = execute;
    // The caption does not change, so no reference to it is kept.
    AddCaption(execute, "execute", "Execute").Outlined();
    return panel;
}

void InteractUI::ShowPickupUI(const IHasPrefabName& item) {
    SetPickupActive();
    RenderPickupItem(item);
}

void InteractUI::ShowSwapUI(const IHasPrefabName& held, const IHasPrefabName& onGround) {
    SetSwapActive();
    // Emptied so that a name left from an earlier swap cannot end up in this one's caption.
    heldName.clear();
    // The second render starts when the first is done, because its name callback writes both lines
    // and needs heldName by then. The ground item is captured by value, since the caller's
    // reference may be gone when the callback runs.
    RenderSwapImage(held, {this, [this, onGround] { RenderToSwapImage(onGround); }});
}

void InteractUI::SetPickupActive() {
    // Starting from the cleared state means that a pickup can follow a swap, or the reverse,
    // without a hide in between.
    SetPickupInactive();
    pickupUI->SetActive(true);
    itemBackground->SetActive(true);
}

void InteractUI::SetSwapActive() {
    SetPickupInactive();
    pickupUI->SetActive(true);
    SwapItemHolder->SetActive(true);
}

/// Also drops the pictures on their way, so that an earlier prompt cannot overwrite the next one.
void InteractUI::SetPickupInactive() {
    for (RawImage* image : {pickupImage.Get(), swapImage.Get(), toSwapImage.Get()}) {
        RenderItemUITexture::Cancel(*image);
        image->texture.reset();
    }
    // Old names go too, so the card shows no text until the new model has reported its name.
    ClearInteractTextPickup();
    for (Object* part : {itemBackground.Get(), SwapItemHolder.Get(), pickupUI.Get()})
        part->SetActive(false);
}

void InteractUI::ClearInteractTextPickup() {
    for (Text* text : {pickupText.Get(), swapText.Get(), toSwapText.Get()})
        text->text.clear();
}

void InteractUI::SetInteractTextPickup(std::string_view name) {
    pickupText->text = fmt::format("Pickup {}", name);
}

void InteractUI::SetInteractTextSwap(std::string_view toSwap, std::string_view toPickup) {
    // Both lines are written together: a held Pistol and a Shotgun on the ground give "Swap
    // Pistol" and "With Shotgun".
    swapText->text = fmt::format("Swap {}", toSwap);
    toSwapText->text = fmt::format("With {}", toPickup);
}

void InteractUI::RenderPickupItem(const IHasPrefabName& item) {
    Render(item, *pickupImage, {this, [this](const std::string& name) { SetInteractTextPickup(name); }});
}

void InteractUI::RenderSwapImage(const IHasPrefabName& item, Callback<> onDone) {
    // The held item's name is just stored here. It reaches the screen with the second item's name,
    // in RenderToSwapImage.
    Render(item, *swapImage, {this, [this](const std::string& name) { heldName = name; }}, std::move(onDone));
}

void InteractUI::RenderToSwapImage(const IHasPrefabName& item) {
    Render(item, *toSwapImage, {this, [this](const std::string& name) { SetInteractTextSwap(heldName, name); }});
}

void InteractUI::Render(const IHasPrefabName& item, RawImage& image, Callback<const std::string&> onNamed,
                        Callback<> onDone) {
    // Runs on the model made for the picture, which is also where the item's name comes from. A
    // gun gets its data before it is asked for its name, so that whatever the data changes is in
    // place by then. Other items are pictured as they are.
    const auto dress = [item, onNamed = std::move(onNamed)](Object& model) {
        if (const auto* gunData = item.As<GunData>())
            model.Get<Gun>()->SetGunData(*gunData);
        onNamed(model.Get<Item>()->GetName());
    };
    RenderItemUITexture::RenderItem(item.GetPrefabName(), *itemCamera,
                                    RenderTexture::Temporary(textureSize, textureSamples), image, {this, dress},
                                    std::move(onDone));
}

void InteractUI::ShowInteractLootUI(std::string_view lootName) {
    Show(*lootUI, *lootText, lootName);
}

void InteractUI::HideInteractLootUI() {
    Hide(*lootUI, *lootText);
}

void InteractUI::ShowInteractTableUI(std::string_view tableInteractText) {
    Show(*craftUI, *tableText, tableInteractText);
}

void InteractUI::HideInteractTableUI() {
    Hide(*craftUI, *tableText);
}

void InteractUI::ShowInteractExitUI(const Exit& exit) {
    // An exit that ends the raid reads "Exit" and its name; one that leads on to another place
    // reads "Journey" and its name.
    const bool endsRaid = exit.GetExitSceneEnum() == Scenes::ExitScene::Exited;
    Show(*exitUI, *exitText, (endsRaid ? "Exit " : "Journey ") + exit.GetName());
}

void InteractUI::HideInteractExitUI() {
    Hide(*exitUI, *exitText);
}

} // namespace ironhold
