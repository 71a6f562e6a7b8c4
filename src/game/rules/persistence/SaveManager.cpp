/*
 * Maps settings, damage totals, achievements and generals' progress to keys in one process-wide
 * Store. TheStore opens it on first use from the configured path and durability, and SetStorePath
 * closes it so that the next use picks up new values. Most settings and all the generals' numbers
 * pass through ReadFlag or ReadChecked, which turn an absent key into a default. Defeating a
 * general sets a flag and recounts all flags, and that count decides which later generals are
 * unlocked.
 */
#include "game/rules/persistence/SaveManager.h"

#include <climits>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/text/StringTable.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SaveManager)

namespace {
// Stays empty until SetStorePath is called; StorePath() returns this configured text, not the
// place an empty path resolves to.
std::string& ConfiguredPath() {
    static std::string path;
    return path;
}
Store::Durability& ConfiguredDurability() {
    static Store::Durability durability = Store::Durability::Synced;
    return durability;
}
// Null means closed. The pointer owns the Store, so resetting it ends every reference handed out
// by TheStore.
std::unique_ptr<Store>& OpenStore() {
    static std::unique_ptr<Store> store;
    return store;
}
// Keys already reported as holding nonsense, while the store is open (one line per key).
std::mutex g_saveManagerReportedLock;
std::set<std::string>& SaveManagerReportedKeys() {
    static std::set<std::string> keys;
    return keys;
}
} // namespace

void SaveManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("saveType", saveType);
    v("TotalGeneralsDefeated", TotalGeneralsDefeated);
}

// Only records the settings; no file is opened until the next TheStore call.
void SaveManager::SetStorePath(const std::string& path, Store::Durability durability) {
    CloseStore();
    ConfiguredPath() = path;
    ConfiguredDurability() = durability;
}

const std::string& SaveManager::StorePath() {
    return ConfiguredPath();
}

// Do not keep the returned reference across CloseStore or SetStorePath, as both destroy the object
// behind it.
Store& SaveManager::TheStore() {
    auto& store = OpenStore();
    if (!store) store = std::make_unique<Store>(ConfiguredPath(), ConfiguredDurability());
    return *store;
}

void SaveManager::CloseStore() {
    OpenStore().reset();
    std::lock_guard<std::mutex> guard(g_saveManagerReportedLock);
    // Forgetting the reported keys lets a reopened store log its own bad values once more.
    SaveManagerReportedKeys().clear();
}

// An absent key reads as on, and so does any number except 0. Settings that start off need another
// reader.
bool SaveManager::ReadFlag(const char* key) {
    return TheStore().GetInt(key, 1) != 0;
}

// The default is returned as given, without a range check, so callers pass one that lies in
// min..max. A bad value is left in the store, not repaired.
int SaveManager::ReadChecked(const std::string& key, int missing, int min, int max) {
    const Store& store = TheStore();
    if (!store.HasKey(key)) return missing;
    // Two reads with different defaults tell an int from a text. A stored 55 gives 55 twice, while
    // a text gives INT_MIN and INT_MAX. A stored INT_MIN gives INT_MIN twice and so still counts
    // as an int.
    const int low = store.GetInt(key, INT_MIN), high = store.GetInt(key, INT_MAX);
    const bool isInt = !(low == INT_MIN && high == INT_MAX); // a text answers both defaults
    if (isInt && low >= min && low <= max) return low;
    std::lock_guard<std::mutex> guard(g_saveManagerReportedLock);
    // insert reports true only for a key not yet in the set. A master volume of 150 logs "holds
    // 150, not 0..100; using 100" on the first read and then returns 100 silently.
    if (SaveManagerReportedKeys().insert(key).second)
        Log::Warning("store key \"" + key + "\" holds " +
                     (isInt ? ToText(low) : "\"" + store.GetString(key) + "\"") + ", not " + ToText(min) +
                     ".." + ToText(max) + "; using " + ToText(missing));
    return missing;
}

void SaveManager::WriteFlag(const char* key, bool value) {
    TheStore().SetInt(key, value ? 1 : 0);
}

// Defaults to 0, so it cannot use ReadFlag, whose default is 1.
bool SaveManager::TutorialSeen() {
    return TheStore().GetInt(Keys::TutorialSeen, 0) != 0;
}

