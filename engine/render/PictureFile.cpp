/*
 * Recognises a PNG or JPEG by its first bytes and decodes it into rows of 8-bit RGBA. Construction
 * opens the file, picks the reader for its format and reads the header, which sets up the library
 * state that decoding goes on from and uses up. Each reader runs the steps that may fail inside
 * two functions that return false when an error jumps back to them. The error handler has by then
 * stored the reason in the reader, and the caller throws it.
 */
#include "engine/render/PictureFile.h"

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>

// The libraries' headers need the standard C declarations first.
#include <jpeglib.h>
#include <png.h>

#include "engine/core/Owned.h"
#include "engine/files/FileError.h"

namespace engine {
namespace {

using File = Owned<std::FILE, std::fclose>;

// At four bytes a pixel the largest picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr std::uint32_t kMaxSide = 8192;
constexpr double kPointsPerInch = 72;
constexpr double kCentimetresPerInch = 2.54;

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        throw FileError{"the picture is empty or too large"};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

float densityOf(double dotsPerInch) {
    const double quarters = std::round(4 * dotsPerInch / kPointsPerInch);
    return quarters < 1 ? 1 : static_cast<float>(quarters / 4);
}

constexpr std::size_t kBytesPerPixel = sizeof(Color);

}  // namespace

// Both libraries report errors by a long jump. Each step that may jump is a function whose frame holds nothing with
// a destructor, and the reason is thrown only once the jump has landed.
class PictureFile::Reader {
public:
    using RowSink = PictureFile::RowSink;

    virtual ~Reader() = default;
    virtual ImageHeader header() = 0;
    virtual void decode(unsigned char* pixels) = 0;
    virtual void decodeRows(const RowSink& take) = 0;

protected:
    explicit Reader(File file) : file_(std::move(file)) {}

    [[noreturn]] void fail() const { throw FileError{reason_.empty() ? "the picture cannot be read" : reason_}; }

    // Held by the base, so that it closes only after the derived destructor has released the
    // library state that reads from it.
    File file_;
    std::string reason_;
};

namespace {

class JpegReader final : public PictureFile::Reader {
public:
    explicit JpegReader(File file) : Reader(std::move(file)) {
        // This fills in the whole manager, so the handlers replace its entries afterwards, and
        // before the first library call that can fail.
        info_.err = jpeg_std_error(&error_.manager);
        error_.manager.error_exit = &JpegReader::onError;
        error_.manager.emit_message = &JpegReader::onMessage;
        error_.reader = this;
    }

    ~JpegReader() override { jpeg_destroy_decompress(&info_); }

    ImageHeader header() override {
        if (!readHeader()) fail();
        ImageHeader header{.size = checkedSize(info_.image_width, info_.image_height)};
        // A JFIF unit of 0 gives only the pixels' aspect, so the density then keeps its default.
        if (info_.saw_JFIF_marker && info_.density_unit == kPerInch) header.density = densityOf(info_.X_density);
        if (info_.saw_JFIF_marker && info_.density_unit == kPerCentimetre) {
            header.density = densityOf(info_.X_density * kCentimetresPerInch);
        }
        return header;
    }

    void decode(unsigned char* pixels) override {
        if (!readPixels(pixels, {})) fail();
    }

    void decodeRows(const RowSink& take) override {
        // One row, used again for each: the sink must take what it needs before it returns.
        row_.resize(info_.image_width);
        if (!readPixels(reinterpret_cast<unsigned char*>(row_.data()), take)) fail();
    }

private:
    static constexpr int kPerInch = 1, kPerCentimetre = 2;

    struct Error {
        jpeg_error_mgr manager;  // First, so that the library's pointer is one to the whole.
        std::jmp_buf jump;
        JpegReader* reader;
    };

    static Error& errorOf(j_common_ptr info) { return *reinterpret_cast<Error*>(info->err); }

    [[noreturn]] static void onError(j_common_ptr info) {
        std::array<char, JMSG_LENGTH_MAX> message{};
        info->err->format_message(info, message.data());
        errorOf(info).reader->reason_ = message.data();
        std::longjmp(errorOf(info).jump, 1);
    }

    /// A warning means corrupt data, which is as good as none.
    static void onMessage(j_common_ptr info, int level) {
        if (level < 0) onError(info);
    }

    bool readHeader() {
        if (setjmp(error_.jump)) return false;
        jpeg_create_decompress(&info_);
        jpeg_stdio_src(&info_, file_.get());
        jpeg_read_header(&info_, TRUE);
        return true;
    }

    /// Into `pixels` whole, or, given `take`, a row at a time into the same place.
    bool readPixels(unsigned char* pixels, const RowSink& take) {
        // Set anew in each function, since a jump into one that has returned is undefined.
        if (setjmp(error_.jump)) return false;
        // Reading the header chose an output format of its own, so this comes after it, and before
        // decompression starts. Alpha is filled with 255.
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        // A stride of 0 puts each row over the last. Otherwise, at 100 pixels wide, row 3 starts
        // at byte 1200.
        const std::size_t rowBytes = take ? 0 : std::size_t{info_.image_width} * kBytesPerPixel;
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = pixels + info_.output_scanline * rowBytes;
            jpeg_read_scanlines(&info_, &row, 1);
            if (take) take(row_);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    jpeg_decompress_struct info_{};
    Error error_{};
    std::vector<Color> row_;
};

class PngReader final : public PictureFile::Reader {
public:
    explicit PngReader(File file)
        : Reader(std::move(file)),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReader::onError, &PngReader::onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        // The destructor does not run after a constructor that throws, so whatever was created is
        // released here.
        if (!info_) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw FileError{"there is no memory to read the picture"};
        }
    }

