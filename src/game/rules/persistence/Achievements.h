#pragma once
// Achievements: the game's 29 achievement records, in menu order. Titles, descriptions, icons and hidden flags
// are content, read from the achievements file (data/persistence/achievements.json, the same file the game
// service reads as its catalogue); each record's identifier at the game service comes from AchievementID.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tf::game {

class Achievements : public Component {
    TF_COMPONENT(Achievements, Component)
public:
    struct Achievement {
        std::string achievementName; // title
        std::string description;
        std::string icon; // "atlas/frame"
        bool isHidden = false;
        std::string achievementID;

        const std::string& AchievementID() const { return achievementID; }
        void SetInternalIDs(const std::string& newID) { achievementID = newID; }
        void VisitFields(FieldVisitor& v);
    };

    // The content file, below the data folder.
    std::string catalog = "persistence/achievements.json";
    Achievement EasyModeVictory, NormalModeVictory, HardModeVictory, InsaneModeVictory, NotEvenClose,
        AgeOfPerfection, HandsTiedBehind, WhatsAGod, GonnaLeaveAMark, VentureCapitalist, Statisfied, MaxedOut,
        CanSeeMyHouse, GottaSpendXP, DamnThatsBig, WhatPlane, CleanSlate, ViolentDelights, TheyreNotReal,
        BromTheBasher, GeneralGerard, Hinnabal, Ramnificent, GongasKang, Hades, LeonTheLord, Raspin, Stalisov,
        Volt;
    std::vector<Achievement> AllAchievements;

    void VisitFields(FieldVisitor& v) override;
    // Reads the content, writes every record's identifier, then fills AllAchievements.
    void Awake() override;

    const std::vector<Achievement>& AllOurAchievements() { return GetAllAchievements(); }
    const std::vector<Achievement>& GetAllAchievements();

    // The records in menu order (field name, member): the one list every walk uses.
    std::vector<std::pair<const char*, Achievement*>> Records();
    // Fills the records' texts, icons and hidden flags from an achievements file (a DataError names the file and
    // the field when it is unusable; every one of the 29 fields must be there once, with its identifier).
    void LoadContent(const std::string& path);
    // Where data files are read from (the game's data folder unless a test or tool sets another).
    static void SetDataFolder(const std::string& folder);
    static const std::string& DataFolder();

private:
    void AssignIDs();
    void FillList();
};

} // namespace tf::game
