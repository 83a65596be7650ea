// Test key-value store scope.
#include "tests/support/TestStore.h"

#include "engine/storage/KeyValueStore.h"

namespace testing_support {

// Swaps the store's back end, reading the previous one before the switch; nested scopes must end
// in reverse order to restore it.
TestStore::TestStore()
    : previous_(engine::KeyValueStore::backend()),
      memory_(std::make_shared<engine::MemoryKeyValueBackend>()) {
    engine::KeyValueStore::UseBackend(memory_);
}

TestStore::~TestStore() {
    engine::KeyValueStore::UseBackend(previous_);
}

}  // namespace testing_support
