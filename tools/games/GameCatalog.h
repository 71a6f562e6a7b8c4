#pragma once
// The game service's catalogue of one game: its achievements (identifier, title, description, hidden flag)
// and its leaderboards, read from the game's achievements file (data/persistence/achievements.json). The
// service accepts reports only for identifiers it knows.
#include <string>
#include <vector>

#include "engine/core/DataError.h"

namespace tf::games {

struct CatalogAchievement {
    std::string id;
    std::string title;
    std::string description;
    bool hidden = false;
};

struct CatalogLeaderboard {
    std::string id;
    std::string title;
    bool ascending = false; // true: the smallest score ranks first (a fastest time)
    std::string unit;       // shown after each score ("秒")
};

class GameCatalog {
public:
    // Reads `path`; a missing file, bad JSON or a bad field is a DataError naming the file and the field.
    static GameCatalog Load(const std::string& path);
    // Same from text (`file` names it in errors).
    static GameCatalog Parse(const std::string& text, const std::string& file);

    const std::vector<CatalogAchievement>& Achievements() const { return achievements_; }
    const std::vector<CatalogLeaderboard>& Leaderboards() const { return leaderboards_; }
    const CatalogAchievement* FindAchievement(const std::string& id) const;
    const CatalogLeaderboard* FindLeaderboard(const std::string& id) const;

private:
    std::vector<CatalogAchievement> achievements_;
    std::vector<CatalogLeaderboard> leaderboards_;
};

} // namespace tf::games
