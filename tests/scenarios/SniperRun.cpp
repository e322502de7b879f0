/*
 * Starts the game in its own temporary folder with its three standard streams tied to files there,
 * then reads back what it wrote. run() and runWrapped() both go through start(), which fills in
 * default options and spawns the process; runWrapped() adds the wait. The stream files and any
 * dump are overwritten by the next run in the same folder, while the store stays, so successive
 * runs share progress unless dumpAfterNewGame() removes it.
 */
#include "SniperRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches whole arguments only, so "--save=x" would not count as --save.
bool hasOption(const std::vector<std::string>& args, const char* name) {
    return std::find(args.begin(), args.end(), name) != args.end();
}

} // namespace

SniperRun::SniperRun() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "sniper-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

SniperRun::~SniperRun() {
    std::error_code ec;
    // The error code form does not throw on a file system error, which would end the program in a
    // destructor.
    fs::remove_all(dir_, ec);
}

RunResult SniperRun::run(std::vector<std::string> args, const std::string& stdinText) {
    return runWrapped({}, std::move(args), stdinText);
}

pid_t SniperRun::start(const std::vector<std::string>& wrapper, std::vector<std::string> args,
                       const std::string& stdinText) {
    if (!hasOption(args, "--save"))
        args.insert(args.end(), {"--save", savePath().string()});
    if (!hasOption(args, "--assets"))
        args.insert(args.end(), {"--assets", SNIPER_ASSET_DIR});
    const fs::path in = dir_ / "stdin.txt", out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    std::ofstream(in, std::ios::binary) << stdinText;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child's working folder, against which relative paths in its arguments and script
    // resolve.
    posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
    std::vector<std::string> argv = wrapper;
    argv.push_back(SNIPER_EXE);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // The pointers refer into argv, which must not change until the spawn is done.
    for (std::string& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = 0;
    // The first word is the wrapper if there is one, else the game, and is searched for in PATH.
    if (posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

RunResult SniperRun::runWrapped(const std::vector<std::string>& wrapper, std::vector<std::string> args,
                                const std::string& stdinText) {
    RunResult result;
    if (const pid_t pid = start(wrapper, std::move(args), stdinText); pid > 0) {
        int status = 0;
        // Blocks without a limit. If the start failed this is skipped and exitStatus keeps its -1.
        waitpid(pid, &status, 0);
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.out = readFile(dir_ / "stdout.txt");
    result.err = readFile(dir_ / "stderr.txt");
    return result;
}

std::optional<eng::Json> SniperRun::dumpAfterNewGame(const std::vector<std::string>& args,
                                                     const std::string& script) {
    // The prefix also catches files named after the store, such as a journal or a copy moved
    // aside.
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("progress.db"))
            fs::remove(entry.path());
    const RunResult r = run(args, script + "dump state.json\n");
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return dump("state.json");
}

std::optional<eng::Json> SniperRun::dump(const std::string& file) const {
    return eng::parseJson(readFile(dir_ / file));
}

const eng::Json* jsonAt(const eng::Json& json, std::initializer_list<const char*> path) {
    const eng::Json* at = &json;
    // Once a key is missing the pointer stays null through the rest of the path.
    for (const char* key : path)
        at = at ? eng::member(*at, key) : nullptr;
    return at;
}

std::string screenLayers(const eng::Json& dump) {
    std::string out;
    // The dump must have a scene with a children array; the pointer is not checked.
    for (const eng::Json& child :
         *jsonAt(dump, {"scene", "children"})->get_ptr<const eng::Json::array_t*>()) {
        const std::string* name = eng::member(child, "class")->get_ptr<const std::string*>();
        if (name && *name != "Sprite" && *name != "LabelAtlas" && *name != "Node")
            out += (out.empty() ? "" : " ") + *name;
    }
    return out;
}

std::string pad(std::initializer_list<const char*> buttons) {
    std::string out;
    for (const char* b : buttons)
        out += std::string("pad down ") + b + "\nwait 1\npad up " + b + "\nwait 1\n";
    // pad({"a"}) gives "pad down a", "wait 1", "pad up a", "wait 1": two frames for each button.
    return out;
}
