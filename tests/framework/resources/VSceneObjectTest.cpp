// Scene objects on the packed test content: objects from and back to their pools, objects passed
// in, content loaded by the last path asked, timed states on the scaled clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/core/VEntry.h"
#include "framework/resources/VAsyncSceneObject.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneObjectMachine.h"
#include "framework/resources/VSceneObjectState.h"
#include "framework/resources/VTransformPool.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

using testing_support::LogCapture;

// Checks who owns the engine object behind a scene object, and when it is given back. A
// synchronous object takes an empty from the transform pool, a copy from a named pool, or an
// object passed in, and DoDestroy returns only what came from a pool. An asynchronous object also
// loads content by path and must ignore copies for a path it has left. The fixture adds a driver
// module to the entry, so objects on its list are updated as frames run. The small types here
// expose just enough to watch states and loads.
class Crop : public VSyncSceneObject {
    ENGINE_TYPE(Crop, VSyncSceneObject)

  public:
    explicit Crop(engine::SceneObject* o) : VSyncSceneObject(o) {}
    Crop(std::string path, std::shared_ptr<VMultInstancePool> pool)
        : VSyncSceneObject(std::move(path), std::move(pool)) {}
};

class Ripening : public VSceneObjectState {
    ENGINE_TYPE(Ripening, VSceneObjectState)

  public:
    using VSceneObjectState::VSceneObjectState;

  protected:
    // Milliseconds on the scaled clock, so the real length depends on the time scale.
    int32_t _exitMillSecond() const override { return 500; }
};

// A scene object with a machine of one timed state, and loads on request.
class Field : public VAsyncSceneObject {
    ENGINE_TYPE(Field, VAsyncSceneObject)

  public:
    Field() : VAsyncSceneObject(nullptr, nullptr) {}
    // A new path is requested at the next update and not here, so several calls within a frame end
    // in one request for the last path. An empty path drops the present content at once.
    void Load(const std::string& path) { LoadSceneObject(path, false); }
    std::vector<std::string> heard;

  protected:
    std::shared_ptr<VSceneObjectMachine> CreateMachine() override {
        // The machine is built for this object. It has to be a VSceneObjectMachine, because a
        // scene object state refuses to enter on a plain VStateMachine.
        auto machine = std::make_shared<VSceneObjectMachine>(this);
        machine->RegistState(std::make_shared<Ripening>(machine.get()));
        return machine;
    }
    // Records the order of state changes; name() gives the short type name, so the entry reads
    // "enter Ripening".
    void OnEnterState(const engine::TypeInfo* t) override {
        heard.push_back("enter " + std::string(t->name()));
    }
    void OnLeaverState(const engine::TypeInfo* t) override {
        heard.push_back("leave " + std::string(t->name()));
    }
};

// The full name given here is what an empty taken from the transform pool is renamed to, while
// name() on the type gives only the last part.
ENGINE_TYPE_DEFINE(Crop, "Lurix.Test.Crop")
ENGINE_TYPE_DEFINE(Ripening, "Lurix.Test.Ripening")
ENGINE_TYPE_DEFINE(Field, "Lurix.Test.Field")

class Driver : public VModule {
    ENGINE_TYPE(Driver, VModule)
};
ENGINE_TYPE_DEFINE(Driver, "Lurix.Test.SceneObjectDriver")

class VSceneObjectTest : public ResourceTest {
  protected:
    // The order matters: the base prepares the entry, booting creates the pools, and only then can
    // the driver be added and the transform pool fetched. A fatal failure here keeps the test body
    // from running.
    void SetUp() override {
        ResourceTest::SetUp();
        BootWithContent();
        driver = std::make_shared<Driver>();
        entry->AddModule(driver);
        transforms = V::Pool<VTransformPool>();
        ASSERT_TRUE(transforms);
    }
    int idleEmpties() const { return transforms->idleCount(VDefine::SCENEOBJECT_POOL_ASSET()); }

    std::shared_ptr<Driver> driver;
    std::shared_ptr<VTransformPool> transforms;
};

