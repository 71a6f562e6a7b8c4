// Floating numbers: what each spawn writes, where the copy appears and how it is outlined, the three motion
// styles with their fades and lifetimes, and the callers (units, bases) placing them.
#include <algorithm>
#include <functional>
#include <set>

#include "BarFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"
#include "game/rules/units/WorldDropItem.h"

namespace tf::game::testing {
namespace {

using Style = DamageText::EffectType;

class FloatingNumbers : public BarFixture {
protected:
    static TextRenderer& Label(DamageText* n) { return *n->GetComponent<TextRenderer>(); }
    std::vector<DamageText*> Alive() const { return world->FindObjectsOfType<DamageText>(); }
    // The main camera on a 1136 x 640 screen, 16 units high, at `x`.
    Camera* MainCamera(float x = 0) {
        Screen::SetSize({1136, 640});
        GameObject* cam = world->CreateObject("Main Camera");
        cam->tag = "MainCamera";
        Camera* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 16;
        cam->transform().SetPosition({x, 0, 0});
        return camera;
    }
};

TEST_F(FloatingNumbers, EachSpawnWritesItsTextAtItsOffsetUnderTheManagerWithItsOutline) {
    DamageTextManager* m = Numbers("Numbers", Style::BounceUp);
    const Vec3 at{10, 4, 0};
    struct Case {
        const char* name;
        DamageText* number;
        const char* text;
        Vec3 offset;
        Color outline;
    };
    const Case cases[] = {
        {"hit", m->SpawnDamage(37, at, false, false), "37", {0, 2, 0}, kTemplateOutline},
        {"critical hit", m->SpawnDamage(56, at, true, true), "56", {0, 2, 0}, Color::White()},
        {"turret", m->SpawnTurretDamage(12, at, false), "12", {0, 2, 0}, DamageTextManager::kYellow},
        {"gold", m->SpawnGoldIncrease(25, at), "+25", {0, 1, 0}, Color::Black()},
        {"xp", m->SpawnXPIncrease(40, at), "+40经验", {0, 1, 0}, Color::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.number, nullptr);
        EXPECT_EQ(Label(c.number).text, c.text);
        EXPECT_EQ(c.number->transform().position(), at + c.offset);
        EXPECT_EQ(c.number->transform().parent(), &m->transform());
        EXPECT_EQ(Label(c.number).outlineColor, c.outline);
    }
    EXPECT_EQ(Label(cases[3].number).color, DamageTextManager::kYellow);
    EXPECT_EQ(Label(cases[4].number).color, DamageTextManager::kCyan);
    // The template keeps the last text written into it, and its own outline.
    EXPECT_EQ(m->damageText->text, "+40经验");
    EXPECT_EQ(m->damageText->outlineColor, kTemplateOutline);
}

TEST_F(FloatingNumbers, NumbersFromAUnitStartLower) {
    DamageTextManager* m = Numbers("Numbers", Style::BounceUp, true);
    EXPECT_EQ(m->SpawnDamage(5, {0, 6, 0}, false, false)->transform().position(), (Vec3{0, 6.7f, 0}));
    EXPECT_EQ(m->SpawnGoldIncrease(5, {0, 6, 0})->transform().position(), (Vec3{0, 7, 0}));
}

TEST_F(FloatingNumbers, AGoldPickUpFadesFromTheStartAtHalfAnAlphaPerSecond) {
    DamageText* n = Numbers("Numbers", Style::KnockBack)->SpawnGoldIncrease(25, {});
    EXPECT_TRUE(n->fading);
    EXPECT_EQ(n->effectType, Style::BounceUp);
    Step(Frames(1.0f));
    EXPECT_NEAR(Label(n).Alpha(), 0.5f, 1e-3f);
    Ref<DamageText> number = n;
    Step(Frames(1.0f) + 1);
    EXPECT_FALSE(number); // gone after its two seconds
}

TEST_F(FloatingNumbers, AKnockedBackNumberFliesAwayFromItsSideAndLivesOnePointEightSeconds) {
    DamageTextManager* m = Numbers("Numbers", Style::KnockBack);
    for (bool isAI : {false, true}) {
        SCOPED_TRACE(isAI);
        DamageText* n = m->SpawnDamage(10, {}, false, isAI);
        EXPECT_FLOAT_EQ(n->lifeSpan, 1.8f);
        EXPECT_FLOAT_EQ(n->sideSpeed, isAI ? -1.5f : 1.5f);
        EXPECT_GE(n->speed, 1);
        EXPECT_LE(n->speed, 3);
        EXPECT_EQ(n->speed, std::floor(n->speed));
        Ref<DamageText> number = n;
        Step(10);
        const float x = n->transform().position().x;
        EXPECT_TRUE(isAI ? x > 0 : x < 0) << x;
        Step(Frames(1.8f) - 11);
        EXPECT_TRUE(number);
        Step(2);
        EXPECT_FALSE(number);
    }
}

TEST_F(FloatingNumbers, ABouncingNumberFadesOnceItHasLostHalfItsSpeed) {
    DamageText* n = Numbers("Numbers", Style::BounceUp)->SpawnDamage(10, {}, false, false);
    n->speedDecay = n->decay = 1; // from 1 unit/s to 0.5 in half a second
    n->fadeSpeed = 2;
    Step(Frames(0.5f) - 2);
    EXPECT_FALSE(n->fading);
    EXPECT_FLOAT_EQ(Label(n).Alpha(), 1);
    EXPECT_GT(n->transform().position().y, 2.3f);
    Step(4);
    EXPECT_TRUE(n->fading);
    EXPECT_LT(Label(n).Alpha(), 1);
    EXPECT_EQ(n->transform().position().x, 0); // no spin, no drift
}

TEST_F(FloatingNumbers, ASpinningBouncingNumberDriftsAsItTurns) {
    DamageTextManager* m = Numbers("Numbers", Style::BounceUp);
    m->spin = true;
    for (int i = 0; i < 20; ++i) {
        DamageText* n = m->SpawnDamage(1, {}, false, false);
        EXPECT_GE(n->rotationSpeed, -50);
        EXPECT_LT(n->rotationSpeed, 50);
        EXPECT_FLOAT_EQ(n->sideSpeed, n->rotationSpeed / 50);
    }
}

// The drift and spin of a number are only looks: whether numbers are shown (a setting) must not move the
// match's generator, or switching them off would change the battle.
TEST_F(FloatingNumbers, SettingUpANumberLeavesTheMatchsNumbersAlone) {
    DamageTextManager* spinning = Numbers("Spinning", Style::BounceUp);
    spinning->spin = true;
    DamageTextManager* knocked = Numbers("Knocked", Style::KnockBack);
    Random match = world->random();
    std::set<float> spins, rises; // still drawn, from the cosmetic stream
    for (int i = 0; i < 10; ++i) {
        spins.insert(spinning->SpawnDamage(1, {}, false, false)->rotationSpeed);
        rises.insert(knocked->SpawnDamage(1, {}, false, i % 2 == 0)->speed);
        spinning->SpawnGoldIncrease(5, {});
    }
    EXPECT_GT(spins.size(), 3u);
    EXPECT_GT(rises.size(), 1u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(world->random().NextU32(), match.NextU32()) << i;
}

TEST_F(FloatingNumbers, AStickwarNumberShootsUpHoversThenDropsAndFadesFromHalfItsLife) {
    DamageText* n = Numbers("Numbers", Style::Stickwar)->SpawnDamage(10, {}, false, false);
    n->speedDecay = 0.1f;
    EXPECT_FLOAT_EQ(n->speed, 1.95f);
    EXPECT_FLOAT_EQ(n->fadeSpeed, 2.5f);
    n->speed = 6; // a fast start shows both phases
    float highest = 0;
    bool wentDown = false;
    for (int f = 0; f < Frames(0.99f); ++f) {
        Step();
        highest = std::max(highest, n->transform().position().y);
        if (n->direction == DamageText::Direction::Down) wentDown = true;
        EXPECT_FALSE(n->fading) << f;
    }
    EXPECT_TRUE(wentDown);
    EXPECT_LT(n->transform().position().y, highest); // dropping by now
    Step(2);
    EXPECT_TRUE(n->fading);
}

// With the camera at either end of the field a number at the screen's edge is moved in just far enough to
// show whole, and it stays inside while it drifts and while the camera moves; in the middle of the view
// nothing changes.
TEST_F(FloatingNumbers, ANumberAtTheScreensEdgeIsKeptWhollyInside) {
    Camera* camera = MainCamera();
    GameObject* cam = &camera->gameObject();
    DamageTextManager* m = Numbers("Numbers", Style::KnockBack);
    auto span = [](DamageText* n) {
        const TextRenderer& l = Label(n);
        // Before a first draw a glyph counts the number's glyphWidthEm (0.6 em unless the template says).
        const float w = n->glyphWidthEm * l.fontSize * static_cast<float>(l.text.size()) + 2 * l.outlineWidth;
        const float x = n->transform().position().x;
        return std::pair{x - w / 2, x + w / 2};
    };
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "camera at the far left" : "camera at the far right");
        cam->transform().SetPosition({40 * side, 0, 0});
        const float edge = 40 * side + side * camera->HalfWidth();
        DamageText* gold = m->SpawnGoldIncrease(25, {edge, 0, 0});
        auto [left, right] = span(gold);
        if (side < 0)
            EXPECT_NEAR(left, edge, 1e-3f); // touching the edge, not pushed further in
        else
            EXPECT_NEAR(right, edge, 1e-3f);
        // A knocked-back number flies out towards the edge and is held inside all its life.
        DamageText* hit = m->SpawnDamage(7, {edge - side * 1.0f, 0, 0}, false, side > 0);
        Ref<DamageText> alive = hit;
        for (int f = 0; f < 60 && alive; ++f) {
            Step();
            auto [l, r] = span(hit);
            EXPECT_GE(l, 40 * side - camera->HalfWidth() - 1e-3f) << f;
            EXPECT_LE(r, 40 * side + camera->HalfWidth() + 1e-3f) << f;
        }
        // The camera moves on: the gold number moves with the edge by the next frame.
        cam->transform().SetPosition({40 * side - side * 3, 0, 0});
        Step();
        std::tie(left, right) = span(gold);
        if (side < 0)
            EXPECT_NEAR(left, edge + 3, 1e-3f);
        else
            EXPECT_NEAR(right, edge - 3, 1e-3f);
    }
    // In the middle of the view a number is where it was put.
    cam->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(m->SpawnGoldIncrease(5, {2, 3, 0})->transform().position(), (Vec3{2, 4, 0}));
    // A template whose font has wider glyphs says so, and its numbers are held further in.
    world->FindTemplate("Number")->GetComponent<DamageText>()->glyphWidthEm = 1.0f;
    const float leftEdge = -camera->HalfWidth();
    DamageText* wide = m->SpawnGoldIncrease(25, {leftEdge, 0, 0});
    EXPECT_FLOAT_EQ(wide->glyphWidthEm, 1.0f);
    EXPECT_NEAR(span(wide).first, leftEdge, 1e-3f);
    EXPECT_NEAR(wide->transform().position().x,
                leftEdge + (1.0f * Label(wide).fontSize * 3 + 2 * Label(wide).outlineWidth) / 2, 1e-3f);
}

// A fight beyond the screen's edge makes no numbers (they would pile up at the edge, held inside); a number
// starting on the screen, up to its very edge, is made and held inside as above. Every kind of number alike.
TEST_F(FloatingNumbers, ANumberStartingBeyondTheScreensEdgeIsNotMade) {
    Camera* camera = MainCamera(30);
    GameObject* cam = &camera->gameObject();
    const float half = camera->HalfWidth();
    DamageTextManager* m = Numbers("Numbers", Style::KnockBack);
    using Spawn = std::function<DamageText*(float x)>;
    const std::pair<const char*, Spawn> kinds[] = {
        {"hit",
         [&](float x) {
             return m->SpawnDamage(9, {x, 0, 0}, false, false);
         }},
        {"turret hit",
         [&](float x) {
             return m->SpawnTurretDamage(9, {x, 0, 0}, true);
         }},
        {"gold",
         [&](float x) {
             return m->SpawnGoldIncrease(9, {x, 0, 0});
         }},
        {"xp",
         [&](float x) {
             return m->SpawnXPIncrease(9, {x, 0, 0});
         }},
    };
    struct Case {
        const char* where;
        float x; // world x of the number's start
        bool made;
    };
    const Case cases[] = {
        {"middle", 30, true},
        {"at the left edge", 30 - half + 0.05f, true},
        {"at the right edge", 30 + half - 0.05f, true},
        {"just beyond the right edge", 30 + half + 0.5f, false},
        {"far right", 30 + half + 40, false},
        {"just beyond the left edge", 30 - half - 0.5f, false},
    };
    for (const auto& [kind, spawn] : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + c.where);
            const size_t before = Alive().size();
            DamageText* n = spawn(c.x);
            EXPECT_EQ(n != nullptr, c.made);
            EXPECT_EQ(Alive().size(), before + (c.made ? 1 : 0));
            if (n) {
                const float x = n->transform().position().x;
                EXPECT_GE(x, 30 - half);
                EXPECT_LE(x, 30 + half);
            }
        }
    // The camera scrolls to the fight: its numbers show from then on.
    cam->transform().SetPosition({30 + 2 * half, 0, 0});
    EXPECT_NE(m->SpawnDamage(9, {30 + half + 40, 0, 0}, false, false), nullptr);
    EXPECT_EQ(m->SpawnDamage(9, {30, 0, 0}, false, false), nullptr); // and the old view's make none
}

