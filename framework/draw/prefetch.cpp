// Pictures read and decoded on worker threads ahead of the loads that take them, so that a long
// list of pictures costs the main thread little more than its share of the decoding.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/draw/bmp.h"
#include "framework/draw/draw_internal.h"
#include "framework/draw/kz_draw.h"
#include "framework/system/kz_system.h"

namespace kzDraw {
namespace {

struct Ahead {
    std::string name, path;
    std::unique_ptr<Surface16> surface;
    int width = 0, height = 0;
    bool done = false, taken = false;
};

// The longest the main thread waits on the workers. Files are opened without waiting and only
// regular ones read, so a picture takes milliseconds; a read that hangs all the same (a file
// system gone away) costs this long, after which the load is made the ordinary way.
constexpr auto kLongestWait = std::chrono::seconds(10);

struct Prefetch {
    std::vector<Ahead> pictures;
    uint32_t key = 0;  // the colour the loads will key the pictures on
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable madeOne;
    std::vector<std::thread> workers;
    int working = 0;  // workers not yet finished, under lock
};
// Shared with the workers, so that one left behind still has what it works on.
std::shared_ptr<Prefetch> prefetch;

void Work(const std::shared_ptr<Prefetch>& shared) {
    Prefetch& p = *shared;
    BmpImage image;
    for (size_t i; (i = p.next.fetch_add(1)) < p.pictures.size();) {
        Ahead& a = p.pictures[i];
        std::unique_ptr<Surface16> surface;
        if (LoadBmpFile(a.path, image)) surface = internal::SurfaceFromBmp(image);
        if (surface) {
            // Its runs too, for the key its load will give it, so that no frame has to make
            // them on its first keyed blit (another key makes them again there).
            SetSurfaceKey(*surface, p.key);
            internal::BuildKeyRuns(std::as_const(*surface), surface->keyRuns);
            surface->pixels.TakeChanged();
        }
        std::lock_guard<std::mutex> hold(p.lock);
        a.width = image.width;
        a.height = image.height;
        a.surface = std::move(surface);
        a.done = true;
        p.madeOne.notify_all();
    }
    std::lock_guard<std::mutex> hold(p.lock);
    --p.working;
    p.madeOne.notify_all();
}

}  // namespace

void PrefetchPictures(const std::vector<std::string>& names) {
    FinishPrefetch();
    prefetch = std::make_shared<Prefetch>();
    prefetch->pictures.resize(names.size());
    prefetch->key = internal::LoadRuleKey();
    for (size_t i = 0; i < names.size(); ++i) {
        prefetch->pictures[i].name = names[i];
        prefetch->pictures[i].path = kzSystem::DataPath(names[i].c_str());
    }
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned workers = std::min(4u, cores - 1);
    try {
        for (unsigned i = 0; i < workers; ++i) {
            prefetch->workers.emplace_back(Work, prefetch);
            std::lock_guard<std::mutex> hold(prefetch->lock);
            ++prefetch->working;
        }
    } catch (const std::system_error&) {
        // No threads to be had: what was not made ahead is loaded as before.
    }
}

namespace internal {

bool TakePrefetched(const char* name, DrawObject& o) {
    if (!prefetch) return false;
    Prefetch& p = *prefetch;
    auto it = std::find_if(p.pictures.begin(), p.pictures.end(),
                           [&](const Ahead& a) { return !a.taken && a.name == name; });
    if (it == p.pictures.end()) return false;
    std::unique_lock<std::mutex> hold(p.lock);
    if (p.workers.empty()) return false;
    const bool done = p.madeOne.wait_for(hold, kLongestWait, [&] { return it->done; });
    it->taken = true;
    if (!done) return false;
    if (!it->surface) return false;  // loaded again the ordinary way, which says what failed
    o.width = static_cast<uint16_t>(it->width);
    o.height = static_cast<uint16_t>(it->height);
    o.surface = std::move(it->surface);
    return true;
}

}  // namespace internal

void FinishPrefetch() {
    if (!prefetch) return;
    Prefetch& p = *prefetch;
    p.next = p.pictures.size();
    bool finished = false;
    {
        std::unique_lock<std::mutex> hold(p.lock);
        finished = p.madeOne.wait_for(hold, kLongestWait, [&] { return p.working == 0; });
    }
    // A worker still reading is left to end on its own.
    for (std::thread& t : p.workers) finished ? t.join() : t.detach();
    prefetch.reset();
}

}  // namespace kzDraw
