#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Pixels decoded from PNG bytes (libpng), as 8-bit RGBA rows from the top.
class Image : public Ref {
public:
    Image() = default;

    // False, with a log line, when the bytes are not a PNG picture.
    bool initWithImageData(const unsigned char* data, size_t length);
    bool initWithImageFile(const std::string& path);
    // A picture of one colour.
    bool initWithColor(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<uint8_t>& getData() const { return _data; }

    // Writes a PNG file; false when it cannot be written.
    bool saveToFile(const std::string& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _data;
};

}  // namespace engine
