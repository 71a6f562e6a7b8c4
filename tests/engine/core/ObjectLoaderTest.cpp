// ObjectLoader: template files built from JSON, with errors that name the file, the JSON path, what was
// expected and what was found; a file that fails leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// Builds templates from JSON text and checks the resulting objects, or the error and what is left
// in the world after it. The two components declared here give the loader plain values, ranges,
// lists and references to read through VisitFields. Each test has its own folder, world and
// loader. Fields are read while a file loads, but a reference to a template that is not there yet
// waits until Finish, so an error can come from either step and the tests for bad references call
// both.
class Catapult : public Component {
    TF_COMPONENT(Catapult, Component)
public:
    float range = 10;
    int ammo = 3;
    std::string shot = "Rock";
    Ref<GameObject> arm;
    Ref<Catapult> partner;
    Ref<GameObject> projectile; // a template
    std::vector<Ref<GameObject>> wheels;
    std::vector<float> reloadTimes;
    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("range", range, Range::From(0, 1000));
        // The range also supplies the wording of the error: -84 gives "a number from 0 to 100".
        // Changing the limits here changes what the table of bad files has to expect.
        v("ammo", ammo, Range{0, 100});
        // Above leaves out the limit itself, and on a list the range holds for each element. In
        // [1.5, 0] the second element fails, and the error path ends in its index, reloadTimes/1.
        // Says replaces the usual wording of the range.
        v("reloadTimes", reloadTimes, Range::Above(0).Says("seconds above 0"));
        v("shot", shot);
        v("arm", arm);
        v("partner", partner);
        v("projectile", projectile);
        v("wheels", wheels);
    }
};
TF_DEFINE_COMPONENT(Catapult)

class Wheel : public Component {
    TF_COMPONENT(Wheel, Component)
public:
    Ref<Catapult> owner;
    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("owner", owner);
    }
};
TF_DEFINE_COMPONENT(Wheel)

class Loader : public ::testing::Test {
protected:
    // The loader finds a component by the name in its "type" field, so both types must be
    // registered before a test loads anything. The registry is shared by the whole process and
    // BadFiles inherits this function, so the same types are registered once more for that suite.
    static void SetUpTestSuite() {
        TypeRegistry::Instance().Register<Catapult>();
        TypeRegistry::Instance().Register<Wheel>();
    }
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tf_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterized test contains a slash, as in
        // GiveADataErrorNamingFileAndPath/malformed, so the folder can be two levels deep and its
        // parent has to be created too.
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller loads the file.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
    World world;
    // Declared after world because it is built from it; members are destroyed in reverse order, so
    // the loader goes first.
    ObjectLoader loader{world};
};

TEST_F(Loader, BuildsTheTreeWithFieldsAndReferences) {
    Write("a_rock.json", R"({"name": "Rock", "scale": [0.5, 0.5, 1]})");
    // The two files show both accepted shapes, a single template at the top level and a
    // "templates" list. The wheels name their owner in two ways, "#Catapult" and ".", and both
    // must reach the Catapult component on the root, although neither wheel has one itself.
    Write("b_catapult.json", R"({"templates": [{
        "name": "Catapult", "tag": "Siege", "layer": 9, "active": false,
        "position": [1, 2, 3], "rotation": [0, 180, 0], "scale": [2, 2, 2],
        "components": [{"type": "Catapult", "range": 25.5, "ammo": 7, "shot": "Boulder",
                        "arm": "Frame/Arm", "partner": "", "projectile": "@Rock",
                        "wheels": ["WheelA", "WheelB"]}],
        "children": [
            {"name": "Frame", "children": [{"name": "Arm", "position": [0, 1]}]},
            {"name": "WheelA", "components": [{"type": "Wheel", "owner": "#Catapult"}]},
            {"name": "WheelB", "components": [{"type": "Wheel", "owner": "."}]}
        ]}]})");
    // Finish is not called in this test, so LoadFolder has to leave the references resolved, those
    // inside the tree as well as "@Rock", which points into the other file.
    std::vector<GameObject*> roots = loader.LoadFolder(dir.string());
    ASSERT_EQ(roots.size(), 2u);
    GameObject* cat = world.FindTemplate("Catapult");
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->IsTemplate());
    EXPECT_EQ(cat->tag, "Siege");
    EXPECT_EQ(cat->layer(), 9);
    EXPECT_FALSE(cat->activeSelf());
    EXPECT_EQ(cat->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(cat->transform().localEulerAngles().y, 180, 1e-3);
    EXPECT_EQ(cat->transform().localScale(), (Vec3{2, 2, 2}));
    ASSERT_EQ(cat->transform().childCount(), 3);
    // The file gives two numbers, [0, 1], and the missing z becomes 0.
    EXPECT_EQ(cat->transform().Find("Frame/Arm")->localPosition(), (Vec3{0, 1, 0}));

    auto* c = cat->GetComponent<Catapult>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->range, 25.5f);
    EXPECT_EQ(c->ammo, 7);
    EXPECT_EQ(c->shot, "Boulder");
    EXPECT_EQ(c->arm.Get(), &cat->transform().Find("Frame/Arm")->gameObject());
    EXPECT_EQ(c->partner.Get(), c);
    EXPECT_EQ(c->projectile.Get(), world.FindTemplate("Rock"));
    ASSERT_EQ(c->wheels.size(), 2u);
    EXPECT_EQ(c->wheels[1].Get(), &cat->transform().Find("WheelB")->gameObject());
    EXPECT_EQ(cat->transform().Find("WheelA")->gameObject().GetComponent<Wheel>()->owner.Get(), c);
    EXPECT_EQ(cat->transform().Find("WheelB")->gameObject().GetComponent<Wheel>()->owner.Get(), c);

    // A copy points into itself and still at the projectile template.
    GameObject* live = world.Instantiate(*cat);
    auto* lc = live->GetComponent<Catapult>();
    EXPECT_EQ(lc->arm.Get(), &live->transform().Find("Frame/Arm")->gameObject());
    EXPECT_EQ(lc->projectile.Get(), world.FindTemplate("Rock"));
}

