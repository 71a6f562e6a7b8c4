#pragma once
// Sound clips by name, loaded on first use and shared. A name is looked up, in this order, as
//   <sounds>/<name>.wav              a recorded sound
//   <sounds>/recipes/<name>.json     a synth recipe: read from <baked>/sounds/<name>.wav, or <name>.ogg for
//                                    a long sound (decoded to 16-bit when loaded), which the build renders
//                                    (tools/soundbake), unless that is missing or older than the recipe;
//                                    then rendered here, once (SynthRecipe)
//   <music>/<name>.ogg               rendered music, as the build bakes it ("demo" = <baked>/music/demo.ogg),
//                                    kept encoded and streamed while it plays (SampleStorage::Stream)
//   <music>/<name>.wav               rendered music as an older bake left it
// where <sounds> is assets/sounds and <music> is the baked music folder unless set otherwise. A name that
// matches nothing, or a file that cannot be read, throws std::runtime_error naming the name and the files
// tried or the file and what is wrong with it.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace tf {

class AudioClipLibrary {
public:
    AudioClipLibrary();
    static AudioClipLibrary& Default();

    void SetSoundsFolder(std::string folder) { soundsFolder_ = std::move(folder); }
    void SetMusicFolder(std::string folder) { musicFolder_ = std::move(folder); }
    void SetBakedSoundsFolder(std::string folder) { bakedSoundsFolder_ = std::move(folder); }
    const std::string& SoundsFolder() const { return soundsFolder_; }
    const std::string& MusicFolder() const { return musicFolder_; }

    // The clip of that name (cached). Throws std::runtime_error (see above).
    std::shared_ptr<const AudioClip> Load(const std::string& name);
    // The clip, or null when it cannot be loaded (the reason goes to the log as an error).
    std::shared_ptr<const AudioClip> TryLoad(const std::string& name);
    // Registers a clip under its name (tests, generated sounds); replaces a cached one.
    void Add(std::shared_ptr<const AudioClip> clip);
    bool IsLoaded(const std::string& name) const { return clips_.count(name) != 0; }
    void Clear() { clips_.clear(); }
    // Timing only (a program whose audio device plays nothing, such as timefront-sim): files are read for
    // their length (AudioClip::FromWavHeader, FromOggHeader for the music) and the clips hold no samples, so
    // nothing is decoded. Clips loaded before stay.
    void SetTimingOnly(bool timingOnly) { timingOnly_ = timingOnly; }
    bool TimingOnly() const { return timingOnly_; }

private:
    // A bake is used only when it exists and is not older than its recipe.
    static bool IsBakeCurrent(const std::string& recipe, const std::string& baked);

    std::string soundsFolder_;
    std::string musicFolder_;
    std::string bakedSoundsFolder_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    bool timingOnly_ = false;
};

} // namespace tf
