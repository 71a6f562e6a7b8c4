#pragma once
// A clip field of a component: the clip's name in data ("click", "music/battle") and the loaded clip. Reading
// it from data loads the clip through AudioClipLibrary::Default(); a name that cannot be loaded is a
// DataError naming the file and the field. An empty name is no clip.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"

namespace tf {

struct AudioClipRef {
    std::string name;
    std::shared_ptr<const AudioClip> clip;

    AudioClipRef() = default;
    AudioClipRef(std::shared_ptr<const AudioClip> c) : name(c ? c->Name() : ""), clip(std::move(c)) {}
    // Loads `clipName` through the default library (throws std::runtime_error when it cannot).
    static AudioClipRef Named(const std::string& clipName);

    const AudioClip* get() const { return clip.get(); }
    explicit operator bool() const { return clip != nullptr; }
    bool operator==(const AudioClipRef& o) const { return clip == o.clip; }
    double Length() const { return clip ? clip->Length() : 0.0; }
};

template <> struct FieldCodec<AudioClipRef> {
    static void Visit(FieldVisitor& v, const char* n, AudioClipRef& x);
};

} // namespace tf
