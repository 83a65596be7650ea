// engine/storage: the persistent key-value store and its back ends.
#pragma once

#include "engine/storage/KeyValueBackend.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueBackend.h"
#include "engine/storage/SqliteKeyValueBackend.h"
