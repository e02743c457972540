// Pictures read and decoded on worker threads ahead of the loads that take them, so that a long
// list of pictures costs the main thread little more than its share of the decoding.
#include <algorithm>
#include <atomic>
#include <condition_variable>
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

struct Prefetch {
    std::vector<Ahead> pictures;
    uint32_t key = 0;  // the colour the loads will key the pictures on
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable madeOne;
    std::vector<std::thread> workers;
};
Prefetch* prefetch = nullptr;

void Work(Prefetch& p) {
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
}

}  // namespace

void PrefetchPictures(const std::vector<std::string>& names) {
    FinishPrefetch();
    prefetch = new Prefetch;
    prefetch->pictures.resize(names.size());
    prefetch->key = internal::LoadRuleKey();
    for (size_t i = 0; i < names.size(); ++i) {
        prefetch->pictures[i].name = names[i];
        prefetch->pictures[i].path = kzSystem::DataPath(names[i].c_str());
    }
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned workers = std::min(4u, cores - 1);
    try {
        for (unsigned i = 0; i < workers; ++i)
            prefetch->workers.emplace_back(Work, std::ref(*prefetch));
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
    p.madeOne.wait(hold, [&] { return it->done; });
    it->taken = true;
    if (!it->surface) return false;  // loaded again the ordinary way, which says what failed
    o.width = static_cast<uint16_t>(it->width);
    o.height = static_cast<uint16_t>(it->height);
    o.surface = std::move(it->surface);
    return true;
}

}  // namespace internal

void FinishPrefetch() {
    if (!prefetch) return;
    prefetch->next = prefetch->pictures.size();
    for (std::thread& t : prefetch->workers) t.join();
    delete prefetch;
    prefetch = nullptr;
}

}  // namespace kzDraw
