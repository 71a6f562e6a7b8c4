// The local game service through real HTTP on 127.0.0.1: catalogue checks, sign-in, reports, scores, pages.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/games/CatalogTexts.h"
#include "tools/games/GameCatalog.h"
#include "tools/games/GameServiceServer.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tf::games::CatalogTexts;
using tf::games::GameCatalog;
using tf::games::GameServiceServer;

namespace {

// Tests that load this read the shipped data file itself, so changing the entries they name, or
// the order of its achievements, means changing their expectations too.
const std::string kCatalogFile = std::string(TF_TEST_DIR) + "/../data/persistence/achievements.json";
const std::string kStringsDir = std::string(TF_TEST_DIR) + "/../data/strings";

// The game's own tables: the pages' wording comes from them.
const CatalogTexts& ShippedTexts() {
    // Loaded on the first call and kept until the program ends. Initialising a function-local
    // static is thread-safe, and if loading throws, the next call tries again. Callers get a
    // reference, so a test that needs other wording has to build its own CatalogTexts.
    static const CatalogTexts texts = CatalogTexts::Load(kStringsDir);
    return texts;
}

// Tests index the answers by the order given here: achievements[0] is the visible "Victory" and
// achievements[1] the hidden "Secret". The two boards rank in opposite directions, so one set of
// tests covers both orders. The titles are literal text, not "@str:" references, and so need no
// entry in a string table.
GameCatalog SmallCatalog() {
    return GameCatalog::Parse(R"({"achievements": [
        {"id": "Victory", "title": "胜利", "description": "赢一场", "hidden": false},
        {"id": "Secret", "title": "隐藏", "description": "不告诉你", "hidden": true}],
      "leaderboards": [
        {"id": "fast", "title": "最快", "order": "ascending", "unit": "秒"},
        {"id": "many", "title": "最多", "order": "descending"}]})",
                              "small.json");
}

