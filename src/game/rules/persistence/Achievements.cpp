/*
 * Keeps 29 achievement records as named members and publishes copies of them as one list in menu
 * order. Awake loads titles, descriptions, icons and hidden flags from a JSON file below the data
 * folder, then writes the service identifiers and copies the records into the list. Records()
 * pairs each member with its name; the visitor, the list and the loader all walk it, so they agree
 * on names and order. The data folder is shared by the whole process and affects a load only when
 * set before Awake. A failed load is logged and still leaves a full list with identifiers.
 */
#include "game/rules/persistence/Achievements.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/rules/persistence/AchievementID.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Achievements)

namespace {
// Returns a reference, so SetDataFolder can assign through it; Paths::DataDir() is asked once, on
// the first call.
std::string& AchievementsDataFolder() {
    static std::string folder = Paths::DataDir();
    return folder;
}
} // namespace

void Achievements::Achievement::VisitFields(FieldVisitor& v) {
    v("achievementName", achievementName);
    v("description", description);
    v("icon", icon);
    v("isHidden", isHidden);
    v("achievementID", achievementID);
}

void Achievements::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("catalog", catalog);
    // Each record is visited under its member name, the same string an entry's "field" holds in
    // the achievements file.
    for (auto& [name, record] : Records()) v(name, *record);
    v("AllAchievements", AllAchievements);
}

// The pointers lead into this object, so a result must not outlive it or be used on a copy. A new
// record needs an entry here and a line in AssignIDs; without the entry the loader rejects its
// name and the list omits it.
std::vector<std::pair<const char*, Achievements::Achievement*>> Achievements::Records() {
    return {{"EasyModeVictory", &EasyModeVictory},
            {"NormalModeVictory", &NormalModeVictory},
            {"HardModeVictory", &HardModeVictory},
            {"InsaneModeVictory", &InsaneModeVictory},
            {"NotEvenClose", &NotEvenClose},
            {"AgeOfPerfection", &AgeOfPerfection},
            {"HandsTiedBehind", &HandsTiedBehind},
            {"WhatsAGod", &WhatsAGod},
            {"GonnaLeaveAMark", &GonnaLeaveAMark},
            {"VentureCapitalist", &VentureCapitalist},
            {"Statisfied", &Statisfied},
            {"MaxedOut", &MaxedOut},
            {"CanSeeMyHouse", &CanSeeMyHouse},
            {"GottaSpendXP", &GottaSpendXP},
            {"DamnThatsBig", &DamnThatsBig},
            {"WhatPlane", &WhatPlane},
            {"CleanSlate", &CleanSlate},
            {"ViolentDelights", &ViolentDelights},
            {"TheyreNotReal", &TheyreNotReal},
            {"BromTheBasher", &BromTheBasher},
            {"GeneralGerard", &GeneralGerard},
            {"Hinnabal", &Hinnabal},
            {"Ramnificent", &Ramnificent},
            {"GongasKang", &GongasKang},
            {"Hades", &Hades},
            {"LeonTheLord", &LeonTheLord},
            {"Raspin", &Raspin},
            {"Stalisov", &Stalisov},
            {"Volt", &Volt}};
}

void Achievements::SetDataFolder(const std::string& folder) { AchievementsDataFolder() = folder; }

const std::string& Achievements::DataFolder() { return AchievementsDataFolder(); }

// Safe to repeat, since it overwrites the same constants. Member names and identifiers often
// differ: NormalModeVictory carries Aint_nothing_to_it.
void Achievements::AssignIDs() {
    EasyModeVictory.SetInternalIDs(AchievementID::Victory);
    NormalModeVictory.SetInternalIDs(AchievementID::Aint_nothing_to_it);
    HardModeVictory.SetInternalIDs(AchievementID::Hardly_a_challenge);
    InsaneModeVictory.SetInternalIDs(AchievementID::You_call_that_insane_ill_show_you_insane);
    NotEvenClose.SetInternalIDs(AchievementID::Pfft_not_even_close_baby);
    AgeOfPerfection.SetInternalIDs(AchievementID::Age_of_perfection);
    HandsTiedBehind.SetInternalIDs(AchievementID::Hands_tied_behind_my_back);
    WhatsAGod.SetInternalIDs(AchievementID::Whats_a_god_to_a_nonbeliever);
    GonnaLeaveAMark.SetInternalIDs(AchievementID::Thats_gonna_leave_a_mark);
    VentureCapitalist.SetInternalIDs(AchievementID::Venture_capitalist);
    Statisfied.SetInternalIDs(AchievementID::Statisfied);
    MaxedOut.SetInternalIDs(AchievementID::Maxed_out);
    CanSeeMyHouse.SetInternalIDs(AchievementID::I_can_see_my_house_from_here);
    GottaSpendXP.SetInternalIDs(AchievementID::Gotta_spend_the_exp_on_something);
    DamnThatsBig.SetInternalIDs(AchievementID::Damn_thats_big);
    WhatPlane.SetInternalIDs(AchievementID::What_plane);
    CleanSlate.SetInternalIDs(AchievementID::Clean_slate);
    ViolentDelights.SetInternalIDs(AchievementID::These_violent_delights_have_violent_ends);
    TheyreNotReal.SetInternalIDs(AchievementID::Just_dont_forget_theyre_not_real);
    BromTheBasher.SetInternalIDs(AchievementID::Brom_the_basher);
    GeneralGerard.SetInternalIDs(AchievementID::General_gerard);
    Hinnabal.SetInternalIDs(AchievementID::Horrible_hinnabal);
    Ramnificent.SetInternalIDs(AchievementID::Ramnificent);
    GongasKang.SetInternalIDs(AchievementID::Gongas_kang);
    Hades.SetInternalIDs(AchievementID::Hades);
    LeonTheLord.SetInternalIDs(AchievementID::Leon_the_lord);
    Raspin.SetInternalIDs(AchievementID::Raspin_the_rancid);
    Stalisov.SetInternalIDs(AchievementID::Stalisov_the_supreme);
    Volt.SetInternalIDs(AchievementID::Voltornator_the_vicious);
}

