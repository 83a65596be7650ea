// Tests of the audio module and its units on a booted entry, with clips handed to the Audio pool
// directly: the per-row unit limit and idle reuse, the chance roll, loop-count and fade
// normalisation, volume factors, music replacement, pause and stop with except, and the stored
// volumes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VPools.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/framework/core/EntryFixture.h"

namespace Lurix {

// An Audio pool whose assets the test files itself instead of loading bundles.
class ProvidedAudioPool : public VAudioPool {
    ENGINE_TYPE(ProvidedAudioPool, VAudioPool)
    void Provide(const std::string& path, engine::Object* asset) { FileAsset(path, asset); }
};
ENGINE_TYPE_DEFINE(ProvidedAudioPool, "Lurix.Test.ProvidedAudioPool")

namespace {

constexpr const char* kShort = "zuvu_common/assets/vbundles/audio/short.wav";  // 1 s
constexpr const char* kLong = "zuvu_common/assets/vbundles/audio/long.wav";    // 10 s
constexpr const char* kOther = "zuvu_common/assets/vbundles/audio/other.wav";  // 10 s
// The path looks like a clip, but SetUp files a BinaryAsset under it, for the case of an asset of
// the wrong type.
constexpr const char* kNotAClip = "zuvu_common/assets/vbundles/audio/broken.wav";

// The tests fill this by position, so the order of the fields matters. The defaults describe a row
// at full volume without fades, played once, whose chance of 10000 passes even the roll 9999.
struct RowCells {
    int32_t key;
    uint8_t soundType;
    std::vector<std::string> typeParams;
    std::string path;
    float fadeIn = 0;
    float fadeOut = 0;
    float volume = 1;
    int32_t loopCount = 1;
    int32_t random = 10000;
};

class VAudioModuleTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        Boot();
        // The pool is added after Boot, when the pool module exists, and gets its assets before
        // any test plays a row.
        auto pool = std::make_shared<ProvidedAudioPool>();
        V::PoolModule()->AddLogic(pool, true);
        pool->Provide(kShort, testing_support::MakeClip("short", 1));
        pool->Provide(kLong, testing_support::MakeClip("long", 10));
        pool->Provide(kOther, testing_support::MakeClip("other", 10));
        pool->Provide(kNotAClip, engine::Asset::Create<engine::BinaryAsset>("broken"));
        audioPool = pool;
        sheet = std::make_shared<AudioSheetData>();
        sheet->setName("Audio");
        V::Pool<VSheetDataPool>()->FileTable(sheet);
        // Rows 5 and 6 have sound type 0 and play on the music unit, as does row 7 with type 2.
        // Rows 20 to 22 are effects with unit limits of 2, 3 and, for want of a parameter, 1.
        AddRows({{5, 0, {}, kLong},
                 {6, 0, {}, kOther},
                 {7, 2, {}, kOther},
                 {20, 1, {"2"}, kLong},
                 {21, 1, {"3"}, kLong},
                 {22, 1, {}, kShort}});
    }

    // Rows join through a fresh list, so the table's index is built anew.
    void AddRows(const std::vector<RowCells>& cells) {
        AudioSheetData grown;
        // The rows already in the sheet are carried over first, so a call adds to the table. Keys
        // are not checked for duplicates here; the tests pick numbers that are still free.
        grown.mutableRows() = sheet->rows();
        for (const RowCells& s : cells) {
            auto row = std::make_shared<AudioRowData>();
            row->key = s.key;
            row->soundType = s.soundType;
            row->typeParams = s.typeParams;
            row->path = s.path;
            row->fadeInTime = s.fadeIn;
            row->fadeOutTime = s.fadeOut;
            row->volume = s.volume;
            row->loopCount = s.loopCount;
            row->random = s.random;
            grown.mutableRows().push_back(row);
        }
        sheet->CopyDataFromOther(grown);
    }
    std::shared_ptr<AudioRowData> RowOf(int32_t key) { return sheet->GetRowData(key); }
    std::shared_ptr<VAudioModule> audio() { return V::AudioModule(); }
    // Frames of 0.1 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world().RunFrame(0.1);
    }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        // The condition is tested before each step and once more at the end, so it may hold
        // without any frame run. A limit of 40 frames stands for 4 s.
        for (int i = 0; i < frames && !condition(); ++i) Step();
        return condition();
    }
    // The units put their sources on the entry's own scene object. Tests compare this count before
    // and after a step rather than expect a fixed number.
    int SourceCount() {
        return static_cast<int>(entry->sceneObject()->GetComponents<engine::AudioSource>().size());
    }

    std::shared_ptr<ProvidedAudioPool> audioPool;
    std::shared_ptr<AudioSheetData> sheet;
};

