/*
 * Reads the sound events file once and registers a maker in the catalogue for each entry. The JSON
 * names sounds, each of which stands for one or more clip variants; a maker turns its entry into
 * an event that holds pointers to those clips. The interface's entry becomes a single `UIAudio`
 * with one clip for each named sound.
 */
#include "core/audio/AudioAssets.h"

#include "core/audio/UIAudio.h"
#include "engine/base/Content.h"
#include "engine/scene/Catalogue.h"

namespace ironhold {
namespace {

/// A sound named in the file.
struct SoundName {
    std::span<const AudioClip> variants;

    void ReadJson(const JsonReader& json) {
        variants = AudioClips::VariantsOf(json.As<std::string>());
        // A misspelt name fails while the file is read, rather than leaving an event silent later.
        if (variants.empty())
            json.Fail("names no sound");
    }
    const AudioClip* First() const { return variants.empty() ? nullptr : &variants.front(); }
};

struct EventEntry {
    std::vector<SoundName> clips;
    RangedFloat volume;
    RangedFloat pitch;
    FIELDS(clips, volume, pitch)

    template <class T>
    std::shared_ptr<T> Make() const {
        auto event = std::make_shared<T>();
        // The variants of all sounds go into one flat list, from which `AudioEvent::Play` draws. A
        // sound with three variants beside a sound with one makes four clips, so the first is
        // picked about three times in four.
        for (const SoundName& sound : clips)
            for (const AudioClip& clip : sound.variants)
                event->clips.push_back(&clip);
        event->volume = volume;
        event->pitch = pitch;
        return event;
    }
};

struct InterfaceEntry : EventEntry {
    SoundName navButtonClicked, actionButtonClicked, menuOpened, menuClosed, itemCrafted, itemSelected, itemScrapped,
        itemStashed, resourcesSpent, resourcesAdded;
    // `clips` is left out, so the list that `Make` fills stays empty for the interface, and the
    // random `Play` does nothing on a `UIAudio`.
    FIELDS(volume, pitch, navButtonClicked, actionButtonClicked, menuOpened, menuClosed, itemCrafted, itemSelected,
           itemScrapped, itemStashed, resourcesSpent, resourcesAdded)

    std::shared_ptr<UIAudio> MakeUIAudio() const {
        auto audio = Make<UIAudio>();
        // Takes the first variant only, so an interface sound varies in volume and pitch but not
        // in its clip. A sound that was not read gives null, which `PlayGlobally` passes over.
        audio->navButtonClicked = navButtonClicked.First();
        audio->actionButtonClicked = actionButtonClicked.First();
        audio->menuOpened = menuOpened.First();
        audio->menuClosed = menuClosed.First();
        audio->itemCrafted = itemCrafted.First();
        audio->itemSelected = itemSelected.First();
        audio->itemScrapped = itemScrapped.First();
        audio->itemStashed = itemStashed.First();
        audio->resourcesSpent = resourcesSpent.First();
        audio->resourcesAdded = resourcesAdded.First();
        return audio;
    }
};

struct EventFile {
    std::map<std::string, EventEntry> events;
    std::map<std::string, EventEntry> ambient;
    InterfaceEntry ui;
    FIELDS(events, ambient, ui)
};

template <class T>
void AddAll(Catalogue& catalogue, const std::map<std::string, EventEntry>& entries) {
    // The maker keeps a pointer to the entry, not a copy, so the map must outlive the catalogue's
    // use of it.
    for (const auto& [key, entry] : entries)
        catalogue.AddAsset<T>(key, std::bind_front(&EventEntry::Make<T>, &entry));
}

} // namespace

void RegisterAudioAssets(Catalogue& catalogue) {
    // Static because the makers registered below point into it and run after this function may
    // have returned.
    static const auto file = Content::Read<EventFile>("sounds/events.json");
    AddAll<AudioEvent>(catalogue, file.events);
    AddAll<AmbientAudioEvent>(catalogue, file.ambient);
    catalogue.AddAsset<UIAudio>(std::string{UIAudio::assetKey}, [] { return file.ui.MakeUIAudio(); });
}

} // namespace ironhold
