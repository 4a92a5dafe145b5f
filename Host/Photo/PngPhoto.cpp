#include "Photo/PngPhoto.h"

#include <array>
#include <csetjmp>
#include <cstdint>
#include <optional>
#include <vector>

#include <png.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Reader() {
        // Quietly: a damaged picture is the user's to know about, in a message.
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        // libpng would refuse a row of more than a million pixels, though the picture's size is judged already.
        if (png) png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        if (png) info = png_create_info_struct(png);
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

/// Reads the header, and asks for eight bits of each of red, green, blue and alpha. libpng leaves by a long jump when
/// a file is damaged, so nothing here has a destructor to be skipped.
bool readHeader(Reader& reader, std::FILE* file, PixelSize& size, int& passes) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_init_io(reader.png, file);
    png_read_info(reader.png, reader.info);
    size = {static_cast<int>(png_get_image_width(reader.png, reader.info)),
            static_cast<int>(png_get_image_height(reader.png, reader.info))};

    png_set_expand(reader.png);
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    png_set_add_alpha(reader.png, 0xFF, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(reader.png);
    png_read_update_info(reader.png, reader.info);
    return png_get_rowbytes(reader.png, reader.info) == static_cast<std::size_t>(size.width) * 4;
}

/// What the header of a PNG says of its picture.
struct Header {
    PixelSize size;
    int bits;
    int channels;
    bool isInterlaced;
};

/// None where the header cannot be read, or gives a side larger than PNG allows: that is libpng's to refuse.
std::optional<Header> headerOf(std::FILE* file) {
    constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};  // by colour type
    std::array<png_byte, 29> start{};
    const bool isRead = std::fread(start.data(), 1, start.size(), file) == start.size();
    std::rewind(file);
    const png_uint_32 width = png_get_uint_32(&start[16]);
    const png_uint_32 height = png_get_uint_32(&start[20]);
    if (!isRead || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX) return std::nullopt;
    return Header{{static_cast<int>(width), static_cast<int>(height)},
                  start[24],
                  start[25] < kChannels.size() ? kChannels[start[25]] : 0,
                  start[28] != 0};
}

/// What decoding the picture takes: libpng keeps the row before as it is stored, and the row that it makes at four
/// bytes a pixel, or eight from 16 bits, and the game takes its rows at four, all of them when they come interlaced.
std::int64_t decodingBytes(const Header& header) {
    const std::int64_t width = header.size.width;
    const std::int64_t storedRow = (width * header.channels * header.bits + 7) / 8 + 1;
    return storedRow + width * (header.bits > 8 ? 8 : 4) + width * 4 * (header.isInterlaced ? header.size.height : 1);
}

bool readRow(Reader& reader, png_byte* row) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_read_row(reader.png, row, nullptr);
    return true;
}

}  // namespace

std::variant<Image, Refusal> readPng(std::FILE* file) {
    const auto header = headerOf(file);
    if (header && isTooLarge(header->size, kStillLimits, [&] { return decodingBytes(*header); })) {
        return Refusal::TooLarge;
    }
    Reader reader;
    PixelSize size;
    int passes = 1;
    if (!reader.info || !readHeader(reader, file, size, passes)) return Refusal::NoPicture;

    // Rows come one at a time, except that an interlaced picture is whole only after its last pass.
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
    std::vector<png_byte> rows(passes > 1 ? rowBytes * size.height : rowBytes);
    Shrinker shrinker(size, fitted(size));
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < size.height; ++row) {
            png_byte* place = passes > 1 ? &rows[rowBytes * row] : rows.data();
            if (!readRow(reader, place)) return Refusal::NoPicture;
            if (passes == 1) shrinker.add(place, false);
        }
    }
    for (int row = 0; passes > 1 && row < size.height; ++row) shrinker.add(&rows[rowBytes * row], false);
    return shrinker.take();
}

}  // namespace host