TEST_F(FloatingNumbers, NumbersFreezeWhilePaused) {
    DamageText* n = Numbers("Numbers", Style::KnockBack)->SpawnDamage(10, {}, false, false);
    Step(3);
    const Vec3 p = n->transform().position();
    Time::SetTimeScale(0);
    Step(Frames(3.0f));
    EXPECT_EQ(n->transform().position(), p);
    EXPECT_FLOAT_EQ(n->elapsedTime, 3 / 60.0f);
    Time::SetTimeScale(1);
}

class NumberCallers : public FloatingNumbers {};

TEST_F(NumberCallers, AUnitFloatsEachHitNearItsBarWithTheSendersStyle) {
    Team* player = MakeTeam("Player", false);
    Team* ai = MakeTeam("AI", true);
    DamageTextManager* m = Numbers("PlayerNumbers", Style::BounceUp);
    m->ShowFor(player);
    auto* u = world->CreateObject("unit")->AddComponent<Unit>();
    u->startingHealth = 1000;
    u->healthPrefab = BarTemplate();
    u->Setup(player, nullptr);
    auto* turret = world->CreateObject("turret")->AddComponent<BaseUnit>();
    turret->ourUnitType = GlobalVariables::UnitType::Turret;
    turret->Setup(ai, nullptr);
    auto* archer = world->CreateObject("archer")->AddComponent<BaseUnit>();
    archer->ourUnitType = GlobalVariables::UnitType::Support;
    archer->Setup(ai, nullptr);
    Step();
    const Vec3 bar = u->HealthBarPosition();
    for (int i = 0; i < 30; ++i) {
        u->TakeDamage(10, archer);
        u->TakeDamage(10, turret);
        u->TakeWorldDamage(3, nullptr);
    }
    const auto numbers = Alive();
    ASSERT_EQ(numbers.size(), 90u);
    int turretNumbers = 0;
    for (DamageText* n : numbers) {
        const Vec3 d = n->transform().position() - (bar + DamageTextManager::kDamageOffset);
        EXPECT_LE(std::abs(d.x), 0.8f);
        EXPECT_LE(std::abs(d.y), 0.8f);
        if (Label(n).outlineColor == DamageTextManager::kYellow) ++turretNumbers;
    }
    EXPECT_EQ(turretNumbers, 30);
    // Switched off: no more numbers.
    settings->showDamageText = false;
    u->TakeDamage(10, archer);
    EXPECT_EQ(Alive().size(), 90u);
}