TEST_F(Loader, ATemplateCanStartFromAnotherAndChangeItsComponents) {
    // LoadJson takes JSON that is already parsed, so nothing is written to disk. Its second
    // argument is the name that an error reports as the file.
    loader.LoadJson(nlohmann::json::parse(R"({"name": "Catapult", "tag": "Siege",
        "components": [{"type": "Catapult", "range": 20, "ammo": 2}]})"),
                    "base.json");
    loader.LoadJson(nlohmann::json::parse(R"({"name": "BigCatapult", "template": "Catapult",
        "components": [{"type": "Catapult", "ammo": 9}, {"type": "Wheel"}]})"),
                    "big.json");
    GameObject* big = world.FindTemplate("BigCatapult");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->tag, "Siege");
    // The Catapult entry changes the component copied from the base instead of adding a second
    // one, so there are two components: that one and the new Wheel. Ammo becomes 9, while range,
    // which the entry leaves out, keeps the base's 20.
    ASSERT_EQ(big->Components().size(), 2u);
    EXPECT_EQ(big->GetComponent<Catapult>()->range, 20.f);
    EXPECT_EQ(big->GetComponent<Catapult>()->ammo, 9);
    EXPECT_EQ(world.FindTemplate("Catapult")->GetComponent<Catapult>()->ammo, 2) << "the base is unchanged";
}

// One row of the table: a file's text and the parts of the message it must produce, which reads
// "file: path: expected ..., found ...".
struct BadFile {
    // Names both the file and the test, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires of parameter names.
    const char* label;
    const char* text;
    const char* path;     // JSON path in the message
    const char* expected; // part of the message after "expected"
    const char* found;    // part of the message after "found"
};

class BadFiles : public Loader, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, GiveADataErrorNamingFileAndPath) {
    const BadFile& b = GetParam();
    world.CreateTemplate("Existing"); // a name that must survive the failed load
    std::string file = Write(std::string(b.label) + ".json", b.text);
    try {
        loader.LoadFile(file);
        // Some references are settled only here, so a row may throw from LoadFile or from this
        // call; both count as the file's error.
        loader.Finish();
        FAIL() << "no error for " << b.label;
    } catch (const DataError& e) {
        std::string msg = e.what();
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.path(), b.path) << msg;
        // An error about the file as a whole has an empty path, which the message shows as "/".
        // The malformed row therefore reads "file: /: expected valid JSON".
        const std::string shownPath = *b.path ? b.path : "/";
        EXPECT_NE(msg.find(file + ": " + shownPath + ": expected "), std::string::npos) << msg;
        EXPECT_NE(msg.find(b.expected), std::string::npos) << msg;
        // Matches only the start of the found part, so the message may go on with more detail
        // after it.
        EXPECT_NE(msg.find(std::string(", found ") + b.found), std::string::npos) << msg;
    }
    EXPECT_EQ(world.FindTemplate("Catapult"), nullptr) << "no half-built template left behind";
    // In some rows Spare is a valid template ahead of the bad one. It must go as well, since a
    // file is taken whole or not at all.
    EXPECT_EQ(world.FindTemplate("Spare"), nullptr);
    EXPECT_EQ(world.Templates().size(), 1u);
    EXPECT_NE(world.FindTemplate("Existing"), nullptr);
}

