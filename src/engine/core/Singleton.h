#pragma once
// Base of the program's service components (settings, save manager, sound effects, message display).
// `Instance()` finds the one instance of T in the loaded scenes, or creates it on a new object that survives
// scene loads. Once an instance has been destroyed (normally at shutdown), Instance() answers null with a
// warning and never creates another.
//
//   class SaveManager : public Singleton<SaveManager> { TF_COMPONENT(SaveManager, Singleton<SaveManager>) ...
//   };
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tf {

template <class T> class Singleton : public Component {
public:
    using Super = Component;
    // Not named after T: T's own type info is being built when this is first asked for (it is T's base),
    // and asking T for its name here would re-enter that initialisation.
    static const TypeInfo& StaticType() {
        static const TypeInfo info("Singleton", &Component::StaticType());
        return info;
    }

    static T* Instance() {
        if (applicationIsQuitting) {
            Log::Warning("[Singleton] Instance '" + TypeName() +
                         "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(Lock());
        if (T* existing = instance.Get()) return existing;
        World* world = World::Current();
        if (!world) return nullptr;
        std::vector<T*> found = world->FindObjectsOfType<T>(false);
        instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return instance.Get();
        }
        if (!instance) {
            GameObject* holder = world->CreateObject("(singleton) " + TypeName());
            instance = holder->AddComponent<T>();
            world->DontDestroyOnLoad(holder);
            Log::Info("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" +
                      holder->name + "' was created with DontDestroyOnLoad.");
        } else {
            Log::Info("[Singleton] Using instance already created: " + instance->gameObject().name);
        }
        return instance.Get();
    }

    // The destroy step: from now on Instance() answers null.
    void OnDestroy() override { applicationIsQuitting = true; }

    static bool ApplicationIsQuitting() { return applicationIsQuitting; }
    // Forget the instance and the quitting flag (tests that build several worlds in one process).
    static void ResetForNewWorld() {
        applicationIsQuitting = false;
        instance = nullptr;
    }

private:
    static std::string TypeName() { return T::StaticType().Name(); }
    static std::mutex& Lock() {
        static std::mutex m; // created once per type
        return m;
    }
    static inline Ref<T> instance{};
    static inline bool applicationIsQuitting = false;
};

// Same state and behaviour as Singleton<T>, kept separately per type.
template <class T> class SoundSingleton : public Singleton<T> {};

} // namespace tf
