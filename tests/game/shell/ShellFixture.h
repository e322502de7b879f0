// A fresh progress store in a temporary folder, a fixed local date and program-start globals:
// the smallest world in which the shell's progress code runs as at a real launch.
#pragma once

#include "engine/base/Calendar.h"
#include "engine/host/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() / ("shell-" + std::to_string(::getpid()) + "-" +
                                                            info->test_suite_name() + "-" + info->name());
        startFresh();
        setDate(2014, 3, 7);
    }

    // An empty store and program-start globals, as on a device that never ran the game.
    void startFresh() {
        store().close();
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(store().open(storePath()));
        resetProgressGlobals();
        resetRunState();
    }

    void TearDown() override {
        store().close();
        eng::Calendar::instance().useSystemDate();
        std::filesystem::remove_all(folder_);
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::instance(); }
    std::filesystem::path storePath() const { return folder_ / "progress.db"; }
    static void setDate(int year, int month, int day) {
        eng::Calendar::instance().setFixedDate({year, month, day});
    }

    // A later start of the game: a new process sees the file only and program-start globals.
    void relaunch() {
        store().close();
        ASSERT_TRUE(store().open(storePath()));
        resetProgressGlobals();
        resetRunState();
        GameOpenInit(savedProgress(), runSettings());
    }

    // The members of a flat JSON object, in order, values as their JSON text.
    static std::vector<std::pair<std::string, std::string>> members(const eng::Json& json) {
        std::vector<std::pair<std::string, std::string>> out;
        const std::string text = eng::dumpJson(json, 0);
        static const std::regex member("\"([^\"]*)\":([^,}]*)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator();
             ++it)
            out.emplace_back((*it)[1].str(), (*it)[2].str());
        return out;
    }

private:
    std::filesystem::path folder_;
};
