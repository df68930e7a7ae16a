/*
 * Encodes pictures, sounds, particle systems, sprite sheets and sets of files as byte strings in
 * memory; readFile and writeFile are what moves bytes to and from disk. Both picture formats take
 * their rows from straighten, and both property lists end in toXml. Results checked with require
 * turn into a std::runtime_error. Objects of the C libraries are mostly held by Owned, so the
 * places where a library takes over or frees one itself need care.
 */
#include "art/kit/Encoding.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <jpeglib.h>
#include <lame/lame.h>
#include <openssl/evp.h>
#include <plist/plist.h>
#include <png.h>
#include <zip.h>

#include "art/kit/Cairo.h"
#include "art/kit/Particles.h"
#include "art/kit/Sound.h"

namespace art {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;

using PropertyList = Owned<void, plist_free>;

// `what` completes the sentence "cannot ...", so callers pass a verb phrase such as "start a zip".
void require(bool done, std::string_view what) {
    if (!done) throw std::runtime_error(fmt::format("cannot {}", what));
}

/// One row as red, green, blue and straight alpha.
void straighten(const Picture& picture, int row, std::vector<unsigned char>& bytes) {
    bytes.resize(picture.columns() * 4);
    unsigned char* out = bytes.data();
    for (std::uint32_t pixel : picture.pixels().subspan(row * picture.columns(), picture.columns())) {
        const std::uint32_t alpha = pixel >> 24;
        for (int shift : {16, 8, 0}) {
            // Cairo's pixels are multiplied by their alpha, and this divides it out with rounding:
            // a part of 64 at alpha 128 becomes 128. Alpha 0 has to skip the division, and the
            // limit catches parts larger than their alpha.
            const std::uint32_t part = pixel >> shift & 255;
            *out++ = alpha == 0 || alpha == 255 ? part : std::min(255u, (part * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
}

std::string toXml(const PropertyList& list) {
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(list.get(), &text, &length);
    // plist_to_xml allocates the text and leaves freeing it to the caller. The returned string is
    // copied from it before `owner` lets go.
    const Owned<char, free> owner(text);
    return {text, length};
}

// The array has no owner until the caller adds it to a dictionary, which then frees it. Components
// become 0 to 255, so 0.5 is stored as 128.
plist_t toPlist(Color color) {
    plist_t parts = plist_new_array();
    for (double part : {color.r, color.g, color.b, color.a})
        plist_array_append_item(parts, plist_new_uint(std::lround(part * 255)));
    return parts;
}

}  // namespace

std::string encodePng(const Picture& picture) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), length);
    };
    // Output goes straight into `bytes`, which must stay in place until png_write_end; there is
    // nothing to flush.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    // The lowest compression level and a single fixed filter trade some size for speed.
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, picture.columns(), picture.rows(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // PNG stores pixels per metre: a density of 2 is 144 per inch and gives 5669.
    const auto perMetre = std::lround(picture.density() * kPointsPerInch / kMetresPerInch);
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    std::vector<unsigned char> line;
    for (int row = 0; row < picture.rows(); ++row) {
        straighten(picture, row, line);
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(const Picture& picture) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* data = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &data, &length);
    jpeg.image_width = picture.columns();
    jpeg.image_height = picture.rows();
    jpeg.input_components = 4;
    // The fourth byte is skipped, so transparency is lost and a half-transparent pixel appears in
    // its full colour.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Derives its settings from the input colour space, so that has to be set first. It also
    // resets quality and density, which therefore follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 92, TRUE);
    jpeg.density_unit = 1;
    jpeg.X_density = jpeg.Y_density = std::lround(picture.density() * kPointsPerInch);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> line;
    for (int row = 0; row < picture.rows(); ++row) {
        straighten(picture, row, line);
        JSAMPROW start = line.data();
        jpeg_write_scanlines(&jpeg, &start, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest may replace the buffer while it grows, so the pointer is final, and can be
    // owned, only after jpeg_finish_compress.
    const Owned<unsigned char, free> owner(data);
    return {reinterpret_cast<char*>(data), length};
}

std::string encodeMp3(const Sound& sound) {
    const Owned<lame_global_flags, lame_close> owner(lame_init());
    lame_t lame = owner.get();
    lame_set_in_samplerate(lame, Sound::kSampleRate);
    lame_set_out_samplerate(lame, Sound::kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_brate(lame, 80);
    lame_set_quality(lame, 7);
    // Checks and fixes the settings made above, so they all have to come before it.
    require(lame_init_params(lame) == 0, "start the MP3 encoder");

    const std::vector<float> samples = sound.mastered();
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * 7200);  // LAME's stated worst case, and a flush.
    const int room = static_cast<int>(bytes.size());
    // The sound is mono, so both channel arguments point to the same samples.
    int length = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                               bytes.data(), room);
    require(length >= 0, "encode a sound");
    // Appends what the encoder still holds, in the room that is left. It has to run before the tag
    // is fetched, because the tag describes the finished stream.
    length += lame_encode_flush(lame, bytes.data() + length, room - length);
    // The first frame tells players how much padding to drop, so that a loop has no gap.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + length};
}

std::string encodeParticles(const Particles& system, const std::string& texturePath) {
    const PropertyList list(plist_new_dict());
    // The list takes over the value, so callers must not free it.
    const auto put = [&](const std::string& key, plist_t value) {
        plist_dict_set_item(list.get(), key.c_str(), value);
    };
    const auto number = [&](const std::string& key, double value) { put(key, plist_new_real(value)); };
    // Writes two entries, for example "life" and "lifeVariance".
    const auto range = [&](const std::string& key, Particles::Range value) {
        number(key, value.mean);
        number(key + "Variance", value.variance);
    };
    put("texture", plist_new_string(texturePath.c_str()));
    put("additive", plist_new_bool(system.additive));
    put("maxParticles", plist_new_uint(system.maxParticles));
    // A missing rate leaves its key out, whereas a missing duration is written as -1.
    if (system.rate) number("rate", *system.rate);
    number("duration", system.duration ? system.duration->count() : -1);
    range("life", system.life);
    // Half the area, the distance to either side of its middle: a width of 100 gives 50.
    number("spreadX", system.area.width / 2);
    number("spreadY", system.area.height / 2);
    range("angle", system.angle);
    range("speed", system.speed);
    number("gravityX", system.gravity.x);
    number("gravityY", system.gravity.y);
    range("startSize", system.startSize);
    range("endSize", system.endSize);
    range("startSpin", system.startSpin);
    range("endSpin", system.endSpin);
    put("startColor", toPlist(system.startColor));
    put("endColor", toPlist(system.endColor));
    put("colorVariance", toPlist(system.colorVariance));
    return toXml(list);
}

std::string encodeSheet(const std::map<std::string, SheetSlot>& slots) {
    const PropertyList list(plist_new_dict());
    plist_t frames = plist_new_dict();
    // The list owns `frames` from here on, and `frames` owns every frame added to it, so the plain
    // pointers need no freeing. The map yields the names in sorted order, which keeps the output
    // stable.
    plist_dict_set_item(list.get(), "frames", frames);
    for (const auto& [name, slot] : slots) {
        plist_t frame = plist_new_dict();
        plist_dict_set_item(frame, "x", plist_new_uint(slot.x));
        plist_dict_set_item(frame, "y", plist_new_uint(slot.y));
        plist_dict_set_item(frame, "width", plist_new_uint(slot.width));
        plist_dict_set_item(frame, "height", plist_new_uint(slot.height));
        plist_dict_set_item(frames, name.c_str(), frame);
    }
    return toXml(list);
}

std::string encodeZip(const Files& files) {
    std::tm firstDay{.tm_hour = 12, .tm_mday = 1, .tm_year = 120};  // Zips hold local time.
    // A fixed stamp keeps the time of the run out of the archive. mktime reads it as local time
    // and the zip stores local time, so the time zone cancels out.
    const std::time_t stamp = std::mktime(&firstDay);

    // Declared before `archive` so that it is released after it.
    const Owned<zip_source_t, zip_source_free> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Owned<zip_t, zip_discard> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    require(archive != nullptr, "start a zip");
    // The opened archive has taken over one reference, and closing it gives that up. This second
    // one belongs to `buffer` and keeps the finished bytes readable afterwards. If opening fails,
    // nothing was taken over, so it comes after the check.
    zip_source_keep(buffer.get());
    for (const auto& [name, bytes] : files) {
        // The entry borrows the bytes and zip_close reads them, so `files` has to stay unchanged
        // until then.
        zip_source_t* entry = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), entry, ZIP_FL_ENC_UTF_8);
        require(index >= 0, "zip " + name);
        // These formats are compressed already, and deflating them again would cost time for
        // little gain. The test is case-sensitive: "A.PNG" would be deflated.
        const bool packedAlready = name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".mp3");
        zip_set_file_compression(archive.get(), index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 packedAlready ? 0 : 1);
        zip_file_set_mtime(archive.get(), index, stamp, 0);
    }
    // The archive is written here. If that fails it still exists, and `archive` discards it during
    // the throw.
    require(zip_close(archive.get()) == 0, "finish a zip");
    [[maybe_unused]] zip_t* const closed = archive.release();  // zip_close has freed it

    zip_stat_t status{};
    require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0, "read a zip back");
    std::string bytes(status.size, '\0');
    require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "read a zip back");
    zip_source_close(buffer.get());
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "hash");
    // Two lower-case digits a byte, so 10 becomes "0a" and the result has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string readFile(const std::filesystem::path& path) {
    // Throws its own filesystem error if the file is missing. The read below has to deliver
    // exactly this many bytes; an empty file gives an empty string.
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    require(file.read(bytes.data(), std::ssize(bytes)).good(), "read " + path.string());
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a failed write could stay in the buffer and surface only in the
    // destructor, which reports nothing. An existing file is replaced.
    require((file << bytes).flush().good(), "write " + path.string());
}

}  // namespace art