TEST_F(VSceneObjectTest, AnEmptyObjectIsPreparedAndGoesBackToTheTransformPool) {
    // The stock is read rather than assumed, so the checks hold for any number of prepared
    // empties.
    const int idle = idleEmpties();
    // A null object means none is supplied, so an empty is taken from the pool and reset: origin,
    // scale one, layer 0.
    auto crop = VSceneObject::New<Crop>(nullptr);
    engine::SceneObject* o = crop->sceneobject();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(idleEmpties(), idle - 1);
    EXPECT_EQ(o->name(), "Lurix.Test.Crop");
    EXPECT_EQ(o->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(o->layer(), 0);
    // The scene object forgets its engine object, which goes back to the idle stock alive. That is
    // why the local pointer can still be read below.
    crop->DoDestroy();
    EXPECT_EQ(crop->sceneobject(), nullptr);
    EXPECT_EQ(idleEmpties(), idle);
    EXPECT_FALSE(o->isDestroyed());
}

TEST_F(VSceneObjectTest, AnObjectPassedInIsLeftAsItIs) {
    auto* barn = engine::SceneObject::Create("barn");
    // Position and layer differ from the values an empty is reset to, so any resetting of a
    // passed-in object would show.
    barn->transform()->setPosition({3, 4, 5});
    barn->setLayer(7);
    auto crop = VSceneObject::New<Crop>(barn);
    EXPECT_EQ(crop->sceneobject(), barn);
    // An object passed in still belongs to the caller, so ending the scene object neither destroys
    // nor changes it.
    crop->DoDestroy();
    EXPECT_FALSE(barn->isDestroyed());
    EXPECT_EQ(barn->name(), "barn");
    EXPECT_EQ(barn->layer(), 7);
    EXPECT_EQ(barn->transform()->position(), (engine::Vector3{3, 4, 5}));
}

TEST_F(VSceneObjectTest, PoolCopiesNeedALoadedTemplateAndAPath) {
    auto templates = V::templatePool();
    LogCapture log;
    // Without a loaded template the scene object is still created, but it holds no engine object
    // and the error names the path to preload.
    auto none = VSceneObject::New<Crop>(kCrate, templates);
    EXPECT_EQ(none->sceneobject(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, std::string("需要使用 VTemplatePool 预加载 ") + kCrate));
    auto noPath = VSceneObject::New<Crop>("", templates);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "需要指定从 VTemplatePool 内存池,获取资源的地址……"));
    auto noPool = VSceneObject::New<Crop>(kCrate, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(kCrate) + " 需要指定获取对象的内存池……"));
    noPool->DoDestroy();  // nothing to give back

    bool loaded = false;
    // Loads the template without making copies, so the idle count of 1 at the end can only be the
    // copy given back.
    templates->PreLoadAsset(kCrate, [&](const std::string&, const VArgs&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    auto crop = VSceneObject::New<Crop>(kCrate, templates);
    ASSERT_NE(crop->sceneobject(), nullptr);
    EXPECT_EQ(templates->usingCount(kCrate), 1);
    crop->DoDestroy();
    EXPECT_EQ(templates->usingCount(kCrate), 0);
    EXPECT_EQ(templates->idleCount(kCrate), 1);
}

TEST_F(VSceneObjectTest, ContentComesForTheLastPathAskedAndStaleCopiesGoBack) {
    auto templates = V::templatePool();
    auto field = VSceneObject::New<Field>();
    int updates = 0;
    field->onAsyncSceneObjectUpdate += [&updates](VAsyncSceneObject*) { ++updates; };
    driver->AddToDirveList(field);

    // Two asks in one frame make one request, for the last path.
    field->Load("zuvu_common/assets/vbundles/templates/missing.prefab");
    // Replaces the missing path before any update has run, so the first path is never requested.
    field->Load(kCrate);
    ASSERT_TRUE(RunUntil([&] { return field->asyncSceneObject() != nullptr; }));
    EXPECT_EQ(templates->usingCount(kCrate), 1);
    // One notification although two paths were asked for: the replaced path is not reported.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(field->asyncSceneObject()->parent(), field->sceneobject());
    EXPECT_EQ(field->asyncSceneObject()->transform()->localPosition(), engine::Vector3::zero());

    field->Load(kCrate);  // the same path again: nothing happens
    EXPECT_EQ(updates, 1);
    // An empty path drops the content and, the path emptied with it, asks for nothing.
    field->Load("");
    // Dropping content is reported as well, directly within the call, and the copy is back in its
    // pool before any frame runs.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(field->asyncSceneObject(), nullptr);
    EXPECT_EQ(templates->usingCount(kCrate), 0);
    RunFrames(2);
    EXPECT_EQ(templates->usingCount(kCrate), 0);
    field->DoDestroy();

    // A copy that arrives after the object moved on to another path goes back at once.

    auto late = VSceneObject::New<Field>();
    driver->AddToDirveList(late);
    late->Load(kCrate);
    // Updating by hand sends the crate request before the path changes; otherwise the next line
    // would simply replace it and no stale copy would arrive.
    late->DoUpdate();  // the request is made now
    late->Load("zuvu_common/assets/vbundles/templates/other.prefab");
    int lateUpdates = 0;
    // Attached after both calls, so it would count only a notification caused by the late copy.
    late->onAsyncSceneObjectUpdate += [&lateUpdates](VAsyncSceneObject*) { ++lateUpdates; };
    // The crate template is already loaded, so its copy arrives within these frames. A using count
    // of 0 shows that it was handed back and not attached.
    RunFrames(3);
    EXPECT_EQ(late->asyncSceneObject(), nullptr);
    EXPECT_EQ(templates->usingCount(kCrate), 0);
    EXPECT_EQ(lateUpdates, 0);
}

TEST_F(VSceneObjectTest, ATimedStateCompletesOnTheScaledClock) {
    auto field = VSceneObject::New<Field>();
    driver->AddToDirveList(field);
    bool done = false;
    ASSERT_TRUE(
        field->machine()->Enter<Ripening>(std::make_shared<VStateArgs>([&done](bool ok) { done = ok; })));
    // At half speed, 500 ms of game time take a second.
    engine::Time::setTimeScale(0.5f);
    // 500 ms at scale 0.5 last 500 / 0.5 = 1000 ms of real time. On the unscaled clock the state
    // would already have ended in these frames.
    RunFrames(55);
    EXPECT_TRUE(field->machine()->isInState<Ripening>());
    ASSERT_TRUE(RunUntil([&] { return !field->machine()->isInState<Ripening>(); }, 20));
    EXPECT_GE(engine::Time::frameCount(), 60);
    // The result callback may come after the state has been left, so two more frames are run
    // before checking it.
    RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(field->heard, (std::vector<std::string>{"enter Ripening", "leave Ripening"}));
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::setTimeScale(1);
}

TEST_F(VSceneObjectTest, ASceneObjectStateRefusesAPlainMachine) {
    auto machine = std::make_shared<VStateMachine>();
    entry->AddModule(machine);
    machine->RegistState(std::make_shared<Ripening>(machine.get()));
    // Starts at -1 to tell no answer from a refusal: the callback can only write 0 or 1, so 0
    // proves that it ran with false.
    int result = -1;
    // A refused entry is reported twice: by the return value at once and through the callback
    // within the next frames.
    EXPECT_FALSE(machine->Enter<Ripening>(std::make_shared<VStateArgs>([&result](bool ok) { result = ok; })));
    RunFrames(2);
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace Lurix
