// The base health bars of the HUD: the current and lagged fills, the last hit's number and where it sits,
// the count labels, and the notch texture.
#include "BarFixture.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/HealthBarVC.h"
#include "game/presentation/hud/NotchedHealthBarVC.h"
#include "game/rules/units/DoorUnit.h"

namespace tf::game::testing {
namespace {

class BaseBar : public BarFixture {
protected:
    static constexpr float kWidth = 200;

    GameObject* Rect(const std::string& name, Transform* parent, Vec2 size, Vec2 anchorMin = {0.5f, 0.5f},
                     Vec2 anchorMax = {0.5f, 0.5f}) {
        GameObject* o = world->CreateObject(name, parent);
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->sizeDelta = size;
        r->ApplyLayout();
        return o;
    }
    Image* Fill(const std::string& name, Transform* parent) {
        auto* image = Rect(name, parent, {0, 0}, {0, 0}, {1, 1})->AddComponent<Image>();
        image->SetFillMethod(FillMethod::Horizontal);
        return image;
    }
    Label* Text(const std::string& name, Transform* parent, float width) {
        return Rect(name, parent, {width, 0}, {0, 0}, {0, 1})->AddComponent<Label>();
    }

    // A bar of 200 x 20 UI units on a base of 1000 health; `animated` picks the lagged fill's mode.
    HealthBarVC* MakeBar(bool isAI, bool animated, float countWidth = 30) {
        team = MakeTeam(isAI ? "AI" : "Player", isAI);
        base = world->CreateObject("Base")->AddComponent<DoorUnit>();
        base->maxHpPerAge = {1000};
        base->team = team;
        team->spawnBase = base;
        GameObject* root = world->CreateObject("Screen");
        root->AddComponent<RectTransform>()->sizeDelta = {1136, 640};
        GameObject* barObject = Rect("Bar", &root->transform(), {kWidth, 20});
        Transform* t = &barObject->transform();
        Image* lagged = Fill("Lagged", t);
        Image* current = Fill("Current", t);
        Label* count = Text("Count", t, countWidth);
        Label* max = Text("Max", t, 50);
        Label* damage = Text("Damage", t, 40);
        auto* bar = barObject->AddComponent<HealthBarVC>();
        bar->currentHealthBar = current;
        bar->laggedHealthBar = lagged;
        bar->currentHealthCount = count;
        bar->maxHeathCount = max;
        bar->damageTakenText = damage;
        bar->team = team;
        HPBarAppearance& a = bar->appearance;
        a.showCurrentHealthCount = true;
        a.showMaxHealth = false;
        a.showDamageTakenCount = true;
        a.showAnimatedHealthBarChange = animated;
        a.animatedBarChangeSettings.delay = 0.5f;
        a.animatedBarChangeSettings.duration = 1.0f;
        a.damageTakenSettings.FreshColor = Color::White();
        a.damageTakenSettings.FadeColor = Color::Clear();
        a.damageTakenSettings.FadeDelay = 0.5f;
        a.damageTakenSettings.FadeDuration = 1.0f;
        Step(); // start-up
        return bar;
    }
    void Hit(HealthBarVC* bar, int damage) {
        base->currentHealthDeficit += damage;
        bar->UpdateForDoorTookDamage(base, damage);
    }
    // Distance of the damage label from the bar's left and right edges (UI units).
    static std::pair<float, float> Insets(const HealthBarVC& bar) {
        const auto b = bar.rectTransform->GetWorldCorners();
        const auto l = bar.damageTakenText->rectTransform()->GetWorldCorners();
        return {l[0].x - b[0].x, b[2].x - l[2].x};
    }

