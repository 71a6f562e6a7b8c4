#pragma once
// Routines: work that runs over several frames, written as C++20 coroutines.
//
//   Routine Shake(float duration) {
//       float t = 0;
//       while (t < duration) { t += Time::DeltaTime(); co_yield NextFrame{}; }
//   }
//   StartRoutine(Shake(0.5f));
//
// A routine is owned by the component that started it; it runs its first part at once (inside StartRoutine),
// then is stepped once per frame in the routine phase from the next frame on, and dies with its owner or
// when the owner's object is deactivated (it does not come back on reactivation). WaitSeconds counts scaled
// game time, WaitRealtime unscaled time; a nested routine (`co_yield Inner();`) runs its first part at once,
// and the outer one goes on in the frame the inner one ends. An exception inside is logged as an error and
// ends that routine only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace tf {

struct NextFrame {};
struct WaitSeconds {
    float seconds; // game time (scaled; stands still while paused)
};
struct WaitRealtime {
    float seconds; // unscaled time
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { Frame, Scaled, Realtime, Until, Child };
        Wait wait = Wait::Frame;
        float remaining = 0;
        std::function<bool()> until;
        std::unique_ptr<Routine> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always yield_value(NextFrame) {
            wait = Wait::Frame;
            return {};
        }
        std::suspend_always yield_value(WaitSeconds w) {
            wait = Wait::Scaled;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitRealtime w) {
            wait = Wait::Realtime;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitUntil w) {
            wait = Wait::Until;
            until = std::move(w.condition);
            return {};
        }
        // Waits until a nested routine has finished (the nested one is stepped in place).
        std::suspend_always yield_value(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !h_ || h_.done(); }
    // Resumes from the start or the last yield; returns false once finished.
    bool Resume();
    // One frame: waits down by the given times, resumes when the wait is over. False once finished.
    bool Step(float scaledDt, float unscaledDt);

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& r) {
    wait = Wait::Child;
    child = std::make_unique<Routine>(std::move(r));
    // The child runs its first part now, like a routine that was just started.
    if (!child->Resume()) child.reset();
    return {};
}

} // namespace tf
