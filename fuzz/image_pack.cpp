// Any bytes as the image pack, loaded the way the game loads it: LoadPack into a new object,
// SwapPack into that object, and the reload after the surface is lost. Loading must refuse or
// make a whole picture of the record's size, never read past the file, and never allocate more
// than the file could hold.
//
// The first byte chooses the names asked for and the key mode; the rest is the pack file.
#include <cstddef>
#include <cstdint>

#include "framework/draw/kz_draw.h"
#include "fuzz/pack_file.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// A small screen, and the program in a folder of its own that holds the pack.
bool SetUpOnce() {
    if (!fuzz_pack::MakeFolder("PACK.DAT")) return false;
    plat::OpenWindow("Tolvane");
    if (kzDraw::Screen(160, 120, 0) != 1) return false;
    kzDraw::SetPackFile("PACK.DAT");
    return true;
}

// A loaded object is a whole picture the file held: its size is the record's, and its pixels
// (two bytes each) came out of the file.
void CheckLoaded(ImageHandle image, size_t packSize) {
    const DrawObject& o = objectTable[static_cast<size_t>(image)];
    const Surface16* s = kzDraw::ObjectSurface(image);
    if (!s || s->width != o.width || s->height != o.height || o.width == 0 || o.height == 0)
        __builtin_trap();
    if (static_cast<size_t>(o.width) * o.height * 2 > packSize) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready || size == 0) return 0;
    const uint8_t choice = data[0];
    if (!fuzz_pack::WritePack(data + 1, size - 1)) return 0;
    // Names as the game writes them (lower case is matched in upper case), an empty one, and
    // one a record could only hold by accident.
    static const char* const kNames[] = {"A.BMP", "b.bmp", "", "X"};
    topLeftKeyMode = (choice >> 4) & 1;
    const ImageHandle image = kzDraw::LoadPack(kNames[choice & 3], 0);
    if (image > 0) {
        CheckLoaded(image, size - 1);
        if (kzDraw::SwapPack(kNames[(choice >> 2) & 3], image, 0) == image)
            CheckLoaded(image, size - 1);
        kzDraw::MarkLostForTests(image);
        kzDraw::Restore();
        CheckLoaded(image, size - 1);
        kzDraw::ReleaseObject(image);
    }
    plat::headless::ClearMessageBoxes();
    return 0;
}