// Where a unit's number appears is only a look: two units hit alike from the same state of the match's
// generator leave it alike, whether their numbers are shown or not.
TEST_F(NumberCallers, AUnitsNumbersLeaveTheMatchsNumbersAlone) {
    Team* player = MakeTeam("Player", false);
    Team* ai = MakeTeam("AI", true);
    DamageTextManager* m = Numbers("PlayerNumbers", Style::KnockBack);
    m->ShowFor(player);
    auto* archer = world->CreateObject("archer")->AddComponent<BaseUnit>();
    archer->ourUnitType = GlobalVariables::UnitType::Support;
    archer->Setup(ai, nullptr);
    auto* turret = world->CreateObject("turret")->AddComponent<BaseUnit>();
    turret->ourUnitType = GlobalVariables::UnitType::Turret;
    turret->Setup(ai, nullptr);
    const Random start = world->random();
    std::vector<std::uint32_t> after; // the match's next number after the hits
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "numbers shown" : "numbers hidden");
        settings->showDamageText = shown;
        auto* u = world->CreateObject(shown ? "shown" : "hidden")->AddComponent<Unit>();
        u->startingHealth = 100000;
        u->healthPrefab = BarTemplate();
        u->Setup(player, nullptr);
        Step(); // its health bar
        world->random() = start;
        const size_t before = Alive().size();
        for (int i = 0; i < 10; ++i) {
            u->TakeDamage(10, archer);
            u->TakeDamage(10, turret);
        }
        EXPECT_EQ(Alive().size() - before, shown ? 20u : 0u);
        after.push_back(world->random().NextU32());
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(NumberCallers, ABaseFloatsItsDamageAtItself) {
    Team* ai = MakeTeam("AI", true);
    DamageTextManager* m = Numbers("AINumbers", Style::KnockBack);
    m->ShowFor(ai);
    GameObject* o = world->CreateObject("Base");
    o->SetActive(false);
    auto* base = o->AddComponent<DoorUnit>();
    base->maxHpPerAge = {500};
    base->team = ai;
    o->SetActive(true); // its side's numbers show its damage
    o->transform().SetPosition({60, 1, 0});
    base->TakeDamage(42.9f, nullptr);
    const auto numbers = Alive();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(Label(numbers[0]).text, "42");
    EXPECT_EQ(numbers[0]->transform().position(), (Vec3{60, 3, 0}));
    EXPECT_FLOAT_EQ(numbers[0]->sideSpeed, -1.5f); // the AI's side
}

