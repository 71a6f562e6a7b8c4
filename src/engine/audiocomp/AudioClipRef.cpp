/*
 * Binds a clip name in data to a loaded clip, turning load failures into errors that name file and
 * field.
 */
#include "engine/audiocomp/AudioClipRef.h"

#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/core/JsonFields.h"

namespace tf {

AudioClipRef AudioClipRef::Named(const std::string& clipName) {
    return AudioClipRef(AudioClipLibrary::Default().Load(clipName));
}

void FieldCodec<AudioClipRef>::Visit(FieldVisitor& v, const char* n, AudioClipRef& x) {
    const std::string before = x.name;
    v.String(n, x.name);
    // Other visitors handle the name only; just a JsonReader triggers loading.
    auto* reader = dynamic_cast<JsonReader*>(&v);
    if (!reader) return;
    if (x.name.empty()) {
        x.clip = nullptr;
        return;
    }
    // An unchanged name keeps its present clip.
    if (x.name == before && x.clip) return;
    try {
        x.clip = AudioClipLibrary::Default().Load(x.name);
    } catch (const std::exception& e) {
        throw DataError(reader->File(), n ? n : "(element)", "a loadable sound clip", e.what());
    }
}

} // namespace tf