TEST_F(VAudioModuleTest, TheModuleTakesTheEntrysListenerAndUnitsPlayTheirClip) {
    EXPECT_NE(audio()->globalListener(), nullptr);
    EXPECT_EQ(audio()->globalListener()->sceneObject(), entry->sceneObject());

    const auto unit = audio()->Play(20);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->state(), EAudioState::Loading);
    // The use is counted when the clip is requested, not when it arrives, so it is already 1 while
    // the unit is still loading.
    EXPECT_EQ(audioPool->GetAssetUseCount(kLong), 1);
    Step();  // the pool answers in its next pass
    EXPECT_EQ(unit->state(), EAudioState::Playing);
    ASSERT_NE(unit->sources(), nullptr);
    EXPECT_TRUE(unit->sources()->isPlaying());
    EXPECT_EQ(unit->sources()->sceneObject(), entry->sceneObject());
    EXPECT_EQ(audio()->PlayingUnits(20), (std::vector<std::shared_ptr<VAudio>>{unit}));
}

TEST_F(VAudioModuleTest, UnitLimitComesFromTheFirstTypeParameter) {
    struct Case {
        std::vector<std::string> params;
        int32_t limit;
    };
    // Only the first parameter counts, so 3 and 9 give 3. Text that is not a number as a whole,
    // such as 2x, is refused instead of read as 2, and everything missing, unreadable or below 1
    // falls back to 1.
    const Case cases[] = {{{"2"}, 2}, {{"3", "9"}, 3}, {{"x"}, 1}, {{}, 1},
                          {{"0"}, 1}, {{"-4"}, 1},     {{"2x"}, 1}};
    for (const Case& c : cases) {
        AudioRowData row;
        row.typeParams = c.params;
        EXPECT_EQ(VAudioModule::UnitLimit(row), c.limit) << (c.params.empty() ? "[]" : c.params[0]);
    }
}

// Row 20 allows two units. While the row is below its limit each Play makes another one; at the
// limit it looks for a unit of the row that is paused or ready, and returns null if there is none.
TEST_F(VAudioModuleTest, AtItsLimitARowReusesAPausedOrReadyUnitElseGivesNothing) {
    const auto first = audio()->Play(20);
    const auto second = audio()->Play(20);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio()->Play(20), nullptr) << "both units are busy loading";
    Step();
    EXPECT_EQ(audio()->Play(20), nullptr) << "both units are busy playing";

    second->Pause();
    // The paused unit is taken up again within the call, without a new request for the clip, so it
    // is playing before the next frame.
    EXPECT_EQ(audio()->Play(20), second);
    EXPECT_EQ(second->state(), EAudioState::Playing);

    // A unit paused while its clip loads stays silent when it arrives; Resume does not start it,
    // the next Play of the row at its limit does.
    const auto loading = audio()->Play(22);
    // The pause comes before the first frame, while the clip is still on its way. Row 22 has a
    // limit of 1, so the Play further down has to come back to this same unit.
    audio()->Pause(22);
    Step();
    EXPECT_EQ(loading->state(), EAudioState::Ready);
    EXPECT_FALSE(loading->sources()->isPlaying());
    audio()->Resume(22);
    EXPECT_EQ(loading->state(), EAudioState::Ready);
    EXPECT_EQ(audio()->Play(22), loading);
    EXPECT_EQ(loading->state(), EAudioState::Playing);
    EXPECT_TRUE(loading->sources()->isPlaying());
}

