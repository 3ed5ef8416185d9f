/*
 * Loads named poses and clips from JSON. `ReadPose` flattens names, lists, mirrored poses and
 * offsets into a map from channel to value, and calls itself for nested ones. `ReadKeys` makes
 * such a pose for each key, and `ReadClip` spreads those over one track per channel or starts from
 * a copy of an earlier clip. Poses and clips are appended once they are complete, so each can
 * refer just to those before it, and no cycle can arise.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/Names.h"

namespace ironhold {
namespace {

struct FileRecord {
    ReadLater poses;
    ReadLater clips;
    FIELDS(poses, clips)
};

struct ClipRecord {
    float seconds;
    bool loop;
    bool additive;
    std::optional<Gait> gait;
    bool symmetric = false;
    ReadLater like;
    ReadLater add;
    ReadLater keys;
    FIELDS(seconds, loop, additive, gait, symmetric, like, add, keys)
};

// The reference lasts until the next call that adds a track, which may move them all.
Track& TrackOf(Clip& clip, int channel) {
    const auto found = std::ranges::find(clip.tracks, channel, &Track::channel);
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Track{channel});
}

} // namespace

void ClipSet::ReadJson(const JsonReader& json) {
    json.As<FileRecord>();
    // Poses come first, since the clips of the same file may name them.
    if (json.Has("poses"))
        for (const std::string_view name : json["poses"].Keys())
            poses.push_back({std::string{name}, ReadPose(json["poses"][name])});
    if (json.Has("clips"))
        for (const std::string_view name : json["clips"].Keys())
            ReadClip(name, json["clips"][name]);
}

ClipSet::PartialPose ClipSet::ReadPose(const JsonReader& json) const {
    if (json.IsString()) {
        const int index = Resolve(poses, json.As<std::string>(), json);
        // An unknown name has already failed `json`, so an empty pose merely lets reading go on.
        return index < 0 ? PartialPose{} : poses[index].values;
    }

    PartialPose pose;
    const auto overlay = [&pose](const PartialPose& other) {
        for (const auto& [channel, value] : other)
            pose[channel] = value;
    };
    if (json.IsArray()) {
        for (std::size_t i = 0; i < json.Size(); ++i)
            overlay(ReadPose(json[i]));
        return pose;
    }
    // The entries act in the order of `Keys()`: "add" offsets what is there so far, and a channel
    // named after it overwrites the sum. "at" and "ease" belong to `ReadKeys`, so they are not
    // looked up as channels.
    for (const std::string_view key : json.Keys()) {
        if (key == "pose")
            overlay(ReadPose(json[key]));
        else if (key == "mirror")
            overlay(Mirrored(ReadPose(json[key])));
        else if (key == "add")
            AddTo(pose, ReadPose(json[key]));
        else if (key != "at" && key != "ease")
            if (const int channel = Resolve(skeleton.channels, key, json[key]); channel >= 0)
                json[key].Read(pose[channel]);
    }
    return pose;
}

ClipSet::PartialPose ClipSet::Mirrored(const PartialPose& pose) const {
    PartialPose mirrored;
    for (const auto& [index, value] : pose) {
        const Skeleton::Channel& channel = skeleton.channels[index];
        // Mirroring flips x for a move, so (1, 2, 3) becomes (-1, 2, 3). A turn keeps its x and
        // flips the others, so (10, 20, 30) becomes (10, -20, -30). A channel in the middle of the
        // body is its own twin.
        mirrored[channel.twin] = value * (channel.isTurn ? Vec3{1, -1, -1} : Vec3{-1, 1, 1});
    }
    return mirrored;
}

void ClipSet::AddTo(PartialPose& pose, const PartialPose& offsets) const {
    // A channel that the pose lacks starts from its rest value, so an offset is never taken for a
    // whole value.
    for (const auto& [channel, offset] : offsets)
        pose.try_emplace(channel, skeleton.restPose[channel]).first->second += offset;
}

std::vector<ClipSet::KeyPose> ClipSet::ReadKeys(const JsonReader& json, float end) const {
    std::vector<KeyPose> keys;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const auto at = json[i]["at"].As<float>();
        // Times must grow strictly, because `Track` divides by the gap between keys. `end` itself
        // is excluded.
        if (at < 0 || at >= end || (i > 0 && at <= keys.back().at))
            json[i]["at"].Fail("must be later than the key before, and inside the clip");
        keys.push_back({at, json[i]["ease"].As<std::optional<Ease>>(), ReadPose(json[i])});
    }
    return keys;
}

void ClipSet::ReadClip(std::string_view name, const JsonReader& json) {
    const int model = json.Has("like") ? Resolve(clips, json["like"].As<std::string>(), json["like"]) : -1;
    // The copy brings the model's tracks along, already smoothed.
    Clip clip = model < 0 ? Clip{} : clips[model];
    // The model's settings are the defaults, which the JSON then overrides.
    ClipRecord record{clip.seconds, clip.loop, clip.additive, clip.gait};
    json.Read(record);
    if (record.seconds <= 0)
        json["seconds"].Fail("must be positive");
    // Equal answers mean both or neither, and exactly one is wanted.
    if (json.Has("like") == json.Has("keys"))
        json.Fail("needs either \"keys\" or \"like\"");
    clip = {std::string{name}, record.seconds, record.loop, record.additive, record.gait, std::move(clip.tracks)};

    if (json.Has("keys")) {
        // A loop's end is its beginning, and a symmetric one's second half mirrors its first.
        constexpr float half = 0.5f;
        // `ReadKeys` excludes its end, so a clip that plays once gets the next float above 1,
        // which lets a key sit at exactly 1.
        const float end = record.symmetric ? half : clip.loop ? 1.0f : std::nextafter(1.0f, 2.0f);
        std::vector<KeyPose> keys = ReadKeys(json["keys"], end);
        // `count` is fixed first because the list grows in the loop. A key at 0.1 gains a mirrored
        // one at 0.6, and the order of time holds because the first half ends before 0.5.
        for (std::size_t i = 0, count = keys.size(); record.symmetric && i < count; ++i)
            keys.push_back({keys[i].at + half, keys[i].ease, Mirrored(keys[i].values)});
        for (const KeyPose& key : keys)
            for (const auto& [channel, value] : key.values)
                TrackOf(clip, channel).keys.push_back({key.at, value, key.ease});
        for (Track& track : clip.tracks)
            track.Smooth(clip.loop);
    }
    if (json.Has("add")) {
        // Every key of a channel moves by the same amount, so the rates between keys, and with
        // them the slopes, stay right without another `Smooth`.
        for (const auto& [channel, offset] : ReadPose(json["add"])) {
            std::vector<Track::Key>& keys = TrackOf(clip, channel).keys;
            // A channel without a track gets a single key, which `Sample` holds for the whole
            // cycle. It starts from 0 in an additive clip, whose values are offsets already.
            if (keys.empty())
                keys.push_back({0, clip.additive ? Vec3{0} : skeleton.restPose[channel]});
            for (Track::Key& key : keys)
                key.value += offset;
        }
    }
    // Growing the list may move the clips, so pointers to them hold only once the last file is
    // read.
    clips.push_back(std::move(clip));
}

} // namespace ironhold
