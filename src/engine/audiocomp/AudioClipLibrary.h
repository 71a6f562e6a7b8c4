#pragma once
// Sound clips by name, loaded on first use and shared. A name is looked up, in this order, as
//   <sounds>/<name>.wav              a recorded sound
//   <sounds>/<name>.ogg              a recorded sound, compressed (the web page ships its sounds so)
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
#include <functional>
#include <map>
#include <memory>
#include <set>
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

    // Music that arrives later (the web page fetches a piece when a match first asks for it). The fetcher is
    // told the piece's file name ("age1_2.ogg") and the path to write it to (<music>/age1_2.ogg); it writes
    // the whole file there at once when it has it, or calls FetchFailed(name).
    using Fetcher = std::function<void(const std::string& fileName, const std::string& path)>;
    void SetFetcher(Fetcher fetcher) { fetcher_ = std::move(fetcher); }
    // True while the named piece is on its way: no file of any kind answers the name here yet and a fetcher
    // is set; the first call starts the fetch. False once the piece's file is there (Load reads it), when it
    // is loaded, when something else answers the name, without a fetcher, or after FetchFailed (Load then
    // reports the missing file as usual).
    bool Fetching(const std::string& name);
    void FetchFailed(const std::string& name) { fetchFailed_.insert(name); }

private:
    // A bake is used only when it exists and is not older than its recipe.
    static bool IsBakeCurrent(const std::string& recipe, const std::string& baked);

    std::string soundsFolder_;
    std::string musicFolder_;
    std::string bakedSoundsFolder_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    bool timingOnly_ = false;
    Fetcher fetcher_;
    std::set<std::string> fetchStarted_;
    std::set<std::string> fetchFailed_;
};

} // namespace tf
