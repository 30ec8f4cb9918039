/*
 * Holds the pixels in one row-major array, with reads going through Clamped and writes through the
 * bounds check in SetPixel. Bilinear sampling blends four clamped reads. Both encoders first pack
 * the pixels into a top-down byte buffer without row padding, then pass it to libpng or libjpeg
 * and turn a library failure into an exception.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace engine {

// pixels_ is declared last, so its size comes from the already clamped width_ and height_. They
// are widened before multiplying so that the product does not overflow int.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      mipChain_(mipChain),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

int Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    // The bit width of the longer side counts the halvings: 256 x 64 gives 9 levels, from 256 down
    // to 1. The 1 in the list gives an empty texture one level.
    return std::bit_width(static_cast<unsigned>(std::max({width_, height_, 1})));
}

Color32 Texture2D::Clamped(int x, int y) const {
    // An empty texture has no edge to clamp to, and std::clamp with an upper bound of -1 below 0
    // is undefined.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return Color(Clamped(x, y)); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color32 stored(color);
    // This format has no alpha, so the caller's value is replaced by opaque.
    if (format_ == TextureFormat::RGB24) stored.a = 255;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = stored;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres sit at half steps. With width 4, u = 0.5 gives x = 1.5, an even mix of columns
    // 1 and 2; u = 0 gives -0.5, where columns -1 and 0 both read as column 0.
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    // Floor rather than a plain cast, which would round -0.5 up to 0 and make the weight negative.
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const float tx = x - left;
    const float ty = y - bottom;
    const int x0 = static_cast<int>(left);
    const int y0 = static_cast<int>(bottom);
    const Color lower = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color upper = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(lower, upper, ty);
}

std::string Texture2D::EncodeToPNG() const {
    const bool rgb = format_ == TextureFormat::RGB24;
    const int channels = rgb ? 3 : 4;
    std::vector<std::uint8_t> rows;
    rows.reserve(pixels_.size() * static_cast<std::size_t>(channels));
    // Row 0 is the bottom one in memory, so counting down puts the top row first.
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) {
            const Color32 pixel = Clamped(x, y);
            rows.insert(rows.end(), {pixel.r, pixel.g, pixel.b});
            if (!rgb) rows.push_back(pixel.a);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed; the second call writes. A row
    // stride of 0 tells libpng that the rows are packed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rows.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    bytes.resize(size);
    return bytes;
}

std::string Texture2D::EncodeToJPG(int quality) const {
    if (width_ == 0 || height_ == 0) throw std::invalid_argument("JPEG encoding needs a texture of at least 1 x 1");
    // Every allocation of ours is made before the library can jump back out on an error.
    std::vector<JSAMPLE> rows;
    rows.reserve(pixels_.size() * 3);
    for (int y = height_ - 1; y >= 0; --y)
        for (int x = 0; x < width_; ++x) {
            const Color32 pixel = Clamped(x, y);
            rows.insert(rows.end(), {pixel.r, pixel.g, pixel.b});
        }
    // The manager must stay the first member: the error callback gets a pointer to it and casts
    // that to the whole struct.
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf escape;
        char message[JMSG_LENGTH_MAX];
    } errors{};
    jpeg_compress_struct compressor{};
    compressor.err = jpeg_std_error(&errors.manager);
    // The library's default handler ends the process. This one must not return either, so it
    // stores the message and jumps to the setjmp below.
    errors.manager.error_exit = [](j_common_ptr info) {
        auto* failed = reinterpret_cast<Errors*>(info->err);
        (*info->err->format_message)(info, failed->message);
        std::longjmp(failed->escape, 1);
    };
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Returns 0 when first reached and 1 after a jump. Throwing here, not in the callback, keeps
    // the exception from passing through the library's C frames.
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&compressor);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&compressor);
    // Starting from null and 0, the library allocates the output itself with malloc, hence
    // std::free below. The final pointer and size are set by jpeg_finish_compress.
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = static_cast<JDIMENSION>(width_);
    compressor.image_height = static_cast<JDIMENSION>(height_);
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compressor);
    // Out-of-range qualities are pulled in: 0 becomes 1 and 150 becomes 100. TRUE limits the
    // quantisation tables to baseline values.
    jpeg_set_quality(&compressor, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // The library advances next_scanline as it takes rows. At width 10, scanline 2 starts at
        // byte 60.
        JSAMPROW row = rows.data() + static_cast<std::size_t>(compressor.next_scanline) * static_cast<std::size_t>(width_) * 3;
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace engine