TEST_F(NumberCallers, OnlyThePlayersPickUpsFloatTheirAmountGoldWithItsIncomeResearch) {
    Team* player = MakeTeam("Player", false);
    Team* ai = MakeTeam("AI", true);
    auto* research = player->gameObject().AddComponent<UpgradeManager>();
    research->income.levels = {Upgrade::Level{"", "", 0, 1.0f}, Upgrade::Level{"", "", 50, 1.5f}};
    research->income.currentLevel = 1;
    player->upgradeManager = research;
    DamageTextManager* playerNumbers = Numbers("PlayerNumbers", Style::KnockBack);
    playerNumbers->ShowFor(player);
    Numbers("AINumbers", Style::KnockBack)->ShowFor(ai);
    auto toucher = [&](Team* side) {
        GameObject* o = world->CreateObject("walker");
        o->SetLayer(side->isAI ? 9 : 8);
        o->AddComponent<BaseUnit>()->team = side;
        return o->AddComponent<BoxCollider2D>();
    };
    auto item = [&](WorldDropItem::DropType type, int amount) {
        GameObject* o = world->CreateObject("item");
        o->transform().SetPosition({5, 0, 0});
        auto* i = o->AddComponent<WorldDropItem>();
        i->dropType = type;
        i->increaseAmount = amount;
        return i;
    };
    item(WorldDropItem::DropType::Gold, 25)->OnTriggerEnter2D(*toucher(player));
    item(WorldDropItem::DropType::XP, 40)->OnTriggerEnter2D(*toucher(player));
    item(WorldDropItem::DropType::Gold, 25)->OnTriggerEnter2D(*toucher(ai));
    std::vector<std::string> texts;
    for (DamageText* n : Alive()) {
        texts.push_back(Label(n).text);
        EXPECT_EQ(n->transform().position(), (Vec3{5, 1, 0}));
        EXPECT_EQ(n->transform().parent(), &playerNumbers->transform());
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+37", "+40经验"}));
}

} // namespace
} // namespace tf::game::testing