TEST_F(VAudioModuleTest, AFinishedEffectGoesIdleAndIsReusedWithItsSource) {
    const auto unit = audio()->Play(22);  // a 1 s clip played once
    // The source is made within Play, before the clip arrives, so the count taken here already
    // includes it.
    const int sources = SourceCount();
    Step();
    ASSERT_EQ(unit->state(), EAudioState::Playing);
    // The clip lasts 1 s, but the unit still has a closing phase after the sound ends before it is
    // freed, hence the wider limit of 40 frames.
    ASSERT_TRUE(StepUntil([&] { return !audio()->idleAudioUnitList().empty(); }, 40));
    EXPECT_EQ(audio()->idleAudioUnitList().front(), unit);
    EXPECT_TRUE(audio()->PlayingUnits(22).empty());
    EXPECT_TRUE(audio()->playingSoundEffectConfigList().empty());
    EXPECT_EQ(unit->config(), nullptr);
    EXPECT_EQ(audioPool->GetAssetUseCount(kShort), 0) << "the clip's use went back";
    EXPECT_FALSE(unit->sources()->enabled());

    // Row 21 takes over a unit that last served row 22: an idle unit is not tied to its former
    // row.
    EXPECT_EQ(audio()->Play(21), unit);
    EXPECT_TRUE(audio()->idleAudioUnitList().empty());
    EXPECT_EQ(SourceCount(), sources) << "no new source for a reused unit";
}

TEST_F(VAudioModuleTest, TheChanceRollDecidesWhetherTheClipLoads) {
    struct Case {
        int32_t random;
        int32_t roll;
        bool plays;
    };
    // A clip plays when the roll is below the row's value. With 5000, a roll of 4999 plays and
    // 5000 does not; 0 can never play, and 10000 still plays at 9999.
    const Case cases[] = {{0, 0, false}, {10000, 9999, true}, {5000, 4999, true}, {5000, 5000, false}};
    int32_t key = 100;
    for (const Case& c : cases) {
        AddRows({{++key, 1, {}, kLong, 0, 0, 1, 1, c.random}});
        // The roll is made inside Play, so the scripted number has to be set before the call.
        engine::Random::ScriptInts({c.roll});
        const auto unit = audio()->Play(key);
        ASSERT_NE(unit, nullptr) << "Play returns the unit whatever the roll";
        EXPECT_EQ(unit->state(), c.plays ? EAudioState::Loading : EAudioState::Sleeping) << key;
        EXPECT_EQ(audioPool->GetAssetUseCount(kLong), c.plays ? 1 : 0) << key;
        Step();
        EXPECT_EQ(unit->state(), c.plays ? EAudioState::Playing : EAudioState::Sleeping) << key;
        EXPECT_EQ(audio()->PlayingUnits(key).empty(), !c.plays) << "a failed roll frees the unit";
        // The unit is cleaned so that it gives back its use of the long clip; otherwise the next
        // case would not start counting from 0.
        audio()->Clean(key);
    }
    // The script is global to the random generator, so it is cleared to keep it from reaching
    // other tests.
    engine::Random::ClearScript();
}

