#pragma once
// The speech module's component types, registered under their names for the data files
// (data/speech/speech.json), and the check of the shipped bubble.
#include <string>
#include <vector>

namespace tf {
class GameObject;
}

namespace tf::game {

void RegisterSpeechTypes();
// Throws DataError naming `file` and the field of the first bad SpeechBubble in the templates' trees.
void ValidateSpeechTemplates(const std::vector<GameObject*>& roots, const std::string& file);

} // namespace tf::game
