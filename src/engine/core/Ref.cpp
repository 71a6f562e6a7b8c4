/*
 * Records handles copied while a CloneScope is open; Remap then reinstates the previous scope and
 * redirects handles whose raw target was mapped.
 */
#include "engine/core/Ref.h"

namespace tf {

std::unordered_set<RefBase*>*& RefBase::ActiveScope() {
    static std::unordered_set<RefBase*>* scope = nullptr;
    return scope;
}

void RefBase::Track() {
    if (auto* s = ActiveScope()) s->insert(this);
}

void RefBase::Untrack() {
    // Keeps handles that die during the copy out of Remap's loop.
    if (auto* s = ActiveScope()) s->erase(this);
}

CloneScope::CloneScope() : previous_(RefBase::ActiveScope()) {
    RefBase::ActiveScope() = &refs_;
}

CloneScope::~CloneScope() {
    if (open_) RefBase::ActiveScope() = previous_;
}

void CloneScope::Remap() {
    RefBase::ActiveScope() = previous_;
    open_ = false;
    for (RefBase* r : refs_) {
        auto it = map_.find(r->RawTarget());
        if (it != map_.end()) r->Reset(it->second);
    }
    refs_.clear();
}

} // namespace tf
