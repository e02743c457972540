// The image pack: pictures kept back to back in one file and loaded by name into image objects,
// and the pack built from BMP files. We read BMP files ourselves at 8 bits a channel, so a pack
// can be built on our 16-bit screen (the original needed a deeper display to read them back).
#include "framework/draw/image_pack.h"

#include <algorithm>
#include <cstring>

#include "framework/draw/bmp.h"
#include "framework/draw/draw_internal.h"
#include "framework/draw/draw_texts.h"
#include "framework/draw/kz_draw.h"
#include "framework/draw/pixel_format.h"
#include "framework/system/kz_system.h"
#include "platform/platform.h"

char imagePackPath[256] = {};

namespace kzDraw {
namespace pack {
namespace {}  // namespace

bool Read16(std::FILE* f, int& value) {
    uint8_t b[2];
    if (std::fread(b, 1, 2, f) != 2) return false;
    value = b[0] | (b[1] << 8);
    return true;
}

void Write16(std::FILE* f, unsigned value) {
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    std::fwrite(b, 1, 2, f);
}

Found FindImage(std::FILE* file, const std::string& upperName, ImageRecord& out) {
    for (;;) {
        int width = 0, height = 0;
        if (!Read16(file, width) || !Read16(file, height)) return Found::No;
        std::string name;
        for (;;) {
            const int c = std::fgetc(file);
            if (c == EOF || name.size() > kMaxRecordName) return Found::No;
            if (c == 0) break;
            name.push_back(static_cast<char>(c));
        }
        const long bytes = static_cast<long>(width) * height * 2;
        if (name == upperName) {
            if (kzSystem::BytesLeft(file) < bytes) return Found::No;  // cut short
            out.width = width;
            out.height = height;
            out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            for (uint16_t& p : out.pixels) {
                int v = 0;
                if (!Read16(file, v)) return Found::No;
                p = static_cast<uint16_t>(v);
            }
            return Found::Yes;
        }
        if (std::fseek(file, bytes, SEEK_CUR) != 0) return Found::No;
    }
}

uint16_t PackPixel(uint32_t r, uint32_t g, uint32_t b) {
    if (r == 0 && g == 0 && b == 0) return 0;
    const auto v = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return v == 0 ? 1 : v;
}

std::string UpperName(const char* name) {
    return kzSystem::UpperSjis(name);
}

}  // namespace pack

namespace {

constexpr size_t kMaxObjectName = 30;

// Loads the record into slot (a fresh surface there) or reports why not.
ImageHandle LoadRecord(const char* context, const char* name, int slot) {
    std::FILE* f = plat::OpenDataFile(imagePackPath, pack::kMaxPackBytes);
    if (!f) return kzSystem::ShowError(context, sjis::kNoPackFile, imagePackPath);
    const std::string upper = pack::UpperName(name);
    pack::ImageRecord record;
    const pack::Found found = pack::FindImage(f, upper, record);
    std::fclose(f);
    if (found != pack::Found::Yes || record.width == 0 || record.height == 0)
        return kzSystem::ShowError(context, sjis::kCannotReadBmp);
    DrawObject& o = objectTable[static_cast<size_t>(slot)];
    o.surface = internal::MakeSurface(record.width, record.height);
    const uint16_t* in = record.pixels.data();
    for (int y = 0; y < record.height; ++y) {
        uint16_t* out = o.surface->Row(y);
        for (int x = 0; x < record.width; ++x, ++in)
            out[x] = Pack5((*in >> 10) & 31, (*in >> 5) & 31, *in & 31);
    }
    // Keyed like every loaded picture.
    if (topLeftKeyMode == 1)
        SetObjectKeyTopLeft(slot);
    else
        SetObjectKey(slot, static_cast<uint32_t>(loadKey));
    std::snprintf(o.name, sizeof o.name, "%s", upper.c_str());
    o.fromPack = 1;
    o.restoreMemType = 2;
    o.width = static_cast<uint16_t>(record.width);
    o.height = static_cast<uint16_t>(record.height);
    return slot;
}

}  // namespace

void SetPackFile(const char* name) {
    const std::string path = std::string(kzSystem::ProgramFolder(0)) + (name ? name : "");
    // A path that does not fit is refused rather than cut to another file's name.
    if (path.size() >= sizeof imagePackPath) {
        imagePackPath[0] = '\0';
        return;
    }
    std::memcpy(imagePackPath, path.c_str(), path.size() + 1);
}

ImageHandle LoadPack(const char* name, int memType) {
    constexpr const char* kContext = "kzDraw::LoadPack";
    if (!name) name = "";
    if (std::strlen(name) > kMaxObjectName)
        return kzSystem::ShowError(kContext, sjis::kNameTooLong);
    // A new object of the record's size: create a 1 x 1 one to claim the slot, then fill it.
    const ImageHandle slot = CreateObject(1, 1, memType);
    if (slot <= 0) return 0;  // the creation has shown its own error
    if (LoadRecord(kContext, name, slot) == 0) {
        ReleaseObject(slot);
        return 0;
    }
    return slot;
}

ImageHandle SwapPack(const char* name, ImageHandle image, int /*memType*/) {
    constexpr const char* kContext = "kzDraw::SwapPack";
    if (!name) name = "";
    if (std::strlen(name) > kMaxObjectName)
        return kzSystem::ShowError(kContext, sjis::kNameTooLong);
    if (image < kFirstFreeObject || image >= kObjectCount) return 0;
    return LoadRecord(kContext, name, image);
}

void AppendPack(const char* packName, const char* bmpName) {
    BmpImage image;
    if (!bmpName || !LoadBmpFile(kzSystem::DataPath(bmpName), image) || image.width > 0xFFFF ||
        image.height > 0xFFFF) {
        kzSystem::ShowError("kzDraw::AppendPack", sjis::kCannotReadBmp);
        return;  // no record from a picture that could not be read
    }
    const std::string path = std::string(kzSystem::ProgramFolder(0)) + (packName ? packName : "");
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    pack::Write16(f, static_cast<unsigned>(image.width));
    pack::Write16(f, static_cast<unsigned>(image.height));
    std::string name = bmpName;
    const size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name.erase(0, cut + 1);
    name.resize(std::min(name.size(), pack::kMaxRecordName));
    std::fwrite(name.c_str(), 1, name.size() + 1, f);
    for (uint32_t rgb : image.rgb)
        pack::Write16(f, pack::PackPixel((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    std::fclose(f);
}

int Convert(const char* packName, const char* folder, int fresh) {
    const std::string root = kzSystem::ProgramFolder(0);
    const std::string sub = folder ? folder : "";
    if (fresh) std::remove((root + (packName ? packName : "")).c_str());
    const std::vector<std::string> files = kzSystem::FolderFiles(folder, ".BMP");
    for (const std::string& file : files) {
        const std::string member =
            pack::UpperName((sub.empty() ? file : sub + "\\" + file).c_str());
        AppendPack(packName, member.c_str());
    }
    return 1;
}

}  // namespace kzDraw