void SaveManager::SetTutorialSeen(bool seen) {
    TheStore().SetInt(Keys::TutorialSeen, seen ? 1 : 0);
}

// Stores the running total as given, without adding to the old value. With KeyMoments an ordinary
// call writes nothing and does not tell the caller; StatsHandler::Save repeats this condition to
// know whether the write happened.
void SaveManager::SaveTotalDamageDealt(int damageDealt, bool isKeyMoment) {
    if (isKeyMoment || saveType == SaveType::Continuous)
        TheStore().SetInt(DamageVariables::LifetimeDamageDealt, damageDealt);
}

void SaveManager::SaveTotalDamageTaken(int damage, bool isKeyMoment) {
    if (isKeyMoment || saveType == SaveType::Continuous)
        TheStore().SetInt(DamageVariables::LifetimeDamageTaken, damage);
}

int SaveManager::GetTotalDamageDealt() const {
    return TheStore().GetInt(DamageVariables::LifetimeDamageDealt, 0);
}

int SaveManager::GetTotalDamageTaken() const {
    return TheStore().GetInt(DamageVariables::LifetimeDamageTaken, 0);
}

// The argument is used as the store key itself, so it must be an achievement's identifier and must
// not equal another key, such as a setting's.
bool SaveManager::IsAchievementCompleted(const std::string& achievementName) const {
    return TheStore().GetInt(achievementName, 0) > 0;
}

void SaveManager::CompleteAchievement(const std::string& achievementName) {
    TheStore().SetInt(achievementName, 1);
}

bool SaveManager::ShowDamageText() const {
    return ReadFlag(Keys::ShowDamageText);
}
void SaveManager::SetShowDamageText(bool value) {
    WriteFlag(Keys::ShowDamageText, value);
}
bool SaveManager::PlaySoundEffects() const {
    return ReadFlag(Keys::PlaySoundEffects);
}
void SaveManager::SetPlaySoundEffects(bool value) {
    WriteFlag(Keys::PlaySoundEffects, value);
}
bool SaveManager::PlayBackgroundMusic() const {
    Log::Info("Current save audio: " + ToText(TheStore().GetInt(Keys::PlayBackgroundMusic, 0)));
    return ReadFlag(Keys::PlayBackgroundMusic);
}
void SaveManager::SetPlayBackgroundMusic(bool value) {
    WriteFlag(Keys::PlayBackgroundMusic, value);
}
int SaveManager::MasterVolumePercent() const {
    return ReadChecked(Keys::MasterVolume, 100, 0, 100);
}
void SaveManager::SetMasterVolumePercent(int percent) {
    // Clamped before storing, so -5 becomes 0 and 130 becomes 100, and MasterVolumePercent accepts
    // whatever is written here.
    TheStore().SetInt(Keys::MasterVolume, percent < 0 ? 0 : percent > 100 ? 100 : percent);
}
bool SaveManager::ScreenShake() const {
    return ReadChecked(Keys::ScreenShake, 1, 0, 1) != 0;
}
void SaveManager::SetScreenShake(bool value) {
    WriteFlag(Keys::ScreenShake, value);
}
bool SaveManager::Fullscreen() const {
    return ReadChecked(Keys::Fullscreen, 0, 0, 1) != 0;
}
void SaveManager::SetFullscreen(bool value) {
    WriteFlag(Keys::Fullscreen, value);
}

std::string SaveManager::Language() {
    const Store& store = TheStore();
    if (!store.HasKey(Keys::Language)) return DefaultLanguage;
    const std::string stored = store.GetString(Keys::Language, DefaultLanguage);
    const std::vector<std::string> known = StringTable::AvailableLanguages();
    // Only a language that has a table now is returned; the stored text stays unchanged, so it
    // counts again once its table is available.
    if (std::find(known.begin(), known.end(), stored) != known.end()) return stored;
    Log::Warning(std::string("Store key ") + Keys::Language + " holds no known language, using " +
                 DefaultLanguage);
    return DefaultLanguage;
}

void SaveManager::SetLanguage(const std::string& language) {
    // The table is switched first: a refused language returns here and leaves the stored choice as
    // it was.
    if (!StringTable::SetLanguage(language)) return;
    TheStore().SetString(Keys::Language, language);
}

