#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

/// Image files made for a test, so that each holds exactly the pixels it asks for.

enum class JpegColours { Grey, Rgb, Cmyk, Ycck };

struct JpegRecipe {
    int width = 16;
    int height = 16;
    JpegColours colours = JpegColours::Rgb;
    /// One byte for each channel of each pixel, top row first. Ink is stored inverted, as Adobe writes it:
    /// 255 is none.
    std::vector<std::uint8_t> samples;
    bool progressive = false;
    /// Arithmetic coding in place of Huffman's, which the format allows and web encoders never write.
    bool arithmetic = false;
};

std::string WriteJpeg(const JpegRecipe& recipe);

/// The file with its last scan sent again `times` more, as no encoder would.
std::string RepeatLastScan(const std::string& jpeg, int times);

struct PngRecipe {
    int width = 0;
    int height = 0;
    int colourType = 0; ///< As the format numbers them: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
    int bitDepth = 8;
    bool interlaced = false;
    /// One value for each channel of each pixel, top row first, at the bit depth.
    std::vector<int> samples;
    /// RGB triples.
    std::vector<std::uint8_t> palette;
    /// For a palette, one alpha for each of the first entries; otherwise the one colour that is clear, one
    /// value for each channel.
    std::vector<int> transparent;
    /// Compressed text chunks, each of which unpacks to `textBytes` bytes.
    int textChunks = 0;
    int textBytes = 0;
    /// Mebibytes of zeros that the pixel data goes on to unpack to after the last row, as no encoder writes.
    int zeroMebibytesAfterRows = 0;
};

std::string WritePng(const PngRecipe& recipe);

} // namespace Vantor
