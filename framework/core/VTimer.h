// A small timer on the scaled game clock.
#pragma once

namespace Lurix {

class VTimer {
  public:
    // -1 leaves the timer stopped; any other value starts it with that interval.
    explicit VTimer(float time = -1);

    void SetTimer(float second);
    // Moves the expiry, whether started or not.
    void AddTimer(float time) { _expireTime += time; }

    float intervalTime() const { return _intervalTime; }
    float remaindTime() const;
    float lastTime() const { return _intervalTime - remaindTime(); }
    // True once the expiry has come; with reStart the timer runs for another interval.
    bool IsExpired(bool reStart);

  private:
    float _intervalTime = 0;
    bool _isStart = false;
    float _expireTime = 0;
};

}  // namespace Lurix
