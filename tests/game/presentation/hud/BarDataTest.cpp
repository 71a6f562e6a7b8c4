// The data of the bars, numbers and message widgets: the shipped files load and pass their checks, and bad
// values stop with an error naming the file and the field.
#include <nlohmann/json.hpp>

#include "BarFixture.h"
#include "engine/core/DataError.h"
#include "engine/core/ObjectLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "game/presentation/hud/BarTypes.h"
#include "game/presentation/hud/ErrorMessageText.h"
#include "game/presentation/hud/HealthBarVC.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/hud/MenuPanelTypes.h"
#include "game/presentation/hud/NotchedHealthBarVC.h"

namespace tf::game::testing {
namespace {

// Adds the type registrations to the bar fixture's fresh world: the loader needs them to know the
// component names in the JSON. SetUp also runs again for each bad value below, so registering the
// same types repeatedly has to work.
class BarData : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        RegisterEngineTypes();
        RegisterHudTypes();
        RegisterMenuPanelTypes();
        RegisterBarTypes();
    }
};

TEST_F(BarData, TheShippedBarsNumbersAndMessagesLoadAndPassTheirChecks) {
    ObjectLoader loader(*world);
    const std::string data = TF_DATA_DIR;
    const auto units = loader.LoadFile(data + "/templates/units/common.json");
    const auto ui = loader.LoadFolder(data + "/ui");
    EXPECT_NO_THROW(ValidateBarTemplates(units, "common.json"));
    EXPECT_NO_THROW(ValidateBarTemplates(ui, "ui"));

    const GameObject* unitBar = world->FindTemplate("UnitHealthBar");
    ASSERT_NE(unitBar, nullptr);
    const HealthBar* bar = unitBar->GetComponent<HealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->aiHealthSprite.empty()); // the AI's units show their side's colour

    // The chain each manager needs: it refers to a number's text, and that text's object must
    // carry a DamageText too. ASSERT guards the steps whose pointer a later line uses.
    for (const char* name : {"PlayerDamageNumbers", "AIDamageNumbers"}) {
        const GameObject* t = world->FindTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        const DamageTextManager* m = t->GetComponent<DamageTextManager>();
        ASSERT_NE(m, nullptr) << name;
        ASSERT_NE(m->damageText.Get(), nullptr) << name;
        EXPECT_NE(m->damageText->GetComponent<DamageText>(), nullptr) << name;
    }
    // Both base bars of the HUD, held by the HUD controller.
    const GameObject* hud = world->FindTemplate("Hud");
    ASSERT_NE(hud, nullptr);
    std::vector<HealthBarVC*> bars;
    hud->GetComponentsInChildren(bars, true);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NE(bars[0]->notchedHealthBar.Get(), nullptr);
    // The two bars must draw their notches from opposite ends. Comparing them with each other
    // works whichever one the search returns first.
    EXPECT_NE(bars[0]->notchedHealthBar->rightToLeft, bars[1]->notchedHealthBar->rightToLeft);
    ASSERT_NE(world->FindTemplate("MessageLine"), nullptr);
    EXPECT_NE(world->FindTemplate("MessageLine")->GetComponent<ErrorMessageText>(), nullptr);
}

