/*
 * Gives each object a fresh id and handle core, and nulls the core on destruction.
 */
#include "engine/core/Object.h"

namespace tf {
namespace {
unsigned long long g_nextId = 1;
}

Object::Object() : core_(std::make_shared<ObjectCore>()), id_(g_nextId++) {
    core_->object = this;
}
Object::Object(const Object&) : Object() {}
Object::~Object() {
    core_->object = nullptr;
}

} // namespace tf
