// The packer's task chain checks: each fault named by its task, and a faulty Task table refused
// by the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/Packer.h"
#include "tools/packer/TaskChainCheck.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// Builds a row whose defaults pass the checks: building 1 is in kBuildings, and crop 0 and an
// empty pre-task list raise no fault. A case therefore sets just the field it is about, and the
// expected text stays one fault long.
Json Task(int key, std::vector<int> pre = {}, int building = 1, int crop = 0) {
    return {{"key", key}, {"buildingID", building}, {"cropID", crop}, {"preTaskIDS", pre}};
}

// The rows are moved into the object, so callers hand over a temporary or a copy. The type string
// is what differs between the tables here; the name is the same "t" for them all.
Json Table(const char* type, Json rows) {
    return {{"type", type}, {"name", "t"}, {"rows", std::move(rows)}};
}

// Json::array is spelled out because nested braces of string-first pairs would otherwise be read
// as an object. Building 1 and crop 5 are the whole world of valid keys, so 3, 7 and 8 serve as
// missing ones below.
const Json kBuildings = Table("Lurix.BuildingSheetData", Json::array({{{"key", 1}}}));
const Json kCrops = Table("Lurix.CropsSheetData", Json::array({{{"key", 5}}}));

// The whole fault list is compared, so an extra fault or a different order fails a case as much as
// a missing one does.
TEST(TaskChainCheckTest, EachFaultNamesItsTask) {
    struct Case {
        const char* name;
        Json rows;
        std::vector<std::string> faults;
    };
    // A key's last two digits are its step: 100110 is step 10 and falls outside 1 to 9. A step
    // also waits for the step before it without listing it: 100202 has no pre-tasks, yet 100201
    // waiting for 100202 closes a cycle. A cycle is expected once, under its first task, not once
    // for both members.
    const std::vector<Case> cases = {
        {"sound: a chain, a dependent with two pre-tasks, a crop, no building",
         Json::array(
             {Task(100101), Task(100102, {}, 1, 5), Task(100201, {100101, 100102}), Task(100301, {}, 0)}),
         {}},
        {"pre-task missing",
         Json::array({Task(100101), Task(100201, {100109})}),
         {"task 100201: pre-task 100109 is no task"}},
        {"waits for itself", Json::array({Task(100101, {100101})}), {"task 100101: waits for itself"}},
        {"a cycle of pre-tasks",
         Json::array({Task(100101, {100201}), Task(100201, {100101})}),
         {"task 100101: waits for itself through 100101 -> 100201 -> 100101"}},
        {"a cycle through the next step",
         Json::array({Task(100201, {100202}), Task(100202)}),
         {"task 100201: waits for itself through 100201 -> 100202 -> 100201"}},
        {"building missing",
         Json::array({Task(100101, {}, 7)}),
         {"task 100101: building 7 is no Building row"}},
        {"crop missing", Json::array({Task(100101, {}, 1, 8)}), {"task 100101: crop 8 is no Crops row"}},
        {"a tenth step", Json::array({Task(100110)}), {"task 100110: step number 10 is not 1 to 9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zuvu_tools::CheckTaskChains(Table("Lurix.TaskSheetData", c.rows), kBuildings, kCrops),
                  c.faults)
            << c.name;
    }
}

class TaskChainPackTest : public testing_support::EngineWorldTest {};

TEST_F(TaskChainPackTest, AFaultyTaskTableFailsThePack) {
    // The folder object must outlive dir, which is a reference into it.
    const testing_support::TempFolder folder{"zuvu-task-pack"};
    const fs::path& dir = folder.path();
    const fs::path tables = dir / "in/zuvu_config/assets/vbundles/xlsxassets";
    fs::create_directories(tables);
    // The temporary stream closes at the end of the statement, so the table is on disk before Pack
    // reads it.
    std::ofstream(tables / "task.asset")
        << Table("Lurix.TaskSheetData", Json::array({Task(100101, {}, 3)})).dump();
    std::ofstream(tables / "building.asset") << kBuildings.dump();
    zuvu_tools::PackOptions options;
    options.roots.push_back((dir / "in").string());
    options.output = (dir / "out").string();
    const auto result = zuvu_tools::Pack(options);
    EXPECT_FALSE(result.ok);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(
        result.errors.front(),
        "zuvu_config/assets/vbundles/xlsxassets/task.asset: task 100101: building 3 is no Building row");
    EXPECT_FALSE(fs::exists(dir / "out/android"));
}

}  // namespace
