// The texts the unit cards show from the shipped content (data/templates/units, data/match): names read as
// words, every unit says what it does in the shipped card's text box, and a locked unit's card reads in one
// language. Faults a playtest found: "TuskRider" on the card, a blank line under every unit's name, and
// "你需要 Unlock Mammoth 解锁这个单位".
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "BarFixture.h"
#include "engine/core/ObjectLoader.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/hud/MenuPanelTypes.h"
#include "game/presentation/hud/UnitInfoPanelVC.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {
namespace {

using json = nlohmann::json;

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return json::parse(in);
}

// Calls `f(object, pointer)` for every JSON object below `j` that has `key`.
void EachWith(const json& j, const std::string& key, const std::string& at,
              const std::function<void(const json&, const std::string&)>& f) {
    if (j.is_object()) {
        if (j.contains(key)) f(j, at);
        for (const auto& [k, v] : j.items())
            EachWith(v, key, at + "/" + k, f);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            EachWith(j[i], key, at + "/" + std::to_string(i), f);
    }
}

bool HasLatinLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x80 && std::isalpha(c); });
}

class ShippedTexts : public BarFixture {};

// Template names stay one word (tools and scenarios key on them); the name a card shows is words: no
// lower-case letter runs into a capital ("TuskRider"), and it starts with a capital.
TEST_F(ShippedTexts, EveryUnitsShownNameReadsAsWords) {
    int units = 0;
    for (int age = 1; age <= 7; ++age) {
        const std::string file =
            std::string(TF_DATA_DIR) + "/templates/units/age" + std::to_string(age) + ".json";
        EachWith(ReadJson(file), "unitName", "", [&](const json& c, const std::string& at) {
            const std::string shown = c["unitName"].get<std::string>();
            SCOPED_TRACE(file + ": " + at + ": \"" + shown + "\"");
            ++units;
            ASSERT_FALSE(shown.empty());
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(shown[0])));
            for (size_t i = 1; i < shown.size(); ++i)
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(shown[i - 1])) &&
                             std::isupper(static_cast<unsigned char>(shown[i])))
                    << "words run together at " << i;
        });
    }
    EXPECT_EQ(units, 35); // five units in each of the seven ages were read
}

// An unlocked unit's card shows its description under the name: every unit has one, and it fits the
// shipped card's Description box (data/ui/hud.json, best fit down to its smallest font) without running out.
TEST_F(ShippedTexts, EveryUnitsDescriptionFitsTheShippedCard) {
    RegisterEngineTypes();
    RegisterHudTypes();
    RegisterMenuPanelTypes();
    RegisterBarTypes();
    ObjectLoader(*world).LoadFile(std::string(TF_DATA_DIR) + "/ui/hud.json");
    const GameObject* cardTemplate = world->FindTemplate("HudUnitCard");
    ASSERT_NE(cardTemplate, nullptr);
    GameObject* canvasObject = world->CreateObject("ScreenCanvas");
    canvasObject->AddComponent<RectTransform>();
    Canvas* canvas = canvasObject->AddComponent<Canvas>();
    canvas->UpdateRoot();
    auto* card = world->Instantiate(*cardTemplate, std::nullopt, std::nullopt, &canvasObject->transform())
                     ->GetComponent<UnitInfoPanelVC>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->description.Get(), nullptr);
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(64, 64);
    FontCache fonts(*device);
    auto* unit = world->CreateTemplate("Unit")->AddComponent<Unit>();

    int units = 0;
    for (int age = 1; age <= 7; ++age) {
        const std::string file =
            std::string(TF_DATA_DIR) + "/templates/units/age" + std::to_string(age) + ".json";
        EachWith(ReadJson(file), "unitName", "", [&](const json& c, const std::string& at) {
            const std::string text = c.value("unitDescription", std::string());
            SCOPED_TRACE(file + ": " + at + "/unitDescription: \"" + text + "\"");
            ++units;
            EXPECT_TRUE(HasLatinLetter(text));
            unit->unitName = c["unitName"].get<std::string>();
            unit->unitDescription = text;
            card->UpdateWithUnit(unit, nullptr);
            canvas->Rebuild(&fonts);
            const Label& label = *card->description.Get();
            EXPECT_EQ(label.Text(), text);
            EXPECT_GT(label.LayoutScale(), 0.f) << "the description was not laid out";
            EXPECT_TRUE(label.LastLayout().fits) << "runs out of the box at font " << label.UsedFontSize();
        });
    }
    EXPECT_EQ(units, 35); // five units in each of the seven ages were read
}

// The card of a locked unit names the research that unlocks it inside the game's own Chinese sentence; the
// research names come from our data, so each must be Chinese too.
TEST_F(ShippedTexts, ALockedUnitsCardReadsInOneLanguageInEveryAge) {
    const std::string file = std::string(TF_DATA_DIR) + "/match/1_sides.json";
    auto* unit = world->CreateTemplate("Mammoth")->AddComponent<Unit>(); // as the spawn panel sees it
    unit->unitName = "Mammoth";
    auto* card = world->CreateObject("Card")->AddComponent<UnitInfoPanelVC>();
    card->description = world->CreateObject("Description")->AddComponent<Label>();
    int unlocks = 0;
    EachWith(ReadJson(file), "unitAgeUnlockUpgrades", "", [&](const json& research, const std::string& at) {
        for (size_t i = 0; i < research["unitAgeUnlockUpgrades"].size(); ++i) {
            Upgrade unlock;
            unlock.name = research["unitAgeUnlockUpgrades"][i]["name"].get<std::string>();
            card->UpdateWithUnit(unit, &unlock);
            const std::string text = card->description->Text();
            SCOPED_TRACE(file + ": " + at + "/unitAgeUnlockUpgrades/" + std::to_string(i) + ": " + text);
            ++unlocks;
            EXPECT_NE(text.find(unlock.name), std::string::npos);
            EXPECT_FALSE(HasLatinLetter(text));
        }
    });
    EXPECT_EQ(unlocks, 7); // one unlock in each age was read
}

} // namespace
} // namespace tf::game::testing
