/*
 * Saves the rendered picture as a PNG. CaptureFramebuffer has ReadFramebuffer fetch Screen's size
 * of pixels from GL, top row first, then passes them to WritePng, which reports failure through
 * its result and error. Capturing needs a current GL context with the finished frame still in the
 * framebuffer.
 */
#include "engine/render/internal/Screenshot.h"

#include <cstring>

#include "engine/input/Screen.h"
#include "engine/render/internal/GlApi.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
    // The cast carries the product out in size_t, so a large picture does not overflow int; 2x2
    // needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = path + ": no picture to write (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = path + ": could not write the PNG file";
        return false;
    }
    return true;
}

void Screenshot::ReadFramebuffer(int width, int height, std::vector<uint8_t>& rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.assign(row * height, 0);
    // Rows must land exactly row bytes apart: an alignment of 8 would pad a 3-pixel row from 12
    // bytes to 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL gives the bottom row first; pictures start at the top.
    std::vector<uint8_t> swap(row);
    // An odd height leaves its middle row in place: 5 rows swap 0 with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + row * y;
        uint8_t* b = rgba.data() + row * (height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window is opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool Screenshot::CaptureFramebuffer(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    ReadFramebuffer(Screen::width(), Screen::height(), rgba);
    return WritePng(path, Screen::width(), Screen::height(), rgba, error);
}

}  // namespace engine
