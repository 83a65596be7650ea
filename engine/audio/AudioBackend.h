// What plays the sound of the audio sources. The sources keep their own play time on the frame
// clock and tell the back end what changed; a back end only makes it heard. The default back end
// is silent, so a headless run and the window run the same game logic.
#pragma once

namespace engine {

class AudioSource;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const { return "silent"; }

    // The source started its clip at the given second (also after a seek while playing).
    virtual void Started(const AudioSource& source, double seconds) {
        (void)source;
        (void)seconds;
    }
    virtual void Paused(const AudioSource& source) { (void)source; }
    virtual void Resumed(const AudioSource& source) { (void)source; }
    // Stopped, reached the end of a clip that does not loop, or lost its clip.
    virtual void Stopped(const AudioSource& source) { (void)source; }
    // Volume, pitch or loop flag changed.
    virtual void Changed(const AudioSource& source) { (void)source; }
    // The source is going away; forget everything about it.
    virtual void Released(const AudioSource& source) { (void)source; }
    // The listener's volume changed.
    virtual void ListenerChanged() {}
    // Once a frame, after the sources advanced.
    virtual void EndFrame() {}
};

}  // namespace engine
