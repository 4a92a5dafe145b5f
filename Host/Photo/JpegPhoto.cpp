#include "Photo/JpegPhoto.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <jpeglib.h>
// Its messages depend on the version that the library's own header gives.
#include <jerror.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

/// libjpeg leaves by a long jump when it meets an error, so nothing between a jump's start and its end has a
/// destructor to be skipped.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf exit{};
    /// Data that libjpeg would fill with grey, or decode wrong, and only warn of.
    bool isCorrupt = false;

    Decoder() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr common) {
            std::longjmp(static_cast<Decoder*>(common->client_data)->exit, 1);
        };
        errors.emit_message = [](j_common_ptr common, int level) {
            constexpr std::array kCorrupt{JWRN_JPEG_EOF,         JWRN_HIT_MARKER,     JWRN_MUST_RESYNC,
                                          JWRN_HUFF_BAD_CODE,    JWRN_ARITH_BAD_CODE, JWRN_NOT_SEQUENTIAL,
                                          JWRN_BOGUS_PROGRESSION};
            const int code = common->err->msg_code;
            if (level < 0 && std::ranges::find(kCorrupt, code) != kCorrupt.end()) {
                static_cast<Decoder*>(common->client_data)->isCorrupt = true;
            }
        };
        jpeg_create_decompress(&info);
        info.client_data = this;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

bool start(Decoder& decoder, std::FILE* file, int halvings) {
    if (setjmp(decoder.exit)) return false;
    jpeg_decompress_struct& info = decoder.info;
    info.mem->max_memory_to_use = kMostBytesToDecode;
    jpeg_stdio_src(&info, file);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    info.scale_num = 1;
    info.scale_denom = 1U << halvings;
    info.out_color_space =
        info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ? JCS_CMYK : JCS_EXT_RGBA;
    return jpeg_start_decompress(&info) == TRUE && !decoder.isCorrupt;
}

bool readRow(Decoder& decoder, std::uint8_t* row) {
    if (setjmp(decoder.exit)) return false;
    JSAMPROW rows[] = {row};
    return jpeg_read_scanlines(&decoder.info, rows, 1) == 1 && !decoder.isCorrupt;
}

/// Ink as red, green and blue. Adobe's writers store each ink inverted, and mark their files.
void inkToColours(std::span<std::uint8_t> row, bool isInverted) {
    for (std::size_t at = 0; at + 4 <= row.size(); at += 4) {
        const auto ink = [&](int channel) { return isInverted ? row[at + channel] : 255 - row[at + channel]; };
        const int black = ink(3);
        for (int channel = 0; channel < 3; ++channel) {
            row[at + channel] = static_cast<std::uint8_t>((ink(channel) * black + 127) / 255);
        }
        row[at + 3] = 255;
    }
}

/// The orientation that the first EXIF block gives in its first directory; 0 if none does.
int exifOrientation(const jpeg_decompress_struct& info) {
    constexpr int kOrientationTag = 0x112;
    constexpr std::size_t kEntryBytes = 12;
    for (const jpeg_marker_struct* marker = info.marker_list; marker != nullptr; marker = marker->next) {
        constexpr std::string_view kExif("Exif\0\0", 6);
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < kExif.size() ||
            std::memcmp(marker->data, kExif.data(), kExif.size()) != 0) {
            continue;
        }
        const std::span tiff(marker->data + kExif.size(), marker->data_length - kExif.size());
        const bool isLowFirst = !tiff.empty() && tiff[0] == 'I';
        const auto number = [&](std::size_t at, int count) {
            std::uint32_t value = 0;
            for (int byte = 0; byte < count && at + byte < tiff.size(); ++byte) {
                value |= std::uint32_t{tiff[at + byte]} << 8 * (isLowFirst ? byte : count - 1 - byte);
            }
            return value;
        };
        const std::size_t directory = number(4, 4);
        const std::size_t entries = number(directory, 2);
        for (std::size_t entry = directory + 2; entry < directory + 2 + entries * kEntryBytes; entry += kEntryBytes) {
            if (entry + kEntryBytes > tiff.size()) break;
            if (number(entry, 2) == kOrientationTag) return static_cast<int>(number(entry + 8, 2));
        }
        return 0;
    }
    return 0;
}

}  // namespace

std::variant<Image, Refusal> readJpegRows(std::FILE* file, PixelSize whole, int halvings) {
    Decoder decoder;
    if (!start(decoder, file, halvings)) return Refusal::NoPicture;
    const jpeg_decompress_struct& info = decoder.info;
    const PixelSize decoded{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    const bool isInk = info.out_color_space == JCS_CMYK;

    std::vector<std::uint8_t> row(static_cast<std::size_t>(decoded.width) * 4);
    Shrinker shrinker(decoded, fitted(whole));
    for (int line = 0; line < decoded.height; ++line) {
        if (!readRow(decoder, row.data())) return Refusal::NoPicture;
        if (isInk) inkToColours(row, info.saw_Adobe_marker == TRUE);
        shrinker.add(row.data(), true);  // opaque
    }
    return upright(shrinker.take(), exifOrientation(info));
}

}  // namespace host
