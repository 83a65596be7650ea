// One lazily made instance per class, kept for the whole process (as the device SDK's wrapper is).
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
