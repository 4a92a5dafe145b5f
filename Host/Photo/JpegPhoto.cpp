#include "Photo/JpegPhoto.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <jpeglib.h>
// Its messages depend on the version that the library's own header gives.
#include <jerror.h>

#include "Photo/Decoding.h"

namespace host {
namespace {

using namespace engine;

constexpr std::string_view kExif("Exif\0\0", 6);

/// libjpeg leaves by a long jump when it meets an error, so nothing between a jump's start and its end has a
/// destructor to be skipped.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf exit{};
    /// Data that libjpeg would fill with grey, or decode wrong, and only warn of.
    bool isCorrupt = false;
    /// The file ended before its end marker, which libjpeg then supplies.
    bool isCutShort = false;
    /// The first EXIF block, with its mark; the others are passed over, however many the file holds.
    std::vector<std::uint8_t> exif;

    /// Its errors are handled before the library is first called, since even that may fail.
    Decoder() {
        info.err = jpeg_std_error(&errors);
        info.client_data = this;
        errors.error_exit = [](j_common_ptr common) {
            std::longjmp(static_cast<Decoder*>(common->client_data)->exit, 1);
        };
        errors.emit_message = [](j_common_ptr common, int level) {
            constexpr std::array kCorrupt{JWRN_HIT_MARKER,     JWRN_MUST_RESYNC,    JWRN_HUFF_BAD_CODE,
                                          JWRN_ARITH_BAD_CODE, JWRN_NOT_SEQUENTIAL, JWRN_BOGUS_PROGRESSION};
            auto& decoder = *static_cast<Decoder*>(common->client_data);
            const int code = common->err->msg_code;
            if (level >= 0) return;
            if (std::ranges::find(kCorrupt, code) != kCorrupt.end()) decoder.isCorrupt = true;
            if (code != JWRN_JPEG_EOF) return;
            decoder.isCutShort = true;
            // Huffman-coded data tells where it runs out, and arithmetic-coded data does not.
            if (decoder.info.arith_code == TRUE) decoder.isCorrupt = true;
        };
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

/// Keeps the first APP1 block that is EXIF, with its mark, and passes over every other.
boolean readApp1(j_decompress_ptr info) {
    jpeg_source_mgr& source = *info->src;
    const auto next = [&] {
        // At the end of the file, the source gives an end marker.
        if (source.bytes_in_buffer == 0) source.fill_input_buffer(info);
        --source.bytes_in_buffer;
        return *source.next_input_byte++;
    };
    const int high = next();
    const long length = (high << 8 | next()) - 2;
    std::vector<std::uint8_t>& exif = static_cast<Decoder*>(info->client_data)->exif;
    if (exif.empty() && length >= std::ssize(kExif)) {
        exif.resize(static_cast<std::size_t>(length));
        for (std::uint8_t& byte : exif) byte = next();
        if (!std::ranges::equal(std::span(exif).first(kExif.size()), kExif)) exif.clear();
    } else if (length > 0) {
        source.skip_input_data(info, length);
    }
    return TRUE;
}

bool create(Decoder& decoder) {
    if (setjmp(decoder.exit)) return false;
    jpeg_create_decompress(&decoder.info);
    return true;
}

/// Whether a picture in several scans has every coefficient in full, as one whose file is cut between two has not.
bool hasEveryScan(const jpeg_decompress_struct& info) {
    if (info.progressive_mode != TRUE) return true;
    for (int component = 0; component < info.num_components; ++component) {
        if (std::ranges::any_of(info.coef_bits[component], [](int bits) { return bits != 0; })) return false;
    }
    return true;
}

bool start(Decoder& decoder, std::FILE* file, int halvings) {
    if (setjmp(decoder.exit)) return false;
    jpeg_decompress_struct& info = decoder.info;
    info.mem->max_memory_to_use = kMostBytesToDecode;
    jpeg_stdio_src(&info, file);
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, readApp1);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    info.scale_num = 1;
    info.scale_denom = 1U << halvings;
    info.out_color_space =
        info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK ? JCS_CMYK : JCS_EXT_RGBA;
    // A picture in several scans is read to its end before its first row.
    return jpeg_start_decompress(&info) == TRUE && !decoder.isCorrupt && !(decoder.isCutShort && !hasEveryScan(info));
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

/// The orientation that an EXIF block gives in its first directory; 0 if it gives none.
int exifOrientation(std::span<const std::uint8_t> exif) {
    constexpr int kOrientationTag = 0x112;
    constexpr std::size_t kEntryBytes = 12;
    if (exif.empty()) return 0;
    const auto tiff = exif.subspan(kExif.size());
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

}  // namespace

std::variant<Image, Refusal> readJpegRows(std::FILE* file, PixelSize whole, int halvings) {
    Decoder decoder;
    if (!create(decoder) || !start(decoder, file, halvings)) return Refusal::NoPicture;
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
    return upright(shrinker.take(), exifOrientation(decoder.exif));
}

}  // namespace host