// Paths count from 0, so /templates/1/components/0/rnage is a field of the first component of the
// second template. The number rows fail at different stages: 1e400 does not fit a double and is
// refused by the parser, with no path; 1099511627776 parses but does not fit 32 bits, so the
// message names the integer type and not the range 0 to 100; 1e30 is a valid number and fails the
// field's range.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(
        BadFile{"malformed", R"({"name": "Catapult", )", "", "valid JSON", "a syntax error"},
        BadFile{"top_level_field", R"({"templates": [{"name": "Catapult"}], "version": 2})", "/version",
                "only \"templates\"", "unknown field \"version\""},
        BadFile{"object_field", R"({"name": "Catapult", "colour": "red"})", "/colour", "a known field",
                "unknown field \"colour\""},
        BadFile{"component_field",
                R"({"templates": [{"name": "Spare"}, {"name": "Catapult",
                    "components": [{"type": "Catapult", "rnage": 3}]}]})",
                "/templates/1/components/0/rnage", "a known field", "unknown field \"rnage\""},
        BadFile{"wrong_type", R"({"name": "Catapult", "components": [{"type": "Catapult", "range": "far"}]})",
                "/components/0/range", "a number", "string \"far\""},
        BadFile{"int_range",
                R"({"name": "Catapult", "components": [{"type": "Catapult", "ammo": 1099511627776}]})",
                "/components/0/ammo", "a 32-bit integer", "number 1099511627776"},
        BadFile{"below_range", R"({"name": "Catapult", "components": [{"type": "Catapult", "ammo": -84}]})",
                "/components/0/ammo", "a number from 0 to 100", "number -84"},
        BadFile{"above_range", R"({"name": "Catapult", "components": [{"type": "Catapult", "range": 1e30}]})",
                "/components/0/range", "a number from 0 to 1000", "number 1e+30"},
        BadFile{"list_element_range",
                R"({"name": "Catapult", "components": [{"type": "Catapult", "reloadTimes": [1.5, 0]}]})",
                "/components/0/reloadTimes/1", "seconds above 0", "number 0"},
        BadFile{"too_large_for_a_double",
                R"({"name": "Catapult", "components": [{"type": "Catapult", "range": 1e400}]})", "",
                "valid JSON", "a value out of range"},
        BadFile{"refers_to_itself",
                R"({"name": "Catapult", "components": [{"type": "Catapult", "projectile": "@Catapult"}]})",
                "/components/0/projectile", "a template other than the one holding the field",
                "\"@Catapult\" (it refers to itself)"},
        BadFile{
            "loop_through_another",
            R"({"templates": [{"name": "Spare", "components": [{"type": "Catapult", "projectile": "@Catapult"}]},
                                  {"name": "Catapult", "components": [{"type": "Catapult", "projectile": "@Spare"}]}]})",
            "/templates/1/components/0/projectile", "a template that does not lead back to \"Catapult\"",
            "\"@Spare\", a loop Catapult -> Spare -> Catapult"},
        BadFile{"layer", R"({"name": "Catapult", "layer": 40})", "/layer", "a layer 0..31", "number 40"},
        BadFile{"copies_itself",
                R"({"name": "Catapult", "children": [{"name": "Arm", "template": "Catapult"}]})",
                "/children/0/template", "a template other than the one being built", "string \"Catapult\""},
        BadFile{"component_type", R"({"name": "Catapult", "components": [{"type": "Trebuchet"}]})",
                "/components/0/type", "a registered component type", "string \"Trebuchet\""},
        BadFile{"ref_path",
                R"({"name": "Catapult", "children": [{"name": "Frame"}],
                    "components": [{"type": "Catapult", "arm": "Frame/Arm"}]})",
                "/components/0/arm", "a path of child names", "\"Frame/Arm\""},
        BadFile{"ref_template",
                R"({"name": "Catapult", "components": [{"type": "Catapult", "projectile": "@Boulder"}]})",
                "/components/0/projectile", "a loaded template", "no template \"Boulder\""},
        BadFile{"ref_component",
                R"({"name": "Catapult", "children": [{"name": "Frame"}],
                    "components": [{"type": "Catapult", "partner": "Frame"}]})",
                "/components/0/partner", "an object with a matching component", "\"Frame\""},
        BadFile{"copy_without_name", R"({"templates": [{"name": "Catapult"}, {"template": "Catapult"}]})",
                "/templates/1/name", "a name for the template", "none"},
        BadFile{"nested_child",
                R"({"name": "Catapult", "children": [{"name": "Frame", "children": [{"name": 5}]}]})",
                "/children/0/children/0/name", "a string", "number 5"}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.label); });