// Each case takes a good object, changes one value and expects a DataError with the file and the
// field. The objects must be good apart from that change, or another error could come first.
TEST_F(BarData, BadValuesNameTheFileAndTheField) {
    using nlohmann::json;
    const json unitBar = json::parse(R"({"name": "Bar",
        "components": [{"type": "HealthBar", "health": "Fill", "healthSprite": "Fill#SpriteRenderer",
                        "deathSprite": "Back#SpriteRenderer"}],
        "children": [{"name": "Back", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "Fill", "components": [{"type": "SpriteRenderer"}]}]})");
    // Component order counts here: the cases below reach DamageText as /components/1, so a
    // component put in front of it would shift their paths.
    const json number = json::parse(R"({"name": "Number",
        "components": [{"type": "TextRenderer"}, {"type": "DamageText"}]})");
    // Refers to a template in another file, which is why the loop loads the number before the
    // case's object.
    const json manager = json::parse(R"({"name": "Numbers",
        "components": [{"type": "DamageTextManager", "damageText": "@Number#TextRenderer"}]})");
    const json notches = json::parse(R"({"name": "Notches",
        "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "NotchedHealthBarVC"}]})");
    const json baseBar = json::parse(R"({"name": "BaseBar",
        "components": [{"type": "RectTransform"}, {"type": "HealthBarVC", "currentHealthBar": "C#Image",
                        "laggedHealthBar": "L#Image"}],
        "children": [{"name": "C", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                     {"name": "L", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    const json line = json::parse(R"({"name": "Line",
        "components": [{"type": "RectTransform"}, {"type": "Label"}, {"type": "ErrorMessageText"}]})");

    // Changes `path` (a JSON pointer into the object) of a good object to `value`.
    auto with = [](json o, const std::string& pointer, json value) {
        // Null means take the field out, not write a JSON null: for /components/0/healthSprite the
        // parent pointer gives the component and back() the key to erase. Other values go through
        // operator[], which also adds a key the good object lacks, such as alphaColor.
        if (value.is_null())
            o[json::json_pointer(pointer).parent_pointer()].erase(json::json_pointer(pointer).back());
        else
            o[json::json_pointer(pointer)] = value;
        return o;
    };
    struct Case {
        const char* name;
        json object;
        const char* field; // the error's path: the JSON path when the loader refuses the value (a range
                           // declared with the field), else the template's object and component
    };
    // The field in error need not be the one changed: turning on showDamageTakenCount makes
    // damageTakenText necessary, and the error names the missing label. A reference can also be
    // present and still wrong: @Plain has the TextRenderer asked for but no DamageText beside it.
    const Case cases[] = {
        {"bar without fill sprite", with(unitBar, "/components/0/healthSprite", nullptr),
         "/Bar/HealthBar/healthSprite"},
        {"bar that never fades", with(unitBar, "/components/0/alphaColor", json::array({0, 0, 0, 0})),
         "/Bar/HealthBar/alphaColor"},
        {"negative display time", with(unitBar, "/components/0/displayTimer", -1),
         "/components/0/displayTimer"},
        {"number that lives forever", with(number, "/components/1/lifeSpan", 0), "/components/1/lifeSpan"},
        {"number of negative width", with(number, "/components/1/glyphWidthEm", -0.5),
         "/components/1/glyphWidthEm"},
        {"manager without template", with(manager, "/components/0/damageText", nullptr),
         "/Numbers/DamageTextManager/damageText"},
        {"manager on a plain text", with(manager, "/components/0/damageText", "@Plain#TextRenderer"),
         "/Numbers/DamageTextManager/damageText"},
        {"no small notch step", with(notches, "/components/2/smallNotchHealth", 0),
         "/components/2/smallNotchHealth"},
        {"no big notch step", with(notches, "/components/2/bigNotchHealth", -5),
         "/components/2/bigNotchHealth"},
        {"base bar without lagged fill", with(baseBar, "/components/1/laggedHealthBar", nullptr),
         "/BaseBar/HealthBarVC/laggedHealthBar"},
        {"catch-up of no time",
         with(baseBar, "/components/1/appearance", json{{"animatedBarChangeSettings", {{"duration", 0}}}}),
         "/BaseBar/HealthBarVC/appearance/animatedBarChangeSettings/duration"},
        {"damage number without label",
         with(baseBar, "/components/1/appearance", json{{"showDamageTakenCount", true}}),
         "/BaseBar/HealthBarVC/damageTakenText"},
        {"message that never fades", with(line, "/components/2/fadeSpeed", 0), "/components/2/fadeSpeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so templates of the same name from the case before are
        // gone. The loader is made after it because it is tied to that world.
        SetUp();
        ObjectLoader loader(*world);
        loader.LoadJson(json::parse(R"({"name": "Plain", "components": [{"type": "TextRenderer"}]})"),
                        "plain.json");
        loader.LoadJson(number, "number.json");
        // A bad value may be refused while loading or by the validation, so the three calls share
        // one try. ADD_FAILURE, unlike FAIL, lets the remaining cases run.
        try {
            const auto roots = loader.LoadJson(c.object, "bad.json");
            loader.Finish();
            ValidateBarTemplates(roots, "bad.json");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.path(), c.field);
        }
    }
}

TEST_F(BarData, AnUnknownDeathEffectIsRefusedByTheLoader) {
    const auto bad = nlohmann::json::parse(
        R"({"name": "Bar", "components": [{"type": "HealthBar", "healthBarEffect": "Bouncing"}]})");
    try {
        // Neither Finish nor ValidateBarTemplates is called: the unknown name must be refused
        // while the object is read. The sprites this bar lacks do not matter, as a missing one is
        // reported by the validation.
        ObjectLoader(*world).LoadJson(bad, "bad.json");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "bad.json");
        // Looks for the field's name within the path, so the test does not depend on the form of
        // the rest.
        EXPECT_NE(e.path().find("healthBarEffect"), std::string::npos) << e.path();
    }
}

} // namespace
} // namespace tf::game::testing
