// Shift-JIS (code page 932) to UTF-8 through iconv. "CP932" rather than "SHIFT_JIS": the two
// differ for the backslash, the tilde, the wave dash and the NEC/IBM rows.
#include <iconv.h>

#include <cerrno>
#include <mutex>

#include "platform/platform.h"

namespace plat {

std::string SjisToUtf8(std::string_view sjis) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static iconv_t cd = ::iconv_open("UTF-8", "CP932");
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        out.assign(sjis);  // no converter: pass bytes through
        return out;
    }
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(sjis);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // An invalid or cut-off sequence: replace one byte and go on.
            out.append("\xEF\xBF\xBD");
            ++inPtr;
            --inLeft;
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

}  // namespace plat
