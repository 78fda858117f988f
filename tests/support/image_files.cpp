/*
 * Builds JPEG and PNG files in memory from recipes. The libraries write a regular image first;
 * unusual shapes, such as repeated scans, surplus pixel data or many text chunks, are then made by
 * editing the finished bytes. `WritePng` applies its edits in a fixed order, pixel data before
 * text. Library errors surface as exceptions.
 */
#include "support/image_files.h"

#include <png.h>
#include <zlib.h>

// The JPEG library's header needs the size types declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

namespace Vantor {
namespace {

// The library requires that this handler not return; its default one ends the process. The
// exception copies the message, so the local buffer may go.
[[noreturn]] void FailJpeg(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    throw std::runtime_error(message);
}

[[noreturn]] void FailPng(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}

// The pointer is the `file` string that `WritePng` registered; the library calls this many times,
// and each call adds to the end.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// PNG stores its numbers with the highest byte first: 258 becomes 00 00 01 02.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. Three bytes of data
// make a chunk of 4 + 4 + 3 + 4 = 15 bytes.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           BigEndian(static_cast<std::uint32_t>(crc));
}

std::string CompressedText(int size) {
    const std::string text(size, 'a');
    std::string packed(compressBound(size), '\0');
    uLongf packedSize = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    // The explicit length of 9 keeps both zero bytes: one ends the keyword, the other names the
    // compression method.
    return Chunk("zTXt", std::string("Comment\0\0", 9) + packed);
}

// Packs all the data in one call, and the stream carries its state on to the next. `deflateBound`
// reckons with a single finishing call, so the extra bytes leave room for a flush marker.
std::string Deflate(z_stream& stream, const std::string& data, int flush) {
    std::string packed(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, flush);
    packed.resize(packed.size() - stream.avail_out);
    return packed;
}

/// A small PNG from the library, its one chunk of pixel data unpacking to its rows and then `mebibytes` of
/// zeros. Each mebibyte is packed once, to stand alone after a full flush, and sent as often as asked.
std::string WithZerosAfterRows(const std::string& png, int mebibytes) {
    // A chunk's length stands in the four bytes before its type, so `header` is where the whole
    // chunk begins.
    const std::size_t header = png.find("IDAT") - 4;
    std::size_t size = 0;
    for (std::size_t at = header; at < header + 4; ++at)
        size = size << 8 | static_cast<std::uint8_t>(png[at]);
    // The original rows must unpack to at most 65536 bytes.
    std::string rows(1 << 16, '\0');
    uLongf rowsSize = rows.size();
    uncompress(reinterpret_cast<Bytef*>(rows.data()), &rowsSize,
               reinterpret_cast<const Bytef*>(png.data()) + header + 8, size);
    rows.resize(rowsSize);

    z_stream stream{};
    // Negative window bits give raw deflate data, so the zlib header and the closing checksum are
    // added by hand below.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::string packed = "\x78\xDA" + Deflate(stream, rows, Z_FULL_FLUSH);
    const std::string zeros(1 << 20, '\0');
    // The full flush before it makes this piece refer to nothing earlier, and the one after it
    // ends on a byte boundary. Copies can therefore be joined end to end.
    const std::string piece = Deflate(stream, zeros, Z_FULL_FLUSH);
    auto check = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
    const auto zerosCheck = adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), zeros.size());
    for (int copy = 0; copy < mebibytes; ++copy) {
        packed += piece;
        // Extends the checksum as if another mebibyte of zeros had been read, without going
        // through them again.
        check = adler32_combine(check, zerosCheck, zeros.size());
    }
    packed += Deflate(stream, "", Z_FINISH) + BigEndian(static_cast<std::uint32_t>(check));
    deflateEnd(&stream);
    // Skips the old chunk: 12 bytes of length, type and checksum, plus its data.
    return png.substr(0, header) + Chunk("IDAT", packed) + png.substr(header + 12 + size);
}

} // namespace

