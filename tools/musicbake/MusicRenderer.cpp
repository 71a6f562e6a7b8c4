#include "musicbake/MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tf {

struct MusicRenderer::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int fontId = -1;
    std::string soundfont;
};

namespace {

// MIDI controller numbers.
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverbSend = 91;
constexpr int kDrumChannel = 10; // General MIDI percussion, 1-based

struct Event {
    long long frame;
    int kind; // 0 note off, 1 setup, 2 note on: offs first so a repeated pitch restarts cleanly
    int track;
    int channel; // 0-based
    int a, b;    // note/velocity or controller/value; setup uses a = -1 for a program change
};

} // namespace

MusicRenderer::MusicRenderer(const std::string& soundfontPath, int sampleRate)
    : impl_(new Impl), sampleRate_(sampleRate) {
    // FluidSynth's info and debug chatter would fill the build log.
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    impl_->soundfont = soundfontPath;
    impl_->settings = new_fluid_settings();
    fluid_settings_setnum(impl_->settings, "synth.sample-rate", double(sampleRate));
    fluid_settings_setint(impl_->settings, "synth.cpu-cores", 1); // one thread: a fixed mixing order
    fluid_settings_setint(impl_->settings, "synth.reverb.active", 1);
    fluid_settings_setint(impl_->settings, "synth.chorus.active", 1);
    try {
        StartSynth(); // fail here, naming the soundfont, rather than in the middle of a bake
    } catch (...) {
        if (impl_->synth) delete_fluid_synth(impl_->synth);
        delete_fluid_settings(impl_->settings);
        delete impl_;
        throw;
    }
}

MusicRenderer::~MusicRenderer() {
    if (impl_->synth) delete_fluid_synth(impl_->synth);
    delete_fluid_settings(impl_->settings);
    delete impl_;
}

void MusicRenderer::StartSynth() {
    // A new synth per render: reverb and chorus delay lines survive a reset, and a bake must not depend on
    // what was rendered before it.
    if (impl_->synth) delete_fluid_synth(impl_->synth);
    impl_->synth = new_fluid_synth(impl_->settings);
    if (!impl_->synth) throw std::runtime_error("FluidSynth could not start a synthesizer");
    impl_->fontId = fluid_synth_sfload(impl_->synth, impl_->soundfont.c_str(), 1);
    if (impl_->fontId == FLUID_FAILED)
        throw std::runtime_error(impl_->soundfont + ": FluidSynth cannot load this soundfont");
}

long long MusicRenderer::FrameOf(const Score& score, double beat) const {
    return std::llround(beat * score.SecondsPerBeat() * sampleRate_);
}

long long MusicRenderer::TailFrames(const Score& score) const {
    return std::llround(score.tailSeconds * sampleRate_);
}

std::vector<float> MusicRenderer::Render(const Score& score) {
    StartSynth();
    fluid_synth_t* synth = impl_->synth;

    std::vector<Event> events;
    for (size_t t = 0; t < score.tracks.size(); ++t) {
        const ScoreTrack& track = score.tracks[t];
        const int ch = track.channel - 1;
        const int ti = int(t);
        events.push_back({0, 1, ti, ch, -1, track.program - 1});
        events.push_back({0, 1, ti, ch, kVolume, track.volume});
        events.push_back({0, 1, ti, ch, kPan, track.pan});
        events.push_back({0, 1, ti, ch, kReverbSend, track.reverb});
        for (const ScoreNote& note : track.notes) {
            events.push_back({FrameOf(score, note.beat), 2, ti, ch, note.pitch, note.velocity});
            // Drums get their off too; the kit ignores it for one-shot sounds.
            events.push_back({FrameOf(score, note.beat + note.length), 0, ti, ch, note.pitch, 0});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.frame != y.frame) return x.frame < y.frame;
        if (x.kind != y.kind) return x.kind < y.kind;
        return x.track < y.track;
    });

    const long long total = LoopFrames(score) + TailFrames(score);
    std::vector<float> out(size_t(total) * 2, 0.0f);
    long long cursor = 0;
    auto renderTo = [&](long long frame) {
        frame = std::min(frame, total);
        while (cursor < frame) {
            // FluidSynth renders in blocks; feed it modest chunks.
            const int n = int(std::min<long long>(frame - cursor, 4096));
            float* base = out.data() + cursor * 2;
            fluid_synth_write_float(synth, n, base, 0, 2, base, 1, 2);
            cursor += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        if (e.kind == 0) {
            fluid_synth_noteoff(synth, e.channel, e.a);
        } else if (e.kind == 2) {
            fluid_synth_noteon(synth, e.channel, e.a, e.b);
        } else if (e.a < 0) {
            if (e.channel == kDrumChannel - 1)
                fluid_synth_program_select(synth, e.channel, impl_->fontId, 128, e.b);
            else
                fluid_synth_program_change(synth, e.channel, e.b);
        } else {
            fluid_synth_cc(synth, e.channel, e.a, e.b);
        }
    }
    renderTo(total);
    fluid_synth_all_notes_off(synth, -1);

    const float gain = float(score.gain);
    for (float& s : out)
        s *= gain;
    return out;
}

} // namespace tf
