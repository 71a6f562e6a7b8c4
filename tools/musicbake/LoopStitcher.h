#pragma once
// Makes a rendered loop seamless. The render runs past the loop end by a tail (notes still ringing, reverb);
// in endless playback that sound continues over the restarted loop, so the tail is mixed into the loop's
// start. Mixing (not a crossfade between two versions) is what continuous playback would produce: the start
// was rendered from silence and lacks exactly what the tail holds. The tail's last part fades out so that a
// sound still ringing at its very end does not stop with a click.
#include <cstddef>
#include <vector>

namespace tf {

class LoopStitcher {
public:
    // `audio` holds loopFrames + tail frames of `channels` interleaved samples. Afterwards it holds
    // loopFrames frames. `fadeFrames` (at most the tail) is the length of the raised-cosine fade at the
    // tail's end. Throws std::invalid_argument if the tail is longer than the loop or the sizes do not fit.
    static void Fold(std::vector<float>& audio, int channels, size_t loopFrames, size_t fadeFrames);
};

} // namespace tf
