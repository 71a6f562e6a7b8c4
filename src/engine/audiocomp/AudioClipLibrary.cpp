/*
 * Turns a clip name into a shared AudioClip by probing a fixed order of files, and keeps the
 * result in a map so that later requests get the same object without touching the disk. Load does
 * the probing and throws when nothing matches, TryLoad turns the exception into a log entry and
 * null, and Add places a ready clip in the same map. Fetching is for polling before Load: it
 * starts a download and tells the caller to wait. The maps and sets have no lock, so calls on one
 * library must not overlap between threads.
 */
#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <stdexcept>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Log.h"

namespace tf {

AudioClipLibrary::AudioClipLibrary()
    : soundsFolder_(std::string(Paths::AssetDir()) + "/sounds"),
      musicFolder_(std::string(Paths::BakedDir()) + "/music"),
      bakedSoundsFolder_(std::string(Paths::BakedDir()) + "/sounds") {}

// Built on the first call, so the default folders are taken from Paths at that moment.
AudioClipLibrary& AudioClipLibrary::Default() {
    static AudioClipLibrary library;
    return library;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(const std::string& name) {
    // The cache answers before any folder or mode is looked at. Changing a folder or SetTimingOnly
    // therefore has no effect on a name already loaded until Clear is called.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (name.empty()) throw std::runtime_error("sound clip: empty name");
    namespace fs = std::filesystem;
    // A name may contain slashes: "music/battle" gives <sounds>/music/battle.wav here, a subfolder
    // of the sounds and not the music folder.
    const std::string wav = soundsFolder_ + "/" + name + ".wav";
    const std::string soundOgg = soundsFolder_ + "/" + name + ".ogg";
    const std::string recipe = soundsFolder_ + "/recipes/" + name + ".json";
    const std::string music = musicFolder_ + "/" + name + ".wav";
    const std::string ogg = musicFolder_ + "/" + name + ".ogg";
    const std::string bakedWav = bakedSoundsFolder_ + "/" + name + ".wav";
    const std::string bakedOgg = bakedSoundsFolder_ + "/" + name + ".ogg";
    // A long sound is baked as Ogg Vorbis, a short one as a float WAV (tools/soundbake); a current bake of
    // either form serves.
    const bool bakedAsOgg = fs::is_regular_file(recipe) && IsBakeCurrent(recipe, bakedOgg);
    // If both bakes are current the Ogg wins. The WAV path chosen otherwise is only a candidate,
    // which is why the branches using it call IsBakeCurrent themselves.
    const std::string baked = bakedAsOgg ? bakedOgg : bakedWav;
    std::shared_ptr<const AudioClip> clip;
    // The timing-only branches come first and keep the same precedence as the full ones below. A
    // recipe without a current bake has no header to read, so it falls through and is rendered in
    // full; the two tests for a missing recipe stop music of the same name from taking its place.
    if (timingOnly_ && fs::is_regular_file(wav)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromWavHeader(wav));
    } else if (timingOnly_ && bakedAsOgg) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromOggHeader(baked));
    } else if (timingOnly_ && fs::is_regular_file(soundOgg)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromOggHeader(soundOgg));
    } else if (timingOnly_ && fs::is_regular_file(recipe) && IsBakeCurrent(recipe, baked)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromWavHeader(baked));
    } else if (timingOnly_ && !fs::is_regular_file(recipe) && fs::is_regular_file(ogg)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromOggHeader(ogg));
    } else if (timingOnly_ && !fs::is_regular_file(recipe) && fs::is_regular_file(music)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromWavHeader(music));
    } else if (fs::is_regular_file(wav)) {
        clip = std::make_shared<const AudioClip>(AudioClip::FromWav(wav));
    } else if (bakedAsOgg) {
        // Decoded once, here, to 16-bit: half the memory of float, and it starts like any loaded sound.
        clip = std::make_shared<const AudioClip>(
            AudioClip::FromOgg(baked, AudioClip::kDefaultSampleRate, SampleStorage::Pcm16));
    } else if (fs::is_regular_file(soundOgg)) {
        // Short sounds are held as float, like a WAV's.
        clip = std::make_shared<const AudioClip>(
            AudioClip::FromOgg(soundOgg, AudioClip::kDefaultSampleRate, SampleStorage::Float32));
    } else if (fs::is_regular_file(recipe) && IsBakeCurrent(recipe, baked)) {
        // The build renders every recipe once (tools/soundbake); a bake older than its recipe is not used.
        AudioClip read = AudioClip::FromWav(baked);
        // Rebuilt under the library name, because an AudioClipRef made from a clip takes its name
        // from the clip.
        clip = std::make_shared<const AudioClip>(
            AudioClip(name, read.Channels(), read.SampleRate(), std::vector<float>(read.Samples())));
    } else if (fs::is_regular_file(recipe)) {
        // The rendering stays in memory and is not written back as a bake, so a missing or stale
        // bake costs this work again in the next run.
        SynthRecipe r = SynthRecipe::FromFile(recipe);
        AudioClip rendered = Synth::Render(r);
        clip = std::make_shared<const AudioClip>(AudioClip(name, rendered.Channels(), rendered.SampleRate(),
                                                           std::vector<float>(rendered.Samples())));
    } else if (fs::is_regular_file(ogg)) {
        // The build bakes music as Ogg Vorbis: kept encoded (a tenth of 16-bit PCM) and decoded while it
        // plays.
        clip = std::make_shared<const AudioClip>(AudioClip::FromOggStreamed(ogg));
    } else if (fs::is_regular_file(music)) {
        // Music is long: held as the bake's 16-bit samples, half the memory of float and the same sound.
        clip = std::make_shared<const AudioClip>(
            AudioClip::FromWav(music, AudioClip::kDefaultSampleRate, SampleStorage::Pcm16));
    } else {
        // The baked sound paths are not listed because they count only beside a recipe.
        throw std::runtime_error("sound clip \"" + name + "\": none of " + wav + ", " + soundOgg + ", " +
                                 recipe + ", " + ogg + ", " + music + " exists");
    }
    // Reached only after success: a throw leaves the map unchanged, so a later call probes the
    // files again.
    clips_[name] = clip;
    return clip;
}

