#include "game/rules/persistence/SaveManager.h"

#include "engine/core/Log.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SaveManager)

namespace {
std::string& ConfiguredPath() {
    static std::string path;
    return path;
}
std::unique_ptr<Store>& OpenStore() {
    static std::unique_ptr<Store> store;
    return store;
}
} // namespace

void SaveManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("saveType", saveType);
    v("TotalGeneralsDefeated", TotalGeneralsDefeated);
}

void SaveManager::SetStorePath(const std::string& path) {
    CloseStore();
    ConfiguredPath() = path;
}

const std::string& SaveManager::StorePath() {
    return ConfiguredPath();
}

Store& SaveManager::TheStore() {
    auto& store = OpenStore();
    if (!store) store = std::make_unique<Store>(ConfiguredPath());
    return *store;
}

void SaveManager::CloseStore() {
    OpenStore().reset();
}

bool SaveManager::ReadFlag(const char* key) {
    return TheStore().GetInt(key, 1) != 0;
}

void SaveManager::WriteFlag(const char* key, bool value) {
    TheStore().SetInt(key, value ? 1 : 0);
}

bool SaveManager::TutorialSeen() {
    return TheStore().GetInt(Keys::TutorialSeen, 0) != 0;
}

void SaveManager::SetTutorialSeen(bool seen) {
    TheStore().SetInt(Keys::TutorialSeen, seen ? 1 : 0);
}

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
    const Store& store = TheStore();
    auto beaten = [&] { return store.GetInt(TotalGeneralsDefeated, 0); };
    switch (selectedOpponent) {
    case AIOpponent::BromTheBasher:
    case AIOpponent::GeneralGerard:
    case AIOpponent::Hannibal:
    case AIOpponent::Ramnificant:
        // Available from the first run.
        return store.GetInt(GeneralKey(selectedOpponent), 1) != 0;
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
    if (const char* key = GeneralKey(selectedOpponent))
        TheStore().SetInt(std::string(key) + DefeatedSuffix, 1);
    // Recount, so beating the same general twice does not raise the count.
    static const char* const kAll[] = {Generals::Brom,      Generals::GeneralGerard, Generals::Hannibal,
                                       Generals::Hades,     Generals::Ramnificent,   Generals::Gongas,
                                       Generals::Rasputin,  Generals::Leon,          Generals::Stalin,
                                       Generals::Voltonator};
    int total = 0;
    for (const char* key : kAll)
        total += DefeatValue(key);
    TheStore().SetInt(TotalGeneralsDefeated, total);
}

bool SaveManager::IsGeneralDefeated(AIOpponent selectedOpponent) const {
    const char* key = GeneralKey(selectedOpponent);
    if (!key) return false;
    return DefeatValue(key) != 0;
}

int SaveManager::DefeatValue(const std::string& GeneralValue) const {
    return TheStore().GetInt(GeneralValue + DefeatedSuffix, 0);
}

} // namespace tf::game