    Team* team = nullptr;
    DoorUnit* base = nullptr;
};

TEST_F(BaseBar, TheHitNumberSitsAtTheEndOfTheFillsAndNeverOnTheCountLabel) {
    struct Case {
        bool isAI;
        int deficit;      // health taken before the measured hit (of 1000)
        float countWidth; // width of the current-health label
        bool leftEdge;    // the label is placed against the bar's left edge
        float inset;      // UI units from that edge
        TextAnchor align;
    };
    const Case cases[] = {
        // 30 % left: against the empty end, inset by the health left (or the count label if wider).
        {false, 700, 30, true, 0.3f * kWidth, TextAnchor::MiddleLeft},
        {false, 700, 90, true, 90, TextAnchor::MiddleLeft},
        {true, 700, 30, false, 0.3f * kWidth, TextAnchor::MiddleRight},
        // 80 % left: against the full end, inset by the damage taken.
        {false, 200, 30, false, 0.2f * kWidth, TextAnchor::MiddleRight},
        {true, 200, 30, true, 0.2f * kWidth, TextAnchor::MiddleLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isAI) + " " + std::to_string(c.deficit) + " " +
                     std::to_string(c.countWidth));
        SetUp();
        HealthBarVC* bar = MakeBar(c.isAI, false, c.countWidth);
        Hit(bar, c.deficit);
        EXPECT_EQ(bar->damageTakenText->Text(), "-" + std::to_string(c.deficit));
        EXPECT_FLOAT_EQ(bar->damageTakenText->rectTransform()->size().x, HealthBarVC::kDamageTextWidth);
        const auto [left, right] = Insets(*bar);
        EXPECT_NEAR(c.leftEdge ? left : right, c.inset, 1e-3f);
        EXPECT_EQ(bar->damageTakenText->alignment, c.align);
    }
}

TEST_F(BaseBar, AnUnanimatedBarKeepsTheLaggedFillOnTheCurrentOne) {
    HealthBarVC* bar = MakeBar(false, false);
    EXPECT_FLOAT_EQ(bar->laggedHealthBar->fillAmount, 1);
    for (int damage : {100, 250, 400}) {
        Hit(bar, damage);
        EXPECT_FLOAT_EQ(bar->laggedHealthBar->fillAmount, bar->currentHealthBar->fillAmount);
        Step(10);
        EXPECT_FLOAT_EQ(bar->laggedHealthBar->fillAmount, bar->currentHealthBar->fillAmount);
    }
    EXPECT_FLOAT_EQ(bar->currentHealthBar->fillAmount, 0.25f);
    EXPECT_EQ(bar->currentHealthCount->Text(), "250");
}

TEST_F(BaseBar, TheLaggedFillGrowsAtStartUpThenTrailsEveryHit) {
    HealthBarVC* bar = MakeBar(false, true);
    Image* lagged = bar->laggedHealthBar.Get();
    EXPECT_FLOAT_EQ(bar->currentHealthBar->fillAmount, 1);
    // Empty for 0.8 s plus the delay, then it grows over the duration.
    Step(Frames(1.3f) - 2);
    EXPECT_FLOAT_EQ(lagged->fillAmount, 0);
    Step(Frames(0.5f) + 2);
    EXPECT_NEAR(lagged->fillAmount, 0.5f, 0.03f);
    Step(Frames(0.6f));
    EXPECT_FLOAT_EQ(lagged->fillAmount, 1);

    Hit(bar, 400);
    EXPECT_FLOAT_EQ(bar->currentHealthBar->fillAmount, 0.6f);
    Step(Frames(0.4f));
    EXPECT_FLOAT_EQ(lagged->fillAmount, 1); // waits
    Hit(bar, 200);                          // a new hit restarts the wait
    Step(Frames(0.4f));
    EXPECT_FLOAT_EQ(lagged->fillAmount, 1);
    Step(Frames(0.6f));
    EXPECT_NEAR(lagged->fillAmount, 0.7f, 0.03f);
    Step(Frames(0.6f));
    EXPECT_FLOAT_EQ(lagged->fillAmount, 0.4f);
}

TEST_F(BaseBar, TheHitNumberHoldsThenFades) {
    HealthBarVC* bar = MakeBar(false, false);
    Label* number = bar->damageTakenText.Get();
    EXPECT_FLOAT_EQ(number->color.a, 0);
    Hit(bar, 50);
    Step(Frames(0.5f) - 1);
    EXPECT_FLOAT_EQ(number->color.a, 1);
    Step(Frames(0.5f));
    EXPECT_NEAR(number->color.a, 0.5f, 0.03f);
    Step(Frames(0.6f));
    EXPECT_FLOAT_EQ(number->color.a, 0);
}

// The last blow of a match lands as its clock winds down to a stop (and a hit may come just before a pause):
// the number still fades, on the real clock, instead of staying on the empty bar.
TEST_F(BaseBar, TheHitNumberFadesWhileTheMatchClockStands) {
    HealthBarVC* bar = MakeBar(true, true);
    Label* number = bar->damageTakenText.Get();
    Hit(bar, 307);
    Time::SetTimeScale(0);
    Step(Frames(0.5f) - 1);
    EXPECT_FLOAT_EQ(number->color.a, 1);
    EXPECT_EQ(number->Text(), "-307");
    Step(Frames(1.1f));
    EXPECT_FLOAT_EQ(number->color.a, 0);
    Time::SetTimeScale(1);
}

TEST_F(BaseBar, AnAgeUpRefreshesTheFillsTheCountsAndTheNotches) {
    HealthBarVC* bar = MakeBar(false, false);
    bar->appearance.showMaxHealth = true;
    base->maxHpPerAge = {2000};
    base->currentHealthDeficit = 500;
    bar->UpdateForNewMaxHealth(base);
    EXPECT_FLOAT_EQ(bar->currentHealthBar->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(bar->laggedHealthBar->fillAmount, 0.75f);
    EXPECT_EQ(bar->maxHeathCount->Text(), "2000");
    EXPECT_EQ(bar->currentHealthCount->Text(), "1500");
}

class Notches : public BaseBar {
protected:
    // An overlay on an image of 100 x 10 UI units: a texture of 200 x 20 pixels.
    NotchedHealthBarVC* MakeNotches(bool rightToLeft) {
        GameObject* o = Rect("Notches", nullptr, {100, 10});
        o->SetActive(false); // created with its designer values, as a loaded template would be
        auto* image = o->AddComponent<Image>();
        image->SetEnabled(false);
        auto* n = o->AddComponent<NotchedHealthBarVC>();
        n->notchColor = Color{1, 0, 0, 1};
        n->notchColorSmall = Color{0, 0, 1, 1};
        n->notchWidthBig = 4;
        n->notchWidthSmall = 2;
        n->notchPercHeightBig = 0.5f;    // 10 of 20 rows
        n->notchPercHeightSmall = 0.02f; // of twice the width: 4 rows
        n->bigNotchHealth = 500;
        n->smallNotchHealth = 100;
        n->crowdedHealthThreshold = 5000;
        n->crowdedNotchWidthBig = 2;
        n->crowdedNotchWidthSmall = 1;
        n->rightToLeft = rightToLeft;
        o->SetActive(true);
        return n;
    }
    static Color Pixel(const NotchedHealthBarVC& n, int column, int row) {
        return n.baseTexture->GetPixel(column, row);
    }
};

TEST_F(Notches, BigNotchesEveryHalfAndSmallOnesEveryTenthHangFromTheTop) {
    NotchedHealthBarVC* n = MakeNotches(false);
    EXPECT_TRUE(n->notchImage->enabled());
    EXPECT_EQ(n->pixelWidth, 200);
    EXPECT_EQ(n->pixelHeight, 20);
    EXPECT_FLOAT_EQ(n->notchHeightBig, 10);
    EXPECT_FLOAT_EQ(n->notchHeightSmall, 4);
    n->UpdateForNewMaxHealth(1000);
    EXPECT_TRUE(n->notchImage->enabled()); // painted headless, it shows in the first renderer made later
    const Color big = n->notchColor, small = n->notchColorSmall, none = Color::Clear();
    const int top = 19;
    // Big notches (4 px) centred on 0 %, 50 % and 100 %.
    for (int column : {0, 1, 98, 99, 100, 101, 198, 199}) {
        EXPECT_EQ(Pixel(*n, column, top), big) << column;
        EXPECT_EQ(Pixel(*n, column, 11), big) << column;
        EXPECT_EQ(Pixel(*n, column, 10), none) << column;
    }
    // Small notches (2 px) every 10 %, shorter.
    for (int column : {19, 20, 39, 40, 179, 180}) {
        EXPECT_EQ(Pixel(*n, column, top), small) << column;
        EXPECT_EQ(Pixel(*n, column, 17), small) << column;
        EXPECT_EQ(Pixel(*n, column, 16), none) << column;
    }
    for (int column : {10, 21, 50, 97, 102})
        EXPECT_EQ(Pixel(*n, column, top), none) << column;
    EXPECT_NE(n->notchImage->ResolveSprite(), nullptr);
}

TEST_F(Notches, AMirroredBarDrawsItsNotchesFromTheRight) {
    // 800 health: big notches every 125 px (at 0 and 125), small ones every 25 px.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        SetUp();
        NotchedHealthBarVC* n = MakeNotches(mirrored);
        n->UpdateForNewMaxHealth(800);
        auto at = [&](int i) { return Pixel(*n, mirrored ? 199 - i : i, 19); };
        for (int i : {0, 1, 123, 124, 125, 126})
            EXPECT_EQ(at(i), n->notchColor) << i;
        for (int i : {24, 25, 74, 75})
            EXPECT_EQ(at(i), n->notchColorSmall) << i;
        for (int i : {2, 60, 122, 127})
            EXPECT_EQ(at(i), Color::Clear()) << i;
    }
}

TEST_F(Notches, ACrowdedBarKeepsItsNarrowNotchesForTheRestOfTheMatch) {
    NotchedHealthBarVC* n = MakeNotches(false);
    n->UpdateForNewMaxHealth(5000);
    EXPECT_FLOAT_EQ(n->notchWidthBig, 4);
    n->UpdateForNewMaxHealth(6000);
    EXPECT_FLOAT_EQ(n->notchWidthBig, 2);
    EXPECT_FLOAT_EQ(n->notchWidthSmall, 1);
    n->UpdateForNewMaxHealth(1000);
    EXPECT_FLOAT_EQ(n->notchWidthBig, 2);
    // 2 px big notches centred on 0 %: only the first column and the last.
    EXPECT_EQ(Pixel(*n, 0, 19), n->notchColor);
    EXPECT_EQ(Pixel(*n, 1, 19), Color::Clear());
    EXPECT_EQ(Pixel(*n, 199, 19), n->notchColor);
}

} // namespace
} // namespace tf::game::testing