std::string WriteJpeg(const JpegRecipe& recipe) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = FailJpeg;
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    const bool isInk = recipe.colours == JpegColours::Cmyk || recipe.colours == JpegColours::Ycck;
    info.image_width = recipe.width;
    info.image_height = recipe.height;
    info.input_components = recipe.colours == JpegColours::Grey ? 1 : isInk ? 4 : 3;
    info.in_color_space = recipe.colours == JpegColours::Grey ? JCS_GRAYSCALE : isInk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    // Has to follow `jpeg_set_defaults`, which chooses a stored colour space itself, and precede
    // the sampling loop, since it sets sampling factors too.
    if (isInk) jpeg_set_colorspace(&info, recipe.colours == JpegColours::Ycck ? JCS_YCCK : JCS_CMYK);
    jpeg_set_quality(&info, 100, TRUE);
    // Every channel at full resolution, so that flat squares keep their colour to the edge.
    for (int component = 0; component < info.num_components; ++component)
        info.comp_info[component].h_samp_factor = info.comp_info[component].v_samp_factor = 1;
    // Builds its list of scans from the components, so the colour space must be settled by now.
    if (recipe.progressive) jpeg_simple_progression(&info);
    info.arith_code = recipe.arithmetic ? TRUE : FALSE;

    jpeg_start_compress(&info, TRUE);
    const int stride = recipe.width * info.input_components;
    while (info.next_scanline < info.image_height) {
        // The library advances `next_scanline` with each row written. An RGB image 8 wide has a
        // stride of 24, so row 2 starts at sample 48.
        JSAMPROW row = const_cast<JSAMPROW>(recipe.samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final only after `jpeg_finish_compress`. Destroying the
    // compressor does not release the buffer, which is the caller's to free.
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

// The file must finish with its two-byte end marker, which is cut off and put back after the
// copies. With `times` at 2 the last scan appears three times; at 0 the file is unchanged.
std::string RepeatLastScan(const std::string& jpeg, int times) {
    const std::size_t scan = jpeg.rfind("\xFF\xDA"), end = jpeg.size() - 2;
    std::string file = jpeg.substr(0, end);
    for (int copy = 0; copy < times; ++copy) file += jpeg.substr(scan, end - scan);
    return file + "\xFF\xD9";
}

std::string WritePng(const PngRecipe& recipe) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, AppendBytes, nullptr);
    png_set_IHDR(png, info, recipe.width, recipe.height, recipe.bitDepth, recipe.colourType,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);

    std::vector<png_color> palette;
    // Takes whole triples only: 7 values give two colours, and the last value is dropped.
    for (std::size_t at = 0; at + 2 < recipe.palette.size(); at += 3)
        palette.push_back({recipe.palette[at], recipe.palette[at + 1], recipe.palette[at + 2]});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));

    std::vector<png_byte> alphas;
    png_color_16 clear{};
    // For palette images `transparent` lists alphas by palette entry. Otherwise it is one grey
    // level or one RGB colour to be treated as clear, and any other count writes nothing.
    if (recipe.colourType == PNG_COLOR_TYPE_PALETTE) {
        alphas.assign(recipe.transparent.begin(), recipe.transparent.end());
        if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (recipe.transparent.size() == 1) {
        clear.gray = static_cast<png_uint_16>(recipe.transparent[0]);
        png_set_tRNS(png, info, nullptr, 0, &clear);
    } else if (recipe.transparent.size() == 3) {
        clear.red = static_cast<png_uint_16>(recipe.transparent[0]);
        clear.green = static_cast<png_uint_16>(recipe.transparent[1]);
        clear.blue = static_cast<png_uint_16>(recipe.transparent[2]);
        png_set_tRNS(png, info, nullptr, 0, &clear);
    }
    png_write_info(png, info);

    // Pack the samples into rows at the bit depth, high bits first.
    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_byte> pixels(rowBytes * recipe.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < recipe.height; ++y) {
        png_bytep row = pixels.data() + y * rowBytes;
        rows.push_back(row);
        for (int x = 0; x < recipe.width * channels; ++x) {
            // `at` throws when the recipe has too few samples.
            const int value = recipe.samples.at(y * recipe.width * channels + x);
            if (recipe.bitDepth == 16) {
                row[2 * x] = static_cast<png_byte>(value >> 8);
                row[2 * x + 1] = static_cast<png_byte>(value);
            } else {
                const int bit = x * recipe.bitDepth;
                // At 2 bits, sample 5 starts at bit 10: byte 1, shifted left by 8 - 2 - 2 = 4. The
                // OR relies on zeroed rows and on values that fit the depth, or they would spill
                // into a neighbour.
                row[bit / 8] |= static_cast<png_byte>(value << (8 - recipe.bitDepth - bit % 8));
            }
        }
    }
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);

    if (recipe.zeroMebibytesAfterRows > 0) file = WithZerosAfterRows(file, recipe.zeroMebibytesAfterRows);
    if (recipe.textChunks > 0) {
        const std::string text = CompressedText(recipe.textBytes);
        std::string copies;
        for (int copy = 0; copy < recipe.textChunks; ++copy) copies += text;
        // The 8-byte signature and the 25-byte IHDR chunk, which must stay first; the text goes in
        // right behind them.
        constexpr std::size_t AfterHeader = 8 + 25;
        file.insert(AfterHeader, copies);
    }
    return file;
}

} // namespace Vantor
