// Scratch folders: made under the temporary folder, removed with all they hold when they go, and
// a link inside one is removed without touching what it points to.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/ScratchFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, ItIsRemovedWithItsTreeButNotWhatALinkInItPointsTo) {
    testing_support::TempFolder tmp{"zuvu-scratch"};
    testing_support::TempFolder outside{"zuvu-scratch-outside"};
    std::ofstream(outside.File("keep.txt")) << "kept";
    ::setenv("TMPDIR", tmp.path().c_str(), 1);
    std::string path;
    {
        const engine::ScratchFolder scratch("zuvu-unit-");
        ASSERT_TRUE(scratch.ok()) << scratch.error();
        path = scratch.path();
        EXPECT_EQ(fs::path(path), tmp.path() / ("zuvu-unit-" + std::to_string(::getpid())));
        fs::create_directories(fs::path(path) / "a/b/c");
        for (int i = 0; i < 300; ++i) std::ofstream(fs::path(path) / "a/b" / std::to_string(i)) << i;
        fs::create_directory_symlink(outside.path(), fs::path(path) / "a/link");
    }
    ::unsetenv("TMPDIR");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(outside.File("keep.txt")));
    EXPECT_TRUE(engine::ScratchFolder::RemoveTree((tmp.path() / "never").c_str()))
        << "nothing there is removed";
}

}  // namespace
