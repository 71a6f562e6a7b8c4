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

protected:
    // The colour properties every tinted component shares: "alpha" / "color.a", "color.r/g/b" and "color".
    static bool SetColorChannel(Color& color, const std::string& name, float value) {
        if (name == "alpha" || name == "color.a")
            color.a = value;
        else if (name == "color.r")
            color.r = value;
        else if (name == "color.g")
            color.g = value;
        else if (name == "color.b")
            color.b = value;
        else
            return false;
        return true;
    }
    static bool SetWholeColor(Color& color, const std::string& name, Color value) {
        if (name != "color") return false;
        color = value;
        return true;
    }
};

} // namespace tf