TEST_F(VAudioModuleTest, LoopCountsAreNormalisedIntoTheRow) {
    struct Case {
        int32_t loopCount;
        int32_t normalised;
    };
    // Negative counts stand for endless play and become 9999, which is also the upper bound: 20000
    // is cut down to it. A count of 0 is raised to 1, and values in between stay.
    const Case cases[] = {{-1, 9999}, {-50, 9999}, {0, 1}, {1, 1}, {3, 3}, {20000, 9999}};
    int32_t key = 200;
    for (const Case& c : cases) {
        AddRows({{++key, 1, {}, kLong, 0, 0, 1, c.loopCount}});
        const auto unit = audio()->Play(key);
        EXPECT_EQ(RowOf(key)->loopCount, c.normalised) << c.loopCount;
        // The source loops for every count above 1, so it does not itself stop after the last
        // round. The unit has to end the sound by its own play time.
        EXPECT_EQ(unit->sources()->loop(), c.normalised > 1) << c.loopCount;
        audio()->Clean(key);
    }
}

TEST_F(VAudioModuleTest, FadesLongerThanTheClipAreHalvedIntoTheRowOnArrival) {
    AddRows({{300, 1, {}, kShort, 1, 1}, {301, 1, {}, kShort, 0.25f, 0.5f}});
    audio()->Play(300);
    audio()->Play(301);
    // The fades can be fitted only once the clip's length is known, so a frame must pass first.
    // Row 300 asks for 1 s + 1 s on a 1 s clip and ends with 0.5 s each; row 301 needs 0.75 s and
    // is left alone.
    Step();
    EXPECT_FLOAT_EQ(RowOf(300)->fadeInTime, 0.5f);
    EXPECT_FLOAT_EQ(RowOf(300)->fadeOutTime, 0.5f);
    EXPECT_FLOAT_EQ(RowOf(301)->fadeInTime, 0.25f) << "fades that fit stay";
    EXPECT_FLOAT_EQ(RowOf(301)->fadeOutTime, 0.5f);
}

TEST_F(VAudioModuleTest, FadeInRampsToTheTargetAndTheLastLoopFadesOut) {
    AddRows({{310, 1, {}, kShort, 0.4f, 0.5f, 1, 2}});  // two loops of 1 s: L = 2
    const auto unit = audio()->Play(310);
    Step();  // arrives, starts, first 0.1 s
    // The first frame counts fully towards the fade: 0.1 s of 0.4 s gives a quarter of the target
    // volume.
    EXPECT_NEAR(unit->sources()->volume(), 0.25f, 1e-4);
    Step(3);
    EXPECT_NEAR(unit->sources()->volume(), 1.0f, 1e-4);
    Step(12);  // 1.6 s: inside the fade-out
    // With 2 s in total and 1.6 s played, 0.4 s remain of a fade-out of 0.5 s, which gives 0.8.
    // The first loop ended at 1 s without fading.
    EXPECT_NEAR(unit->sources()->volume(), 0.8f, 1e-4);
    EXPECT_TRUE(unit->sources()->loop());
    Step(4);  // 2.0 s: the end of the last loop
    EXPECT_EQ(unit->state(), EAudioState::InsideSleeping);
    // The pitch is lowered while the unit falls asleep and must be back at 1 afterwards, or the
    // next sound on the same source would play slowed down.
    EXPECT_FLOAT_EQ(unit->sources()->pitch(), 0.1f);
    ASSERT_TRUE(StepUntil([&] { return unit->state() == EAudioState::Sleeping; }, 20));
    EXPECT_FLOAT_EQ(unit->sources()->pitch(), 1);
}