// Copies the records, so a later change to a member shows in the list only after another call.
// Clearing first prevents duplicates on a refill and invalidates references to the old elements.
void Achievements::FillList() {
    AllAchievements.clear();
    for (auto& [name, record] : Records()) AllAchievements.push_back(*record);
}

void Achievements::Awake() {
    // An empty catalog name skips the load; the records then keep the texts they already have.
    if (!catalog.empty()) {
        try {
            LoadContent(DataFolder() + "/" + catalog);
        } catch (const DataError& e) {
            // The records keep their identifiers (so progress is still kept); the texts stay as they are.
            Log::Error(e.what());
        }
    }
    // Repeated although LoadContent also does it, because the load may be skipped or may throw
    // before reaching that step.
    AssignIDs();
    FillList();
}

const std::vector<Achievements::Achievement>& Achievements::GetAllAchievements() {
    // A call before Awake still gets all records with their identifiers, though without texts from
    // the file. Awake later refills the same vector.
    if (AllAchievements.empty()) {
        AssignIDs();
        FillList();
    }
    return AllAchievements;
}

// Writes the records entry by entry, so when entry 5 throws, entries 0 to 4 already hold their new
// texts. It does not touch AllAchievements; FillList has to follow, as in Awake.
void Achievements::LoadContent(const std::string& path) {
    using nlohmann::json;
    std::error_code ec;
    // Some platforms let a stream open a directory, so this is checked before opening. With the
    // error code, a failed query gives false instead of throwing and is left to the open check
    // below.
    if (std::filesystem::is_directory(path, ec)) throw DataError(path, "/", "a file", "a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "/", "a readable file", "no such file");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad input yields a discarded value, which becomes a DataError
    // like the other failures. An empty file ends here too.
    json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) throw DataError(path, "/", "valid JSON", "a syntax error");
    if (!root.is_object() || !root.contains("achievements") || !root["achievements"].is_array())
        throw DataError(path, "/achievements", "an array of achievements", "none");
    // Must precede the loop, which compares each entry's "id" with the identifier held by its
    // record.
    AssignIDs();
    std::set<std::string> seen;
    const json& list = root["achievements"];
    auto records = Records();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "/achievements/" + std::to_string(i);
        const json& a = list[i];
        // Reads a required string of the current entry. The contains test comes before a[key]
        // because indexing a const json object with an absent key is undefined.
        auto text = [&](const char* key) -> std::string {
            if (!a.is_object() || !a.contains(key) || !a[key].is_string())
                throw DataError(path, at + "/" + key, "a string", a.is_object() && a.contains(key) ? "another kind" : "none");
            return a[key].get<std::string>();
        };
        std::string field = text("field");
        Achievement* record = nullptr;
        // Names in Records() are unique, so at most one record matches.
        for (auto& [name, r] : records)
            if (field == name) record = r;
        if (!record) throw DataError(path, at + "/field", "the name of one of the 29 achievements", "\"" + field + "\"");
        if (!seen.insert(field).second) throw DataError(path, at + "/field", "each achievement once", "\"" + field + "\" again");
        if (text("id") != record->achievementID)
            throw DataError(path, at + "/id", "\"" + record->achievementID + "\"", "\"" + text("id") + "\"");
        record->achievementName = text("title");
        record->description = text("description");
        // The icon is optional: without the key any earlier icon is cleared, but a value that is
        // not a string still throws.
        record->icon = a.contains("icon") ? text("icon") : std::string();
        if (!a.contains("hidden") || !a["hidden"].is_boolean()) throw DataError(path, at + "/hidden", "a boolean", "none");
        record->isHidden = a["hidden"].get<bool>();
    }
    // Unknown and repeated names were rejected above, so equal sizes prove that every record was
    // covered. With 28 of 29 entries, the walk reports the first absent name in menu order.
    if (seen.size() != records.size())
        for (auto& [name, r] : records)
            if (!seen.count(name)) throw DataError(path, "/achievements", "an entry for \"" + std::string(name) + "\"", "none");
}

} // namespace tf::game
