// The engine's scoped handler, under the name the tests have used: a test whose handler captures
// its locals by reference holds one, so the fixture's teardown (which closes panels and raises
// more events) never calls into a finished test body.
#pragma once

#include "engine/core/Subscription.h"

namespace testing_support {

using engine::ScopedHandler;

}  // namespace testing_support
