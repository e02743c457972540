// Opening something slow (the synthesiser and its soundfont) on a thread of its own, so that
// the program goes on meanwhile. Used from the main thread only.
#pragma once

#include <thread>

namespace plat {

class BackgroundOpen {
  public:
    using OpenFn = bool (*)(int sampleRate);
    BackgroundOpen() = default;
    BackgroundOpen(const BackgroundOpen&) = delete;
    BackgroundOpen& operator=(const BackgroundOpen&) = delete;
    ~BackgroundOpen() { Finish(); }

    // Runs open(sampleRate) on its own thread, unless an opening is running already.
    void Start(OpenFn open, int sampleRate);
    bool Running() const { return thread_.joinable(); }
    // Waits for a running opening to end; returns what the last opening returned.
    bool Finish();

  private:
    std::thread thread_;
    bool result_ = false;  // written by the thread, read after it is joined
};

}  // namespace plat
