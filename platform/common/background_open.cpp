// Opening on a thread of its own (see background_open.h).
#include "platform/common/background_open.h"

#include <sys/resource.h>

namespace plat {
namespace {
// The opening thread's nice value (Linux gives each thread its own).
constexpr int kBehind = 10;
}  // namespace

void BackgroundOpen::Start(OpenFn open, int sampleRate) {
    if (thread_.joinable()) return;
    result_ = false;
    thread_ = std::thread([this, open, sampleRate] {
        // Behind the program, not beside it: where the cores are busy the program goes first.
        ::setpriority(PRIO_PROCESS, 0, kBehind);
        result_ = open(sampleRate);
    });
}

bool BackgroundOpen::Finish() {
    if (thread_.joinable()) thread_.join();
    return result_;
}

}  // namespace plat
