// Placing the development window.
#include <algorithm>

#include "platform/common/common.h"

namespace plat {

WindowPlace CentredWindow(int areaX, int areaY, int areaW, int areaH, int w, int h) {
    return {areaX + std::max(0, (areaW - w) / 2), areaY + std::max(0, (areaH - h) / 2)};
}

}  // namespace plat