TEST_F(VAudioModuleTest, TargetVolumeMultipliesRowGlobalAndTheSoundTypesVolume) {
    audio()->setGolbalVolume(0.5f);
    audio()->setMusic_volume(0.8f);
    audio()->setEffect_volume(0.4f);
    struct Case {
        int32_t key;
        uint8_t soundType;
        float expected;
        bool onMusicUnit;
    };
    // The row's own volume is 0.5 in all three cases, so the targets are 0.2, 0.1 and 0.1. Type 2
    // mixes the two kinds: it plays on the music unit but follows the effect volume.
    const Case cases[] = {{400, 0, 0.5f * 0.5f * 0.8f, true},
                          {401, 1, 0.5f * 0.5f * 0.4f, false},
                          {402, 2, 0.5f * 0.5f * 0.4f, true}};
    for (const Case& c : cases) {
        AddRows({{c.key, c.soundType, {}, kLong, 0, 0, 0.5f}});
        const auto unit = audio()->Play(c.key);
        // The target is known as soon as Play returns; the source is compared only after the step
        // in which the clip arrives.
        EXPECT_FLOAT_EQ(unit->targetVolume(), c.expected) << int(c.soundType);
        EXPECT_EQ(unit == audio()->currentMusic(), c.onMusicUnit) << int(c.soundType);
        Step();
        EXPECT_FLOAT_EQ(unit->sources()->volume(), c.expected) << int(c.soundType);
    }
    // A playing unit takes a new volume in its next frame.
    const auto effect = audio()->PlayingUnits(401).front();
    audio()->setEffect_volume(1);
    Step();
    // Row 0.5 times global 0.5 times the new effect volume 1 gives 0.25.
    EXPECT_FLOAT_EQ(effect->sources()->volume(), 0.25f);
}

TEST_F(VAudioModuleTest, TheSameMusicRestartsAndAnotherReplacesItAtOnce) {
    const auto music = audio()->Play(5);
    Step(5);
    ASSERT_EQ(music->state(), EAudioState::Playing);
    EXPECT_NEAR(music->totalPlayTime(), 0.5f, 1e-4);
    EXPECT_EQ(audio()->Play(5), music);
    // The restart happens within the call, so both the unit's own play time and the source's
    // position are back at 0 before any frame runs.
    EXPECT_EQ(music->totalPlayTime(), 0);
    EXPECT_EQ(music->sources()->time(), 0);

    // Stopped and faded out, the same row plays again on the same unit.
    audio()->Stop(5);
    // Ten frames are just enough for the fade to silence the source while the unit is still
    // stopping. Left to run on, it would fall asleep and be destroyed, and Play would have to make
    // a new one.
    Step(10);
    ASSERT_EQ(music->state(), EAudioState::Stoping);
    ASSERT_FALSE(music->sources()->isPlaying());
    EXPECT_EQ(audio()->Play(5), music);
    EXPECT_EQ(music->state(), EAudioState::Playing);
    EXPECT_TRUE(music->sources()->isPlaying());
    Step();
    // The stop had faded the volume almost to nothing, so playing again must also bring it back to
    // the target.
    EXPECT_FLOAT_EQ(music->sources()->volume(), music->targetVolume());

    EXPECT_EQ(audio()->Play(6), music) << "one music unit";
    EXPECT_EQ(music->config(), RowOf(6));
    EXPECT_EQ(audioPool->GetAssetUseCount(kLong), 0) << "the old clip went at once, without fade";
    EXPECT_FALSE(music->sources()->isPlaying());
    Step();
    EXPECT_EQ(music->state(), EAudioState::Playing);
    EXPECT_EQ(music->sources()->clip()->name(), "other");
}

TEST_F(VAudioModuleTest, AClipThatArrivesAfterTheUnitMovedOnIsGivenBack) {
    // Three music rows in one frame: the first request of the long clip is stale by the time it
    // arrives, even though the unit is back on a row of the same path.
    const auto music = audio()->Play(5);
    audio()->Play(6);
    audio()->Play(5);
    // Both requests for the long clip hold a use of their own, although only the later one belongs
    // to what the unit now wants. Comparing paths could not tell them apart.
    EXPECT_EQ(audioPool->GetAssetUseCount(kLong), 2);
    EXPECT_EQ(audioPool->GetAssetUseCount(kOther), 1);
    Step();
    EXPECT_EQ(audioPool->GetAssetUseCount(kLong), 1) << "only the live request keeps its use";
    EXPECT_EQ(audioPool->GetAssetUseCount(kOther), 0);
    EXPECT_EQ(music->state(), EAudioState::Playing);
    EXPECT_EQ(music->sources()->clip()->name(), "long");
}

