#pragma once
// The consent text shown before the first scene. A publisher-supplied value: it lives in
// data/publisher.json ("agreeString") and is read once, on first use.
#include <string>

namespace tf::game {

class ConstantData {
public:
    ConstantData() = delete;
    static const std::string& AgreeString();
    // Where the text is read from (tests point it elsewhere before first use).
    static void SetSourceFile(const std::string& path);
};

} // namespace tf::game
