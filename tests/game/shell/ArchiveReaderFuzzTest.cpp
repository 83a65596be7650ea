// The stored-archive reader on damaged texts: seeded mutations of real archives, for
// ZUVU_FUZZ_SECONDS (see tests/support/Mutate.h). Whatever the text, loading neither throws nor
// loses it: a text that does not read cleanly is in a backup before anything saves over it, what
// is saved reads back cleanly, and the log describes the text without quoting it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "game/shell/MArchiveModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutate.h"
#include "tests/support/TestStore.h"

namespace Lurix {
namespace {

// Writes the registered fields without going through SaveAll, so that the text SaveAll returns can
// be compared with it.
std::string Saved(const MArchiveModule& archive) {
    engine::Json out = engine::Json::object();
    MArchiveModule::Fields().Write(archive, out);
    return out.dump();
}

// One archive with its defaults and one with values in many fields, among them a negative count,
// ticks beyond 32 bits and non-ASCII text, so the mutations start from both kinds.
std::vector<std::string> Corpus() {
    MArchiveModule fresh;
    MArchiveModule played;
    played.ReadMembers(engine::Json::parse(R"({
        "bind_platform_name": "Facebook", "bind_platform_id": "1001", "_nextLevel": 37,
        "lastDifficltyPoints": 180, "_isLevelAllComplete": true, "_ADjustDayPlayTime": 12.5,
        "_lastOpenGameTime": 638765000000000000, "SaleShowedToday": [3, 4],
        "_itemDataList": [{"_key": 10001, "_num": 500}, {"_key": 10003, "_num": -2}],
        "_logCacheList": ["a", "卡牌"], "firstEnterGamingSceneVersionName": "1.0.0"})"));
    return {Saved(fresh), Saved(played)};
}

TEST(ArchiveReaderFuzz, DamagedStoredArchivesAreKeptAndNeverCrashTheReader) {
    const std::vector<std::string> corpus = Corpus();
    // Pieces handed to the mutator: JSON punctuation, numbers just outside 32 bits such as
    // 2147483648, 2^64, a lone surrogate escape and unclosed nesting.
    const std::vector<std::string> tokens = {
        "{", "}", "[", "]", ",", ":", "\"", "null", "true", "\"x\"", "1e300", "-1e300", "2147483648",
        "-2147483649", "18446744073709551616", "0.5", "-0", "\\u0000", "\\ud800", "[[[[[[[[", "{\"_key\":",
    };
    engine::Log::SetStandardError(false);
    const uint64_t runs = testing_support::ForSeeds([&](uint64_t seed) {
        SCOPED_TRACE("ZUVU_FUZZ_SEED=" + std::to_string(seed));
        const std::string text = testing_support::Mutate(corpus[seed % corpus.size()], seed, corpus, tokens);
        testing_support::TestStore store;
        // The store is new for each seed and the damaged text goes in before the log capture
        // starts, so a second store entry and any log message checked below come from the load.
        engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, text);
        testing_support::LogCapture log;

        std::shared_ptr<MArchiveModule> archive;
        EXPECT_NO_THROW(archive = VArchiveModule::LoadStoredOrNew<MArchiveModule>());
        // Everything below uses the archive, so a failed load ends this seed here.
        if (!archive) return false;
        const bool backedUp = store.memory().size() == 2;
        EXPECT_EQ(backedUp, !log.entries().empty()) << "a backup exactly when the log says the text did not read";
        for (const auto& [key, value] : store.memory().entries()) {
            EXPECT_TRUE(value == engine::StoredValue(text)) << "the stored text and its backup are untouched";
        }
        // A size limit stands in for the rule that the log must not quote the text.
        for (const auto& entry : log.entries()) EXPECT_LT(entry.message.size(), 400u);

        const std::string saved = archive->SaveAll();
        MArchiveModule again;
        EXPECT_TRUE(again.ReadMembers(engine::Json::parse(saved))) << "what is saved reads back cleanly";
        EXPECT_EQ(Saved(again), saved);
        // HasFailure looks at the whole test, so after one failing seed a later one would return
        // false too.
        return !testing::Test::HasFailure();
    });
    engine::Log::SetStandardError(true);
    RecordProperty("runs", std::to_string(runs));
}

}  // namespace
}  // namespace Lurix