TEST_F(Loader, AFailedFileKeepsATemplateOfTheSameNameLoadedBefore) {
    loader.LoadJson(nlohmann::json::parse(R"({"name": "Catapult", "components": [{"type": "Catapult"}]})"),
                    "first.json");
    // The pointer is kept to show that the very same object is still there afterwards. A loader
    // that dropped the old template first and then built it again would pass a check by name but
    // not this one.
    GameObject* before = world.FindTemplate("Catapult");
    ASSERT_NE(before, nullptr);
    EXPECT_THROW(
        loader.LoadJson(nlohmann::json::parse(R"({"name": "Catapult", "layer": -1})"), "second.json"),
        DataError);
    EXPECT_EQ(world.FindTemplate("Catapult"), before);
    EXPECT_NE(world.FindTemplate("Catapult")->GetComponent<Catapult>(), nullptr);
}

TEST_F(Loader, ForwardReferenceToATemplateOfALaterFileResolvesInFinish) {
    // No template named Rock exists yet, and this call must accept that. The reference is an error
    // only if the name is still unknown at the end, as in the table's ref_template row.
    loader.LoadJson(nlohmann::json::parse(R"({"name": "Catapult",
        "components": [{"type": "Catapult", "projectile": "@Rock"}]})"),
                    "catapult.json");
    loader.LoadJson(nlohmann::json::parse(R"({"name": "Rock"})"), "rock.json");
    loader.Finish();
    EXPECT_EQ(world.FindTemplate("Catapult")->GetComponent<Catapult>()->projectile.Get(),
              world.FindTemplate("Rock"));
}

TEST_F(Loader, AMissingFileOrAFolderIsADataErrorNamingTheFile) {
    // The name looks like a template file and the path exists, so a check for existence alone
    // would let it through.
    std::filesystem::create_directories(dir / "folder.json");
    struct Case {
        std::string file;
        const char* found;
    } cases[] = {{(dir / "nope.json").string(), "no such file"},
                 {(dir / "folder.json").string(), "a folder"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            loader.LoadFile(c.file);
            // ADD_FAILURE lets the loop go on to the second case, where FAIL would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.expected(), "a readable file");
            EXPECT_NE(e.found().find(c.found), std::string::npos) << e.what();
        }
    }
}

TEST_F(Loader, ALoopAcrossFilesIsRefusedAndTheFileThatClosesItIsTakenBack) {
    loader.LoadJson(nlohmann::json::parse(R"({"name": "Spare",
        "components": [{"type": "Catapult", "projectile": "@Catapult"}]})"),
                    "spare.json");
    try {
        loader.LoadJson(nlohmann::json::parse(R"({"name": "Catapult",
            "components": [{"type": "Catapult", "projectile": "@Spare"}]})"),
                        "catapult.json");
        loader.Finish();
        FAIL() << "no error";
    } catch (const DataError& e) {
        // Spare's forward reference is the one that closes the loop, once Catapult is there.
        EXPECT_EQ(e.file(), "spare.json");
        EXPECT_EQ(e.path(), "/components/0/projectile");
        // The chain starts at the template holding the reported field, so it reads the other way
        // round from the table's loop_through_another row, where Catapult's field is reported.
        EXPECT_NE(e.found().find("Spare -> Catapult -> Spare"), std::string::npos) << e.what();
    }
    // Only the template from the reported file is taken back. Catapult came from another file and
    // stays, unlike in the table, where both templates share one file and both go.
    EXPECT_EQ(world.FindTemplate("Spare"), nullptr);
    EXPECT_NE(world.FindTemplate("Catapult"), nullptr);
}

} // namespace
