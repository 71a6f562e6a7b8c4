#pragma once
// Implemented by components whose named values clips may drive (a HUD element's "flash", "sparkle",
// "go", "open" animations). A component derives from Component and from this interface.
#include <string>

#include "engine/core/Math.h"

namespace tf {

class AnimatableProperties {
public:
    virtual ~AnimatableProperties() = default;
    // Return true when the property exists (and was set); a clip warns once about a name nobody takes.
    virtual bool SetAnimatedFloat(const std::string& name, float value) { return false; }
    virtual bool SetAnimatedColor(const std::string& name, Color value) { return false; }
};

} // namespace tf
