#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes pictures as PNG files.
class Screenshot {
public:
    // rgba holds width * height pixels, rows from the top. False with a message naming the file.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                         std::string& error);
    // Reads the current GL framebuffer (width x height, a GL context must be current) into rgba,
    // rows from the top.
    static void ReadFramebuffer(int width, int height, std::vector<uint8_t>& rgba);
    // Both: the framebuffer of Screen's size into a PNG.
    static bool CaptureFramebuffer(const std::string& path, std::string& error);
};

}  // namespace engine