// A service on a free port, served by a thread of its own for the test's lifetime.
class RunningService {
public:
    // The caller passes the database path, which lets a later service open the file an earlier one
    // left. Catalogue and texts come in by value and are moved into the server, so each service
    // has its own.
    explicit RunningService(const fs::path& db, GameCatalog catalog = SmallCatalog(),
                            CatalogTexts texts = ShippedTexts())
        : server_(std::move(catalog), std::move(texts), db.string(), "9.9.9") {
        // Port 0 lets the system pick an unused port. Binding comes before the thread starts, so
        // port_ is settled before a client or the serving thread can need it.
        port_ = server_.Bind(0);
        // Run blocks while it serves, hence the separate thread. The lambda holds this, so the
        // object must stay at its address until the destructor has joined.
        thread_ = std::thread([this] { server_.Run(); });
        httplib::Client c("127.0.0.1", port_);
        // Waits until the server answers, with up to 100 tries and 10 ms between them, so a test's
        // first request does not race the thread's start. A Result is false only when no response
        // came at all; a response with any status ends the wait.
        for (int i = 0; i < 100 && !c.Get("/api/health"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~RunningService() {
        // Stop has to come before join, because Run returns only once stopped and join would
        // otherwise wait forever. Without the join, destroying a thread that is still joinable
        // would terminate the whole test program.
        server_.Stop();
        thread_.join();
    }
    int Port() const { return port_; }
    // A new client for each call, so no connection, header or cookie carries over from one request
    // to the next. What identifies a player is the token alone.
    httplib::Client Client() const { return httplib::Client("127.0.0.1", port_); }
    // Signs `player` in and answers the token.
    std::string SignIn(const std::string& player) {
        // The name goes through the JSON writer, so quotes, angle brackets and Chinese characters
        // reach the server as a correctly quoted string.
        auto r = Client().Post("/api/signin", json{{"player", player}}.dump(), "application/json");
        EXPECT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        return json::parse(r->body)["token"].get<std::string>();
    }
    httplib::Result Post(const std::string& path, const json& body, const std::string& token,
                         httplib::Headers extra = {}) {
        // extra is a copy, so the caller's headers stay as they were. Headers is a multimap:
        // emplace adds Authorization next to entries such as Origin and does not replace them.
        extra.emplace("Authorization", "Bearer " + token);
        return Client().Post(path, extra, body.dump(), "application/json");
    }
    httplib::Result Get(const std::string& path, const std::string& token = "", httplib::Headers h = {}) {
        // With an empty token no Authorization header is sent at all, which is how the tests read
        // pages and boards as a visitor who is not signed in.
        if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
        return Client().Get(path, h);
    }

private:
    // Members are built in this order, so the server exists before the thread that uses it can
    // start.
    GameServiceServer server_;
    int port_ = -1;
    std::thread thread_;
};

// Gives each test a directory of its own for the database. Services are locals of the test body,
// so they are stopped and destroyed before TearDown deletes the files under them.
class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the test name
        // separates the tests within one program.
        dir_ = fs::temp_directory_path() / ("tf-games-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left; a stored score or
        // percentage would change the results. Removing a path that does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The same path on every call within a test, which is what makes a second service see the
    // first one's records.
    fs::path Db() const { return dir_ / "games.db"; }
    fs::path dir_;
};

} // namespace

TEST(GameCatalogTest, TheGamesFileListsTwentyNineAchievementsAndTheBoards) {
    GameCatalog c = GameCatalog::Load(kCatalogFile);
    // Asserted, not just expected, because front() and back() on an empty list are undefined.
    ASSERT_EQ(c.Achievements().size(), 29u);
    EXPECT_EQ(c.Achievements().front().id, "Victory");
    EXPECT_EQ(c.Achievements().back().id, "Voltornator_the_vicious");
    // The pointer is checked first since the next line dereferences it.
    ASSERT_NE(c.FindLeaderboard("fastest_insane_victory"), nullptr);
    EXPECT_TRUE(c.FindLeaderboard("fastest_insane_victory")->ascending);
    EXPECT_FALSE(c.FindLeaderboard("generals_beaten")->ascending);
}

// Each message has the form file, JSON pointer, what was expected, what was found. The pointer
// counts from 0, so the second of two achievements with the id "a" is reported at
// /achievements/1/id. Text that is not JSON has no field to point at and is reported at the root,
// "/".
TEST(GameCatalogTest, BadCataloguesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"leaderboards": []})", "bad.json: /achievements: expected a field \"achievements\", found none"},
        {R"({"achievements": [{"title": "t", "description": "d", "hidden": false}]})",
         "bad.json: /achievements/0/id: expected a field \"id\", found none"},
        {R"({"achievements": [{"id": "", "title": "t", "description": "d", "hidden": false}]})",
         "bad.json: /achievements/0/id: expected a non-empty string, found a string"},
        {R"({"achievements": [{"id": "a", "title": "t", "description": "d", "hidden": 1}]})",
         "bad.json: /achievements/0/hidden: expected a boolean, found a number"},
        {R"({"achievements": [{"id": "a", "title": "t", "description": "d", "hidden": false},
                              {"id": "a", "title": "t", "description": "d", "hidden": false}]})",
         "bad.json: /achievements/1/id: expected an identifier used once, found \"a\" again"},
        {R"({"achievements": [], "leaderboards": [{"id": "b", "title": "t", "order": "up"}]})",
         "bad.json: /leaderboards/0/order: expected \"ascending\" or \"descending\", found \"up\""},
        {"{nope", "bad.json: /: expected valid JSON, found a syntax error"},
    };
    for (const auto& c : cases) {
        try {
            // "bad.json" is only the name used in messages; the text comes from the case and no
            // such file is opened.
            GameCatalog::Parse(c.text, "bad.json");
            // Reached only when Parse returns normally. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tf::DataError& e) {
            // Compares the whole message, so rewording one in the parser means changing this table
            // too.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(GameServiceTest, ADirectoryOrMissingCatalogueIsNamed) {
    EXPECT_THROW(
        {
            try {
                // The directory exists, so this is a different failure from the missing file
                // below: the path can be found but does not hold a catalogue.
                GameCatalog::Load(dir_.string());
            } catch (const tf::DataError& e) {
                EXPECT_EQ(e.file(), dir_.string());
                EXPECT_EQ(e.found(), "a directory");
                // Rethrown so that EXPECT_THROW still sees the exception after its fields have
                // been checked; swallowing it here would count as nothing thrown.
                throw;
            }
        },
        tf::DataError);
    EXPECT_THROW(GameCatalog::Load((dir_ / "none.json").string()), tf::DataError);
}

TEST_F(GameServiceTest, ASignedInPlayersReportsAreKeptAcrossRestarts) {
    {
        // The inner scope matters: this service is stopped and destroyed at its end, before the
        // second one opens the same database file.
        RunningService s(Db());
        std::string token = s.SignIn("小明");
        auto r = s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", 100.0}}, token);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        EXPECT_TRUE(json::parse(r->body)["completed"].get<bool>());
        // Reporting again completes nothing new.
        r = s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", 100.0}}, token);
        // The flag tells whether this very report completed the achievement, not whether it is
        // complete, so the repeat gives false while the stored value stays 100.
        EXPECT_FALSE(json::parse(r->body)["completed"].get<bool>());
    }
    RunningService again(Db());
    // The old token died with the old process.
    auto stale = again.Get("/api/achievements", "0123");
    EXPECT_EQ(stale->status, 401);
    std::string token = again.SignIn("小明");
    auto list = json::parse(again.Get("/api/achievements", token)->body);
    EXPECT_EQ(list["player"], "小明");
    // The list follows the catalogue, not the records: "Secret" was never reported and still
    // appears, at 0 percent.
    ASSERT_EQ(list["achievements"].size(), 2u);
    EXPECT_EQ(list["achievements"][0]["percent"].get<double>(), 100.0);
    EXPECT_FALSE(list["achievements"][0]["completedAt"].get<std::string>().empty());
    EXPECT_EQ(list["achievements"][1]["percent"].get<double>(), 0.0);
}

TEST_F(GameServiceTest, RefusedRequests) {
    RunningService s(Db());
    std::string token = s.SignIn("p");
    // The requests are sent while the array below is being filled, one after another, and the loop
    // afterwards only compares the stored results. A case therefore cannot depend on a check made
    // in the loop.
    struct Case {
        const char* what;
        int status;
        httplib::Result result;
    };
    // Browsers add an Origin header to requests that a page's script posts. The service refuses
    // such requests with 403 even when the token is valid, as the two web page cases show.
    httplib::Headers page{{"Origin", "http://evil.example"}};
    Case cases[] = {
        {"no token", 401,
         s.Client().Post("/api/achievements/report", R"({"id":"Victory","percent":100})",
                         "application/json")},
        {"unknown token", 401,
         s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", 100}}, "beef")},
        {"unknown achievement", 404,
         s.Post("/api/achievements/report", {{"id", "Nope"}, {"percent", 100}}, token)},
        {"percent as text", 400,
         s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", "all"}}, token)},
        {"report from a web page", 403,
         s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", 100}}, token, page)},
        {"sign-in from a web page", 403,
         s.Client().Post("/api/signin", page, R"({"player":"x"})", "application/json")},
        {"empty name", 400, s.Client().Post("/api/signin", R"({"player":""})", "application/json")},
        {"control character in the name", 400,
         s.Client().Post("/api/signin", "{\"player\":\"a\\u0001\"}", "application/json")},
        {"not JSON", 400, s.Client().Post("/api/signin", "player=x", "application/x-www-form-urlencoded")},
        {"unknown board", 404, s.Post("/api/leaderboards/score", {{"board", "none"}, {"score", 3}}, token)},
        {"fractional score", 400,
         s.Post("/api/leaderboards/score", {{"board", "fast"}, {"score", 3.5}}, token)},
    };
    for (auto& c : cases) {
        // A false Result means no response arrived and must not be dereferenced, so the test stops
        // here instead of reading a status.
        ASSERT_TRUE(c.result) << c.what;
        EXPECT_EQ(c.result->status, c.status) << c.what;
    }
    // Nothing refused was recorded.
    auto list = json::parse(s.Get("/api/achievements", token)->body);
    // Entry 0 is "Victory", the achievement that the refused reports, apart from the unknown id,
    // tried to set.
    EXPECT_EQ(list["achievements"][0]["percent"].get<double>(), 0.0);
}

TEST_F(GameServiceTest, ProgressNeverGoesDownAndCompletesOnce) {
    RunningService s(Db());
    std::string token = s.SignIn("p");
    // Posts one report for "Secret" and answers its "completed" flag, so each line below checks a
    // single step on the same stored progress.
    auto report = [&](double percent) {
        return json::parse(s.Post("/api/achievements/report", {{"id", "Secret"}, {"percent", percent}}, token)
                               ->body)["completed"]
            .get<bool>();
    };
    // Step by step: 40 is progress without completion, 20 is lower and completes nothing, 150
    // counts as 100 and completes, and a further 100 finds it complete already. Each result
    // depends on the calls before it, so the order has to stay.
    EXPECT_FALSE(report(40));
    EXPECT_FALSE(report(20));
    EXPECT_TRUE(report(150)); // clamped to 100
    EXPECT_FALSE(report(100));
    auto list = json::parse(s.Get("/api/achievements", token)->body);
    // Shows that the 150 was stored as 100. "Secret" is entry 1 of the small catalogue.
    EXPECT_EQ(list["achievements"][1]["percent"].get<double>(), 100.0);
}

TEST_F(GameServiceTest, LeaderboardsKeepEachPlayersBestInTheBoardsOrder) {
    RunningService s(Db());
    std::string a = s.SignIn("a"), b = s.SignIn("b");
    // Answers the "best" flag, which compares a score with the same player's earlier ones on that
    // board and not with other players' scores.
    auto score = [&](const std::string& token, const char* board, int v) {
        return json::parse(
                   s.Post("/api/leaderboards/score", {{"board", board}, {"score", v}}, token)->body)["best"]
            .get<bool>();
    };
    // On "fast" the lower value wins: 300 is a's first score and so a best, 400 is worse, 250
    // improves it. b's 280 is a best for b although it stays behind a's 250.
    EXPECT_TRUE(score(a, "fast", 300));
    EXPECT_FALSE(score(a, "fast", 400)); // slower is no best
    EXPECT_TRUE(score(a, "fast", 250));
    EXPECT_TRUE(score(b, "fast", 280));
    EXPECT_TRUE(score(a, "many", 2));
    EXPECT_TRUE(score(b, "many", 5));
    // Read without a token: the boards are open to visitors who are not signed in.
    auto fast = json::parse(s.Get("/api/leaderboards/fast")->body)["scores"];
    // Four scores were sent to this board, but each player has one row, so a appears once, with
    // 250.
    ASSERT_EQ(fast.size(), 2u);
    EXPECT_EQ(fast[0]["player"], "a");
    EXPECT_EQ(fast[0]["score"], 250);
    EXPECT_EQ(fast[1]["player"], "b");
    auto many = json::parse(s.Get("/api/leaderboards/many")->body)["scores"];
    // On "many" the higher value wins, so b's 5 comes before a's 2. Ranks count from 1, not from
    // 0.
    EXPECT_EQ(many[0]["player"], "b");
    EXPECT_EQ(many[0]["rank"], 1);
}

TEST_F(GameServiceTest, PagesShowEarnedHiddenAndEscapedText) {
    RunningService s(Db());
    // Sign-in accepts a name made of markup; turning it into harmless text is the job of the page
    // that prints it. This name exercises that step.
    std::string token = s.SignIn("<script>x</script>");
    s.Post("/api/achievements/report", {{"id", "Victory"}, {"percent", 100}}, token);
    auto page = s.Get("/achievements");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    const std::string& html = page->body;
    // The search includes the x after the tag, so a script element belonging to the page itself
    // would not match. The next line then checks that the name is present in escaped form and was
    // not simply dropped.
    EXPECT_EQ(html.find("<script>x"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("已获得 1 / 2"), std::string::npos);
    EXPECT_NE(html.find("胜利"), std::string::npos);
    // The hidden one is not earned: neither its title nor its description shows.
    EXPECT_EQ(html.find("隐藏"), std::string::npos);
    // The description is checked as well as the title, since either would give the hidden
    // achievement away.
    EXPECT_EQ(html.find("不告诉你"), std::string::npos);
    EXPECT_NE(html.find("????????"), std::string::npos);
    EXPECT_NE(html.find("秘密"), std::string::npos);
    // Only an achievement was reported in this test, so the board is empty and the page has to say
    // so.
    auto board = s.Get("/leaderboard?board=fast");
    EXPECT_NE(board->body.find("还没有成绩"), std::string::npos);
}

TEST(CatalogTextsTest, TheShippedCatalogueHasEveryTitleInEveryLanguage) {
    GameCatalog c = GameCatalog::Load(kCatalogFile);
    // Check throws a DataError for a reference that a language lacks. The file name is passed only
    // so that the message can name it.
    EXPECT_NO_THROW(ShippedTexts().Check(c, kCatalogFile));
    // Compares order as well as content: "en" comes before "zh".
    EXPECT_EQ(ShippedTexts().Languages(), (std::vector<std::string>{"en", "zh"}));
    const auto& hard = *c.FindAchievement("Hardly_a_challenge");
    // The title in the catalogue is the same for both calls; the wording comes from the table of
    // the language asked for.
    EXPECT_EQ(ShippedTexts().Resolve("zh", hard.title), "毫无挑战");
    EXPECT_EQ(ShippedTexts().Resolve("en", hard.title), "Hardly a Challenge");
}

TEST(CatalogTextsTest, AReferenceMissingFromALanguageIsNamedWithItsField) {
    // English has a table, though an empty one, so it counts as a language and must supply every
    // referenced text. Leaving it out altogether would make this catalogue complete.
    CatalogTexts texts = CatalogTexts::FromTables({{"zh", {{"a.title", "胜利"}}}, {"en", {}}});
    // "plain" has no "@str:" prefix and is taken as it stands, so the title is the only field that
    // can be reported.
    GameCatalog c = GameCatalog::Parse(
        R"({"achievements": [{"id": "a", "title": "@str:a.title", "description": "plain", "hidden": false}]})",
        "cat.json");
    try {
        texts.Check(c, "cat.json");
        ADD_FAILURE() << "accepted a title the English table lacks";
    } catch (const tf::DataError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "cat.json: /achievements/0/title: expected a text in every language's string table, found no "
            "\"a.title\" in en");
    }
}

TEST(CatalogTextsTest, TheLanguageIsTheAskedOneTheBrowsersOrChinese) {
    // Empty tables are enough here, because choosing a language depends only on which languages
    // exist, not on their texts.
    CatalogTexts texts = CatalogTexts::FromTables({{"zh", {}}, {"en", {}}});
    // The order of choice is hl, then the browser's list by weight, then Chinese. In
    // "fr-FR,fr;q=0.9,en;q=0.8,zh;q=0.7" both French entries weigh most but have no table, so
    // English at 0.8 beats Chinese at 0.7. Unreadable input such as ";;,=,q=" ends at Chinese and
    // raises no error.
    struct Case {
        const char* hl;
        const char* acceptLanguage;
        const char* language;
    } cases[] = {
        {"", "", "zh"},
        {"en", "zh-CN,zh;q=0.9", "en"}, // ?hl= wins over the browser
        {"EN", "", "en"},
        {"fr", "", "zh"},             // a language we do not have
        {"", "en-GB,en;q=0.9", "en"}, // a region counts as its language
        {"", "fr-FR,fr;q=0.9,en;q=0.8,zh;q=0.7", "en"},
        {"", "zh;q=0.5, en;q=0.8", "en"}, // by weight, not by order
        {"", "de,ja", "zh"},
        {"", "en;q=0", "zh"}, // weight 0: not acceptable
        {"", ";;,=,q=", "zh"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts.Choose(c.hl, c.acceptLanguage), c.language) << c.hl << " / " << c.acceptLanguage;
}

TEST_F(GameServiceTest, PagesAndListsComeInTheLanguageAskedFor) {
    // Every text here is a reference, the unit included, so each one must follow the language of
    // the request. The titles differ from the shipped ones where that helps to tell the languages
    // apart.
    GameCatalog catalog = GameCatalog::Parse(R"({"achievements": [
        {"id": "Win", "title": "@str:t.win", "description": "@str:d.win", "hidden": false},
        {"id": "Shh", "title": "@str:t.shh", "description": "@str:d.shh", "hidden": true}],
      "leaderboards": [{"id": "fast", "title": "@str:b.fast", "order": "ascending", "unit": "@str:u.fast"}]})",
                                             "cat.json");
    // Holds only the catalogue's own texts at first. The loop below adds the page wording to each
    // language; a new text used by the pages has to be added to that list of ids as well.
    auto tables = std::map<std::string, std::map<std::string, std::string>>{{"zh",
                                                                             {{"t.win", "胜利"},
                                                                              {"d.win", "赢一场"},
                                                                              {"t.shh", "隐藏"},
                                                                              {"d.shh", "不告诉你"},
                                                                              {"b.fast", "最快"},
                                                                              {"u.fast", "秒"}}},
                                                                            {"en",
                                                                             {{"t.win", "Victory"},
                                                                              {"d.win", "Win one"},
                                                                              {"t.shh", "Hush"},
                                                                              {"d.shh", "Not telling"},
                                                                              {"b.fast", "Fastest"},
                                                                              {"u.fast", "s"}}}};
    // The pages' own wording from the shipped tables.
    for (auto& [language, table] : tables)
        for (const std::string id :
             {"games.header", "games.nav.achievements", "games.nav.leaderboard", "games.language",
              "games.html_lang", "games.player_achievements", "games.earned_count",
              "games.column.achievement", "games.column.description", "games.column.state", "games.earned_at",
              "games.not_earned", "games.no_scores", "games.column.rank", "games.column.player",
              "games.column.score", "games.column.time", "achievement.hidden.description"})
            table[id] = ShippedTexts().Get(language, id);
    // Passing these tables replaces the default shipped texts for this service. FromTables takes
    // them once the loop has filled them.
    RunningService s(Db(), std::move(catalog), CatalogTexts::FromTables(tables));
    std::string token = s.SignIn("小明");
    // One of two achievements earned and one score of 42 give the pages the "1 / 2" and "42 s"
    // that the cases look for.
    s.Post("/api/achievements/report", {{"id", "Win"}, {"percent", 100}}, token);
    s.Post("/api/leaderboards/score", {{"board", "fast"}, {"score", 42}}, token);

    // shown lists texts the page must contain, notShown those it must not. The second list catches
    // a page that mixes languages, for example an English board with the Chinese unit after the
    // score.
    struct Case {
        const char* what;
        std::string path;
        httplib::Headers headers;
        std::vector<std::string> shown, notShown;
    } cases[] = {
        {"default",
         "/achievements",
         {},
         {"lang=\"zh-CN\"", "小明 的成就", "已获得 1 / 2", "胜利", "赢一场", "秘密", "href=\"?hl=en\""},
         {"Victory", "Hush", "隐藏"}},
        {"?hl=en",
         "/achievements?hl=en",
         {{"Accept-Language", "zh-CN"}},
         {"lang=\"en\"", "小明&#39;s achievements", "Earned 1 / 2", "Victory", "Win one", "Secret",
          "????????", "/leaderboard?hl=en", "href=\"?hl=zh\""},
         {"胜利", "成就", "Hush"}},
        {"the browser's language",
         "/achievements",
         {{"Accept-Language", "en-US,en;q=0.9"}},
         {"Victory", "Earned 1 / 2"},
         {"胜利"}},
        {"the leaderboard in English",
         "/leaderboard?board=fast&hl=en",
         {},
         {"Fastest", "42 s", "Rank", "href=\"?board=fast&amp;hl=zh\""}, // the other language, same board
         {"最快", "秒"}},
        {"a player's page keeps the player in its language link",
         "/achievements?player=%E5%B0%8F%E6%98%8E&hl=en",
         {},
         {"小明&#39;s achievements", "href=\"?player=%E5%B0%8F%E6%98%8E&amp;hl=zh\""},
         {}},
        {"the leaderboard in Chinese", "/leaderboard?board=fast", {}, {"最快", "42 秒", "名次"}, {"Fastest"}},
    };
    for (auto& c : cases) {
        // Sent without a token; only the path and the headers of the case decide the language. In
        // the player case the escaped bytes are the UTF-8 form of the name: the page prints the
        // decoded name and escapes it again in its link.
        auto page = s.Get(c.path, "", c.headers);
        ASSERT_TRUE(page) << c.what;
        EXPECT_EQ(page->status, 200) << c.what;
        for (const auto& t : c.shown)
            EXPECT_NE(page->body.find(t), std::string::npos) << c.what << ": no " << t;
        for (const auto& t : c.notShown)
            EXPECT_EQ(page->body.find(t), std::string::npos) << c.what << ": shows " << t;
    }
    // The JSON lists too.
    auto list = json::parse(s.Get("/api/achievements?hl=en", token)->body);
    EXPECT_EQ(list["language"], "en");
    EXPECT_EQ(list["achievements"][0]["title"], "Victory");
    EXPECT_EQ(list["achievements"][0]["description"], "Win one");
    // The lists follow the same rules as the pages: the request above chose English by hl, this
    // one does so by header, and the last one has neither and gets Chinese.
    auto board = json::parse(s.Get("/api/leaderboards/fast", "", {{"Accept-Language", "en"}})->body);
    EXPECT_EQ(board["title"], "Fastest");
    EXPECT_EQ(json::parse(s.Get("/api/leaderboards/fast")->body)["title"], "最快");
}