TEST_F(VAudioModuleTest, AMusicUnitThatFallsAsleepIsForgottenAndTheNextMusicMakesANewOne) {
    const auto music = audio()->Play(5);
    const int sources = SourceCount();
    Step();
    audio()->Stop(5);
    // Unlike an effect unit, which goes to the idle list, the music unit is destroyed once it is
    // asleep, and the module drops its pointer to it.
    ASSERT_TRUE(StepUntil([&] { return audio()->currentMusic() == nullptr; }, 30));
    EXPECT_TRUE(music->isDestroyed());
    EXPECT_EQ(SourceCount(), sources - 1) << "its source went with it";
    const auto next = audio()->Play(5);
    // The old unit is still held by this test, so its address cannot be used again and the
    // comparison proves that a new object was made.
    EXPECT_NE(next, music);
    EXPECT_EQ(audio()->currentMusic(), next);
}

TEST_F(VAudioModuleTest, StopFadesAnEffectDownThenFreesIt) {
    const auto unit = audio()->Play(20);
    Step();
    audio()->Stop(20);
    EXPECT_EQ(unit->state(), EAudioState::Stoping);
    float last = unit->sources()->volume();
    int frames = 0;
    while (unit->sources()->isPlaying() && frames < 20) {
        Step();
        ++frames;
        // The halving is compared only while the source still plays; the frame that stops it is
        // covered by the checks after the loop.
        if (unit->sources()->isPlaying()) {
            EXPECT_FLOAT_EQ(unit->sources()->volume(), last / 2);
            last = unit->sources()->volume();
        }
    }
    // Nine halvings leave 1/512, about 0.00195, which is still above the threshold; the tenth
    // leaves 1/1024, about 0.00098, and the source stops.
    EXPECT_EQ(frames, 10) << "1 halved ten times is below 0.001";
    EXPECT_LE(unit->sources()->volume(), 0.001f);
    // The unit is freed only in the frames after its source has gone silent, not in the same one.
    Step(2);
    ASSERT_EQ(audio()->idleAudioUnitList().size(), 1u);
    EXPECT_EQ(audio()->idleAudioUnitList().front(), unit);
}

TEST_F(VAudioModuleTest, PauseResumeAndStopWithExcept) {
    const auto music = audio()->Play(5);
    const auto a = audio()->Play(20);
    const auto b = audio()->Play(21);
    Step();

    audio()->Pause(5, true);  // the music's row: the music alone, whatever except says
    EXPECT_EQ(music->state(), EAudioState::Pausing);
    EXPECT_EQ(a->state(), EAudioState::Playing);
    EXPECT_EQ(b->state(), EAudioState::Playing);
    audio()->Resume(5);
    EXPECT_EQ(music->state(), EAudioState::Playing);

    audio()->Pause(20, true);  // every other effect row; the music untouched
    EXPECT_EQ(a->state(), EAudioState::Playing);
    EXPECT_EQ(b->state(), EAudioState::Pausing);
    EXPECT_EQ(music->state(), EAudioState::Playing);
    // The state says Pausing at once, but the source plays on while it fades. Twelve frames are
    // enough for it to reach its paused position, from which Resume goes on.
    Step(12);
    EXPECT_FALSE(b->sources()->isPlaying());
    EXPECT_TRUE(b->sources()->isPaused());
    audio()->Resume(20, true);
    EXPECT_EQ(b->state(), EAudioState::Playing);
    EXPECT_TRUE(b->sources()->isPlaying());

    audio()->Stop(21);
    EXPECT_EQ(b->state(), EAudioState::Stoping);
    EXPECT_EQ(a->state(), EAudioState::Playing);
    audio()->Stop(999);       // no such row: nothing
    audio()->Clean(0, true);  // every effect row stopped and freed; the music fades on its own
    // Both units are idle without a frame in between: Clean frees them within the call, where Stop
    // would need frames for the fade.
    EXPECT_EQ(audio()->idleAudioUnitList().size(), 2u);
    EXPECT_FALSE(a->sources()->isPlaying());
    EXPECT_EQ(music->state(), EAudioState::Playing);
}