void SaveManager::ApplyStoredLanguage() {
    const std::string language = Language();
    // Skips the switch when the table is already current. Nothing is written, so an absent key
    // stays absent.
    if (StringTable::Language() != language) StringTable::SetLanguage(language);
}

const char* SaveManager::GeneralKey(AIOpponent opponent) {
    switch (opponent) {
    case AIOpponent::BromTheBasher:
        return Generals::Brom;
    case AIOpponent::GeneralGerard:
        return Generals::GeneralGerard;
    case AIOpponent::Hannibal:
        return Generals::Hannibal;
    case AIOpponent::Ramnificant:
        return Generals::Ramnificent;
    case AIOpponent::GongasKang:
        return Generals::Gongas;
    case AIOpponent::LeonTheLord:
        return Generals::Leon;
    case AIOpponent::Rasputin:
        return Generals::Rasputin;
    case AIOpponent::StalisovTheSupreme:
        return Generals::Stalin;
    case AIOpponent::Voltornator:
        return Generals::Voltonator;
    case AIOpponent::Hades:
        return Generals::Hades;
    default:
        return nullptr;
    }
}

bool SaveManager::IsGeneralUnlocked(AIOpponent selectedOpponent) const {
    // A lambda, so the count is read only in the cases that need it. A stored 11 is out of range
    // and reads as 0. With a count of 3, GongasKang, LeonTheLord and Rasputin are open, while
    // StalisovTheSupreme needs 4.
    auto beaten = [this] { return ReadChecked(TotalGeneralsDefeated, 0, 0, 10); };
    switch (selectedOpponent) {
    case AIOpponent::BromTheBasher:
    case AIOpponent::GeneralGerard:
    case AIOpponent::Hannibal:
    case AIOpponent::Ramnificant:
        // Available from the first run.
        return ReadChecked(GeneralKey(selectedOpponent), 1, 0, 1) != 0;
    case AIOpponent::GongasKang:
        return beaten() > 0;
    case AIOpponent::LeonTheLord:
        return beaten() > 1;
    case AIOpponent::Rasputin:
        return beaten() > 2;
    case AIOpponent::StalisovTheSupreme:
        return beaten() > 3;
    case AIOpponent::Voltornator:
        return beaten() > 4;
    // Depends on the first victory achievement, not on the number of generals beaten.
    case AIOpponent::Hades:
        return IsAchievementCompleted(EasyModeVictoryAchievementID);
    default:
        return false;
    }
}

void SaveManager::UnlockGeneral(AIOpponent selectedOpponent) {
    if (const char* key = GeneralKey(selectedOpponent)) TheStore().SetInt(key, 1);
}

void SaveManager::GeneralDefeated(AIOpponent selectedOpponent) {
    // The flag must be written before the recount below, or this victory would be left out. An
    // opponent without a key sets no flag, but the count is still refreshed.
    if (const char* key = GeneralKey(selectedOpponent))
        TheStore().SetInt(std::string(key) + DefeatedSuffix, 1);
    // Recount, so beating the same general twice does not raise the count.
    static const char* const kAll[] = {Generals::Brom,      Generals::GeneralGerard, Generals::Hannibal,
                                       Generals::Hades,     Generals::Ramnificent,   Generals::Gongas,
                                       Generals::Rasputin,  Generals::Leon,          Generals::Stalin,
                                       Generals::Voltonator};
    int total = 0;
    // Each flag adds 0 or 1, so the total stays within 0..10, the range IsGeneralUnlocked accepts.
    // A new general needs an entry in this table and a higher limit there.
    for (const char* key : kAll)
        total += DefeatValue(key);
    TheStore().SetInt(TotalGeneralsDefeated, total);
}

bool SaveManager::IsGeneralDefeated(AIOpponent selectedOpponent) const {
    const char* key = GeneralKey(selectedOpponent);
    // DefeatValue takes a std::string, which must not be built from a null pointer.
    if (!key) return false;
    return DefeatValue(key) != 0;
}

int SaveManager::DefeatValue(const std::string& GeneralValue) const {
    return ReadChecked(GeneralValue + DefeatedSuffix, 0, 0, 1);
}

} // namespace tf::game
