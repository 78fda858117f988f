#include "engine/media/image_decoder.h"

#include <png.h>

// The JPEG library's header needs the size types declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace Vantor {
namespace {

/// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0u);
    return value;
}

bool IsAllowedSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
}

/// Only a whole file is read: one cut off anywhere before its last chunk is refused.
bool ReachesLastChunk(std::string_view png) {
    constexpr std::size_t Signature = 8, Framing = 12;
    for (std::size_t at = Signature; at + Framing <= png.size(); at += Framing + BigEndian(png, at, 4))
        if (png.substr(at + 4, 4) == "IEND") return BigEndian(png, at, 4) == 0;
    return false;
}

// The library allocates whatever a header asks for, so the two checks below read the size first.

bool IsAllowedPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && ReachesLastChunk(bytes) && bytes.substr(12, 4) == "IHDR" &&
           IsAllowedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsAllowedJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker / 16 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const bool hasNoLength = marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9);
        if (isFrameHeader) return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        if (hasNoLength) return false;
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

// Both libraries leave a failed decoding by a long jump back into the function that began it, and a PNG
// leaves the same way once its picture is whole. Such a function therefore holds no object that would need
// destroying, and writes the picture only through the reference it is given.

/// The value of the long jump that leaves a PNG whose every row has been read.
constexpr int PngIsWhole = 2;

/// What a whole file holds after its last row: the end of the packed data, its check value and the framing
/// of a chunk or two.
constexpr std::size_t PngTailBytes = 64;

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
    png_uint_32 rowsLeft = 0;
    /// Set once no row is left.
    std::optional<std::size_t> tailEnd;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t size) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    // Anything further would be unpacked only to be thrown away, and a few megabytes can unpack to gigabytes.
    if (source.tailEnd && source.at + size > *source.tailEnd) png_longjmp(png, PngIsWhole);
    if (size > source.bytes.size() - source.at) png_error(png, "the file ends early");
    std::memcpy(out, source.bytes.data() + source.at, size);
    source.at += size;
}

/// Called for each row of each pass that is decoded, before it is put in the picture.
void CountPngRow(png_structp png, png_row_infop, png_bytep) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (--source.rowsLeft == 0) source.tailEnd = source.at + PngTailBytes;
}

png_uint_32 RowsToDecode(png_uint_32 width, png_uint_32 height, int interlacing) {
    if (interlacing == PNG_INTERLACE_NONE) return height;
    png_uint_32 rows = 0;
    for (int pass = 0; pass < 7; ++pass)
        if (PNG_PASS_COLS(width, pass) > 0) rows += PNG_PASS_ROWS(height, pass);
    return rows;
}

void LeavePng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

bool ReadPng(std::string_view bytes, Picture& picture) {
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LeavePng, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    switch (setjmp(png_jmpbuf(png))) {
    case 0: break;
    case PngIsWhole: png_destroy_read_struct(&png, &info, nullptr); return true;
    default: png_destroy_read_struct(&png, &info, nullptr); return false;
    }
    png_set_read_fn(png, &source, ReadPngBytes);
    // Pixel data is taken a kilobyte at a time, so what the last row leaves unpacks to a megabyte at most.
    png_set_compression_buffer_size(png, 1024);
    // Only the pixels and their transparency are read. Each text chunk could unpack to megabytes.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!IsAllowedSize(width, height)) png_error(png, "the picture is too large");

    // Every kind of pixel becomes eight bits of red, green, blue and alpha, the one clear colour included.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_set_read_user_transform_fn(png, CountPngRow);
    source.rowsLeft = RowsToDecode(width, height, png_get_interlace_type(png, info));
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "the pixels did not become RGBA");

    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(std::size_t{width} * height * 4);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, picture.pixels.data() + y * width * 4, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct JpegErrors {
    jpeg_error_mgr library;
    std::jmp_buf jump;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

/// Called for each row of blocks that is read, so a file stops within the first scan past the limit.
void StopPastScanLimit(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) LeaveJpeg(info);
}

/// Ink is stored inverted, as Adobe writes it: 255 is none. The pixels are made in place.
void InkToRgba(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const unsigned black = pixels[at + 3];
        for (std::size_t channel = at; channel < at + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * black + 127) / 255);
        pixels[at + 3] = 0xFF;
    }
}

bool ReadJpeg(std::string_view bytes, Picture& picture) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = LeaveJpeg;
    errors.library.output_message = IgnoreJpegMessage;
    progress.progress_monitor = StopPastScanLimit;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    if (!IsAllowedSize(info.image_width, info.image_height)) LeaveJpeg(reinterpret_cast<j_common_ptr>(&info));
    // Arithmetic coding decodes many times slower than Huffman's, and no web encoder writes it.
    if (info.arith_code) LeaveJpeg(reinterpret_cast<j_common_ptr>(&info));

    const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);

    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.pixels.resize(std::size_t{info.output_width} * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.pixels.data() + std::size_t{info.output_scanline} * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Whatever follows the last row is left unread.
    jpeg_destroy_decompress(&info);
    if (isInk) InkToRgba(picture.pixels);
    return true;
}

} // namespace

std::optional<Picture> DecodeImage(std::string_view bytes) {
    Picture picture;
    if (IsAllowedPng(bytes) ? ReadPng(bytes, picture) : IsAllowedJpeg(bytes) && ReadJpeg(bytes, picture))
        return picture;
    return std::nullopt;
}

} // namespace Vantor
