/*
 * Decodes PNG bytes into 8-bit RGBA pixels, fills pictures of one colour and writes pixels back
 * out as PNG. Loading a file only fetches its bytes and passes them to the in-memory decoder, so
 * both routes go through the same checks. Width, height and pixel buffer belong together: the
 * buffer holds width * height * 4 bytes once an init call succeeds, and saving relies on that.
 */
#include "engine/textures/Image.h"

#include <png.h>

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Larger pictures are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 8192;
}  // namespace

// The old picture is dropped first, so a failed decode leaves an empty image of size 0x0.
bool Image::initWithImageData(const unsigned char* data, size_t length) {
    _width = _height = 0;
    _data.clear();
    // The length test must come first, because the signature comparison reads eight bytes.
    if (!data || length < 8 || png_sig_cmp(data, 0, 8) != 0) {
        log("Image: the data is not a PNG picture (%zu bytes)", length);
        return false;
    }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        log("Image: cannot read the PNG header: %s", image.message);
        return false;
    }
    // The header gives the size before any pixels are allocated, so the limit caps the buffer
    // below at 8192 * 8192 * 4 = 268435456 bytes.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        log("Image: refusing a %ux%u picture", image.width, image.height);
        // The header read left libpng state attached to the struct, and no finishing read will
        // follow on this path to release it.
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: cannot decode the PNG picture: %s", image.message);
        png_image_free(&image);
        return false;
    }
    // Members are set only after a full decode, so a size is never paired with missing pixels.
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _data.swap(pixels);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    bool ok = false;
    std::string bytes = FileUtils::getInstance()->getDataFromFile(path, &ok);
    if (!ok) {
        log("Image: cannot read %s", path.c_str());
        return false;
    }
    return initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool Image::initWithColor(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (width <= 0 || height <= 0 || width > static_cast<int>(kMaxSide) || height > static_cast<int>(kMaxSide))
        return false;
    _width = width;
    _height = height;
    // Four bytes per pixel: a 2x3 picture takes 24 bytes, and the loop steps from pixel to pixel.
    _data.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < _data.size(); i += 4) {
        _data[i] = r;
        _data[i + 1] = g;
        _data[i + 2] = b;
        _data[i + 3] = a;
    }
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (_width <= 0 || _height <= 0) return false;
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, _data.data(), 0, nullptr)) {
        log("Image: cannot write %s: %s", path.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace engine
