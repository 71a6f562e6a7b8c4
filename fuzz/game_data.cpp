// libFuzzer target: the game's own data files, mutated, through the match's real load. An input is the name
// of a data file relative to data/ on its first line ("templates/units/age1.json") and that file's new text
// after it; fuzz/run.sh seeds the corpus with every file the match loads, as shipped. The text replaces the
// file in a copy of the match data (made once, in a temporary folder) and the whole match data is loaded
// into a fresh World (GameWorldScene::LoadData: units, projectiles, turrets, spells, heroes, bases, the
// interface, the sides, the AI's scripts, generals and bots). The load must succeed or throw DataError naming
// a file; any other exception, a crash, a hang or a sanitizer report is a bug. A name that is not one of the
// match's data files is skipped.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzTempFolder.h"
#include "engine/audiocomp/AudioClipLibrary.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTypes.h"
#include "game/scenes/GameWorldScene.h"

namespace {

namespace fs = std::filesystem;

// The folders of data/ the match load reads (GameWorldScene::LoadData).
constexpr const char* kGameDataFolders[] = {"templates", "ui", "speech", "match", "publisher", "ai"};

struct GameDataCopy {
    fs::path dir;
    std::set<std::string> files; // relative names, "templates/units/age1.json"
};

const GameDataCopy& GameDataCopyOnce() {
    static const GameDataCopy copy = [] {
        tf::RegisterEngineTypes();
        tf::game::GameWorldScene::Register();
        // As in a headless run: sounds are read for their length only, from the build's bake (rendering every
        // recipe would take a minute in this build). fuzz/run.sh names the bake folder.
        tf::AudioClipLibrary::Default().SetTimingOnly(true);
        tf::Log::SetStderrLevel(tf::LogLevel::Error, false);
        GameDataCopy c;
        c.dir = tf::fuzz::MakeFuzzTempFolder("tf_fuzz_game_data_");
        const fs::path source = TF_DATA_DIR;
        for (const char* folder : kGameDataFolders) {
            fs::copy(source / folder, c.dir / folder, fs::copy_options::recursive);
            for (const auto& entry : fs::recursive_directory_iterator(c.dir / folder))
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    c.files.insert(fs::relative(entry.path(), c.dir).generic_string());
        }
        return c;
    }();
    return copy;
}

void GameDataWrite(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GameDataCopy& copy = GameDataCopyOnce();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t eol = input.find('\n');
    if (eol == std::string_view::npos) return 0;
    const std::string name(input.substr(0, eol));
    if (!copy.files.count(name)) return 0;
    const fs::path file = copy.dir / name;
    std::string original;
    {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    GameDataWrite(file, input.substr(eol + 1));
    tf::Log::Clear();
    try {
        tf::World world(1);
        tf::game::GameWorldScene::LoadData(world, copy.dir.string());
    } catch (const tf::DataError& e) {
        if (e.file().empty()) std::abort(); // a data error names its file
    }
    GameDataWrite(file, original);
    return 0;
}