TEST_F(VAudioModuleTest, MissingRowsAndClipsThatAreNotAudioPlayNothing) {
    EXPECT_EQ(audio()->Play(12345), nullptr);
    AddRows({{500, 1, {}, kNotAClip}});
    const auto unit = audio()->Play(500);
    // The type of the asset shows only when it arrives, so Play still returns a unit here, while a
    // missing row gives null straight away. The unit then goes to sleep and gives its use back.
    Step();
    EXPECT_TRUE(audio()->PlayingUnits(500).empty());
    EXPECT_EQ(unit->state(), EAudioState::Sleeping);
    EXPECT_EQ(audioPool->GetAssetUseCount(kNotAClip), 0);
}

TEST_F(VAudioModuleTest, VolumesAreClampedAndStoredOnlyWhenTheyChange) {
    audio()->setMusic_volume(1.7f);
    EXPECT_EQ(audio()->music_volume(), 1);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(VAudioModule::kMusicVolumeKey, -1), 1);
    // Deleting the key makes the next write visible: if it exists again after a call, that call
    // stored the value.
    engine::KeyValueStore::DeleteKey(VAudioModule::kMusicVolumeKey);
    // The argument is compared with the kept value before it is clamped, so 1.7 counts as a change
    // although the result is 1 again.
    audio()->setMusic_volume(1.7f);  // differs from the kept 1, so stored again
    EXPECT_TRUE(engine::KeyValueStore::HasKey(VAudioModule::kMusicVolumeKey));
    engine::KeyValueStore::DeleteKey(VAudioModule::kMusicVolumeKey);
    audio()->setMusic_volume(1);  // the current value: nothing written
    EXPECT_FALSE(engine::KeyValueStore::HasKey(VAudioModule::kMusicVolumeKey));

    audio()->setEffect_volume(-3);
    audio()->setGolbalVolume(0.25f);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(VAudioModule::kEffectVolumeKey, -1), 0);
    EXPECT_FLOAT_EQ(engine::KeyValueStore::GetFloat(VAudioModule::kGlobalVolumeKey, -1), 0.25f);
    // A new module reads them back; an absent key reads as 1.
    engine::KeyValueStore::DeleteKey(VAudioModule::kMusicVolumeKey);
    // The volumes are read when a module is constructed, so a second one beside the running module
    // shows what was stored. It is destroyed by hand at the end because no entry owns it.
    const auto reread = std::make_shared<VAudioModule>();
    EXPECT_FLOAT_EQ(reread->golbalVolume(), 0.25f);
    EXPECT_FLOAT_EQ(reread->effect_volume(), 0);
    EXPECT_FLOAT_EQ(reread->music_volume(), 1);
    EXPECT_EQ(reread->globalListener(), audio()->globalListener()) << "the listener is shared";
    reread->DoDestroy();
}

TEST_F(VAudioModuleTest, TeardownDestroysEveryUnitsSource) {
    const int before = SourceCount();
    audio()->Play(5);
    audio()->Play(20);
    audio()->Play(20);
    Step();
    // One source belongs to the music unit and two to the effect units of row 20, which are within
    // its limit of 2.
    EXPECT_EQ(SourceCount(), before + 3);
    // The module is kept in a local pointer so that it can still be inspected after its
    // destruction.
    const auto module = audio();
    module->DoDestroy();
    // The sources are counted only after another frame, once their removal from the scene object
    // has taken effect.
    Step();
    EXPECT_EQ(SourceCount(), before);
    EXPECT_TRUE(module->isDestroyed());
    EXPECT_EQ(module->currentMusic(), nullptr);
    EXPECT_TRUE(module->idleAudioUnitList().empty());
}

}  // namespace
}  // namespace Lurix
