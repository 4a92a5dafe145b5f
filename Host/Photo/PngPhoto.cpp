#include "Photo/PngPhoto.h"

#include <array>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include <png.h>

#include "Media/MediaTrack.h"

namespace host {
namespace {

using namespace engine;

/// Adds up the rows of a picture, top row first, into the pixels of a smaller one, each the mean of those it covers.
class Shrinker {
public:
    Shrinker(PixelSize from, PixelSize to)
        : from_(from), photo_(to), sums_(static_cast<std::size_t>(to.width) * 4), columnsIn_(to.width) {
        for (int column = 0; column < from.width; ++column) ++columnsIn_[targetColumn(column)];
    }

    /// Straight colours, eight bits each of red, green, blue and alpha.
    void add(const png_byte* row) {
        const int target =
            static_cast<int>(static_cast<std::int64_t>(rowsAdded_) * photo_.size().height / from_.height);
        if (target != targetRow_) flush();
        targetRow_ = target;
        for (int column = 0; column < from_.width; ++column, row += 4) {
            std::uint64_t* sum = &sums_[static_cast<std::size_t>(targetColumn(column)) * 4];
            const unsigned alpha = row[3];
            for (int channel = 0; channel < 3; ++channel) sum[channel] += (row[channel] * alpha + 127) / 255;
            sum[3] += alpha;
        }
        ++rowsInSums_;
        ++rowsAdded_;
    }

    Image take() {
        flush();
        return std::move(photo_);
    }

private:
    int targetColumn(int column) const {
        return static_cast<int>(static_cast<std::int64_t>(column) * photo_.size().width / from_.width);
    }

    void flush() {
        if (rowsInSums_ == 0) return;
        Color* pixel = &photo_.pixels()[static_cast<std::size_t>(targetRow_) * photo_.size().width];
        for (int column = 0; column < photo_.size().width; ++column, ++pixel) {
            std::uint64_t* sum = &sums_[static_cast<std::size_t>(column) * 4];
            const std::uint64_t count = static_cast<std::uint64_t>(columnsIn_[column]) * rowsInSums_;
            const auto mean = [&](int channel) {
                return static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
            };
            *pixel = {mean(0), mean(1), mean(2), mean(3)};
            std::fill(sum, sum + 4, 0);
        }
        rowsInSums_ = 0;
    }

    PixelSize from_;
    Image photo_;
    std::vector<std::uint64_t> sums_;
    std::vector<int> columnsIn_;
    int targetRow_ = 0;
    int rowsInSums_ = 0;
    int rowsAdded_ = 0;
};

struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Reader() {
        // Quietly: a damaged picture is the user's to know about, in a message.
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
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

/// As its header gives them, which comes first in every PNG. libpng would refuse some of them without saying why.
std::int64_t pixelsInHeader(std::FILE* file) {
    std::array<png_byte, 24> start{};
    const bool isRead = std::fread(start.data(), 1, start.size(), file) == start.size();
    std::rewind(file);
    return isRead ? std::int64_t{png_get_uint_32(&start[16])} * png_get_uint_32(&start[20]) : 0;
}

bool readRow(Reader& reader, png_byte* row) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_read_row(reader.png, row, nullptr);
    return true;
}

}  // namespace

std::variant<Image, Refusal> readPng(std::FILE* file, const std::function<PixelSize(PixelSize)>& fitted) {
    if (pixelsInHeader(file) > MediaTrack::kMostStillPixels) return Refusal::TooLarge;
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
            if (passes == 1) shrinker.add(place);
        }
    }
    for (int row = 0; passes > 1 && row < size.height; ++row) shrinker.add(&rows[rowBytes * row]);
    return shrinker.take();
}

}  // namespace host
