// One lazily made instance per class, kept for the whole process (as the device SDK's wrapper and
// its receiver are). Made on first use; a function-local static, so its creation is thread-safe.
#pragma once

namespace Lurix {

template <class T>
class HalcySingleton {
  public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace Lurix