    ~PngReader() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    ImageHeader header() override {
        if (!readHeader()) fail();
        ImageHeader header{.size = checkedSize(png_get_image_width(png_, info_), png_get_image_height(png_, info_))};
        png_uint_32 dots = 0, ignored = 0;
        int unit = 0;
        if (png_get_pHYs(png_, info_, &dots, &ignored, &unit) && unit == PNG_RESOLUTION_METER) {
            header.density = densityOf(dots * kCentimetresPerInch / 100);
        }
        return header;
    }

    void decode(unsigned char* pixels) override {
        if (!readPixels(pixels, {})) fail();
    }

    void decodeRows(const RowSink& take) override {
        // The passes of an interlaced picture each leave every row unfinished.
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) {
            // This takes memory for the whole picture. One of 3 by 2 pixels is then handed over as
            // rows from 0 and from 3.
            whole_.resize(std::size_t{png_get_image_width(png_, info_)} * png_get_image_height(png_, info_));
            decode(reinterpret_cast<unsigned char*>(whole_.data()));
            const std::size_t width = png_get_image_width(png_, info_);
            for (std::size_t first = 0; first < whole_.size(); first += width) take({whole_.data() + first, width});
            return;
        }
        whole_.resize(png_get_image_width(png_, info_));
        if (!readPixels(reinterpret_cast<unsigned char*>(whole_.data()), take)) fail();
    }

private:
    [[noreturn]] static void onError(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->reason_ = message;
        png_longjmp(png, 1);
    }

    // Unlike with JPEG, a warning does not stop the decoding.
    static void onWarning(png_structp, png_const_charp) {}

    bool readHeader() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_.get());
        png_read_info(png_, info_);
        return true;
    }

    /// Into `pixels` whole, or, given `take`, a row at a time into the same place.
    bool readPixels(unsigned char* pixels, const RowSink& take) {
        if (setjmp(png_jmpbuf(png_))) return false;
        // Together these bring palettes, greys, 16-bit channels and pictures without alpha to four
        // bytes a pixel. The filler goes only where there is no alpha yet.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        const png_uint_32 width = png_get_image_width(png_, info_), height = png_get_image_height(png_, info_);
        // The row size after the conversions. A longer row would run past the caller's buffer, so
        // a mismatch ends in the jump above.
        if (png_get_rowbytes(png_, info_) != width * kBytesPerPixel) png_error(png_, "unexpected pixel layout");
        const std::size_t rowBytes = take ? 0 : std::size_t{width} * kBytesPerPixel;
        // Each pass goes over all rows again and fills in more of their pixels, so the rows must
        // persist between passes. With `take` there is just one pass, as decodeRows sees to.
        for (int pass = 0; pass < passes; ++pass) {
            for (png_uint_32 y = 0; y < height; ++y) {
                png_read_row(png_, pixels + y * rowBytes, nullptr);
                // Hands over the whole vector, which decodeRows has sized to one row.
                if (take) take(whole_);
            }
        }
        // Reads on to the end chunk, so a file cut short after its pixels fails too, though its
        // rows may have been handed over by then.
        png_read_end(png_, nullptr);
        return true;
    }

    png_structp png_;
    png_infop info_;
    /// The pixels decoded but not yet handed over.
    std::vector<Color> whole_;
};

enum class Format { other, png, jpeg };

/// By the first bytes, which the file's position is set back to.
Format formatOf(std::FILE* file) {
    std::array<unsigned char, 8> signature{};
    // A file of under 8 bytes cannot match PNG, but 3 bytes are enough for JPEG.
    const std::size_t length = std::fread(signature.data(), 1, signature.size(), file);
    std::rewind(file);
    if (length == signature.size() && png_sig_cmp(signature.data(), 0, signature.size()) == 0) return Format::png;
    if (length >= 3 && signature[0] == 0xff && signature[1] == 0xd8 && signature[2] == 0xff) return Format::jpeg;
    return Format::other;
}

File open(const std::string& path) {
    File file{std::fopen(path.c_str(), "rb")};
    if (!file) throw FileError{"the picture cannot be opened"};
    return file;
}

std::unique_ptr<PictureFile::Reader> readerOf(const std::string& path) {
    File file = open(path);
    switch (formatOf(file.get())) {
        case Format::png: return std::make_unique<PngReader>(std::move(file));
        case Format::jpeg: return std::make_unique<JpegReader>(std::move(file));
        case Format::other: break;
    }
    throw FileError{"it is neither PNG nor JPEG"};
}

}  // namespace

PictureFile::PictureFile(const std::string& path) : reader_(readerOf(path)), header_(reader_->header()) {}

PictureFile::~PictureFile() = default;

// Looks at the first bytes alone, so a picture damaged further on still counts. A file that cannot
// be opened throws instead of giving false.
bool PictureFile::isPicture(const std::string& path) {
    return formatOf(open(path).get()) != Format::other;
}

void PictureFile::decodeRows(const RowSink& take) {
    reader_->decodeRows(take);
}

std::vector<Color> PictureFile::decode() {
    // The readers write width * height pixels without being told the buffer's length, so it must
    // have the size that their header gave.
    std::vector<Color> pixels(static_cast<std::size_t>(header_.size.width) *
                              static_cast<std::size_t>(header_.size.height));
    reader_->decode(reinterpret_cast<unsigned char*>(pixels.data()));
    return pixels;
}

}  // namespace engine
