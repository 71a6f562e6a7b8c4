/*
 * Maps the chosen opponent to the template object that carries its controller. VisitFields fills
 * one slot per opponent, Validate checks that every slot is usable, and ForOpponent picks one. A
 * new opponent needs an entry in all three places, or it would go unloaded, unchecked or be
 * replaced by the default.
 */
#include "game/rules/ai/Opponents.h"

#include "engine/core/DataError.h"
#include "game/rules/ai/BaseAISpawner.h"

namespace tf::game {

void Opponents::VisitFields(FieldVisitor& v) {
    v("DefaultAI", DefaultAI);
    v("bromAI", bromAI);
    v("generalGerardAI", generalGerardAI);
    v("hannibalAI", hannibalAI);
    v("ramnificentAI", ramnificentAI);
    v("gongasAI", gongasAI);
    v("hadesAI", hadesAI);
    v("leonAI", leonAI);
    v("rasputinAI", rasputinAI);
    v("stalinAI", stalinAI);
    v("voltAI", voltAI);
}

// Slot names do not always match the enum names, so the pairing is spelled out: LeonTheLord, for
// example, gives leonAI. The result is the slot's own content, so an empty slot gives null and not
// DefaultAI; Validate rules that out for loaded data.
GameObject* Opponents::ForOpponent(GlobalVariables::AIOpponent opponent) const {
    using O = GlobalVariables::AIOpponent;
    switch (opponent) {
    case O::BromTheBasher:
        return bromAI.Get();
    case O::GeneralGerard:
        return generalGerardAI.Get();
    case O::Hannibal:
        return hannibalAI.Get();
    case O::Ramnificant:
        return ramnificentAI.Get();
    case O::GongasKang:
        return gongasAI.Get();
    case O::LeonTheLord:
        return leonAI.Get();
    case O::Rasputin:
        return rasputinAI.Get();
    case O::StalisovTheSupreme:
        return stalinAI.Get();
    case O::Voltornator:
        return voltAI.Get();
    case O::Hades:
        return hadesAI.Get();
    // Any value without a case of its own gets the standard controller's template.
    default:
        return DefaultAI.Get();
    }
}

void Opponents::Validate(const std::string& file, const std::string& path) const {
    // Pairs each slot with its data key, so that an error can name the exact field. The keys must
    // stay the same as those in VisitFields.
    const std::pair<const char*, const Ref<GameObject>*> slots[] = {{"DefaultAI", &DefaultAI},
                                                                    {"bromAI", &bromAI},
                                                                    {"generalGerardAI", &generalGerardAI},
                                                                    {"hannibalAI", &hannibalAI},
                                                                    {"ramnificentAI", &ramnificentAI},
                                                                    {"gongasAI", &gongasAI},
                                                                    {"hadesAI", &hadesAI},
                                                                    {"leonAI", &leonAI},
                                                                    {"rasputinAI", &rasputinAI},
                                                                    {"stalinAI", &stalinAI},
                                                                    {"voltAI", &voltAI}};
    for (auto& [name, ref] : slots) {
        const GameObject* t = ref->Get();
        // The empty slot is caught first because the next check calls into the template. The first
        // bad slot throws, so later ones go unreported until it is put right.
        if (!t) throw DataError(file, path + "/" + name, "an opponent template (\"@Name\")", "none");
        // Looks for the base type, so both the default controller and the generals' scripts pass.
        if (!t->GetComponent<BaseAISpawner>())
            throw DataError(file, path + "/" + name, "a template with an opponent controller (BaseAISpawner)",
                            "template \"" + t->name + "\" without one");
    }
}

} // namespace tf::game