// Equal times count as current: a bake and a recipe both stamped 12:00:05 match, while a recipe
// saved at 12:00:06 makes that bake stale.
bool AudioClipLibrary::IsBakeCurrent(const std::string& recipe, const std::string& baked) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(baked, error)) return false;
    const auto bakedTime = fs::last_write_time(baked, error);
    if (error) return false;
    const auto recipeTime = fs::last_write_time(recipe, error);
    // On failure last_write_time gives the smallest possible time, which any bake would pass, so
    // the error has to be tested too.
    return !error && bakedTime >= recipeTime;
}

bool AudioClipLibrary::Fetching(const std::string& name) {
    if (!fetcher_ || name.empty() || clips_.count(name) || fetchFailed_.count(name)) return false;
    namespace fs = std::filesystem;
    // With an error code, a probe that fails counts as no file instead of throwing.
    std::error_code ec;
    for (const std::string& file :
         {musicFolder_ + "/" + name + ".ogg", soundsFolder_ + "/" + name + ".wav",
          soundsFolder_ + "/recipes/" + name + ".json", musicFolder_ + "/" + name + ".wav"})
        if (fs::is_regular_file(file, ec)) return false;
    // insert reports true for a new name only, so polling every frame starts one fetch. If the
    // fetcher calls FetchFailed at once, this call still returns true and the next one returns
    // false.
    if (fetchStarted_.insert(name).second) fetcher_(name + ".ogg", musicFolder_ + "/" + name + ".ogg");
    return true;
}

// Failures are not remembered, so each call for a bad name probes and logs again.
std::shared_ptr<const AudioClip> AudioClipLibrary::TryLoad(const std::string& name) {
    try {
        return Load(name);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    // std::move is only a cast, so Name() is read before the assignment empties the pointer.
    // Holders of a replaced clip keep theirs.
    clips_[clip->Name()] = std::move(clip);
}

} // namespace tf
