// A lazily created single instance of T, made on the first read. T keeps its constructor
// without parameters private and befriends XSingleton<T>, so nothing else can make a second one.
#pragma once

#include <memory>
#include <type_traits>

namespace Qel::Wyx {

template <class T>
class XSingleton {
  public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "Non-public ctor() not found!");
        if (!instance_) {
            isActive = true;
            instance_.reset(new T());
        }
        return *instance_;
    }
    static inline bool isActive = false;

    virtual ~XSingleton() = default;
    virtual void Create() {}

  protected:
    XSingleton() = default;

  private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Qel::Wyx
