// Switches the key-value store to a fresh one in memory for the life of a test, then puts the
// previous back end back.
#pragma once

#include <memory>

#include "engine/storage/KeyValueBackend.h"
#include "engine/storage/MemoryKeyValueBackend.h"

namespace testing_support {

class TestStore {
  public:
    TestStore();
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // The memory back end in use, to look at what the code under test stored.
    engine::MemoryKeyValueBackend& memory() { return *memory_; }

  private:
    std::shared_ptr<engine::KeyValueBackend> previous_;
    std::shared_ptr<engine::MemoryKeyValueBackend> memory_;
};

}  // namespace testing_support
