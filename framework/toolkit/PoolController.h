// The one controller of the toolkit's pools: collects the pools below it, names each
// "pool-<template name>" and hands out and takes back instances by pool name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Qel::Wyx::Pooling {

class Pool;

class PoolController : public engine::Component {
    ENGINE_TYPE(PoolController, engine::Component)

  public:
    static constexpr const char* ROOT_NAME = "__Pools__";
    static PoolController* Instance() { return instance_; }

    PoolController() = default;

    // By the template's name (the pool is "pool-" + poolName).
    engine::SceneObject* GetNext(const std::string& poolName, bool activate);
    // By the full pool name.
    void DestroyPool(const std::string& poolName);
    void Destroy(engine::SceneObject* instance);
    // After delay seconds of game time.
    void Destroy(engine::SceneObject* instance, float delay);
    void DestroyAll();

    std::vector<Pool*> pools;
    std::map<std::string, Pool*> poolTable;

  protected:
    void Enabled() override;
    void Disabled() override;

  private:
    bool collected_ = false;
    static inline PoolController* instance_ = nullptr;
};

}  // namespace Qel::Wyx::Pooling
