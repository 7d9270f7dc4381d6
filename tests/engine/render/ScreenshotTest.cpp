/*
 * Checks that the PNG writer refuses a bad size, a short buffer or an unwritable path with a
 * message naming that path, and leaves a file on disk when all three fit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/TempDir.h"
#include "engine/render/internal/Screenshot.h"

namespace {

TEST(ScreenshotTest, RefusesMissingPicturesAndUnwritablePathsByName) {
    const std::vector<uint8_t> pixel(4, 255);
    struct Case {
        std::string path;
        int width, height;
        const char* message;
    };
    // All cases share the 4-byte buffer: 2x2 would need 16 bytes and is refused, while 1x1 fits,
    // so the third case gets as far as the missing folder.
    const Case cases[] = {
        {"/tmp/empty.png", 0, 0, "/tmp/empty.png: no picture to write (0x0)"},
        {"/tmp/short.png", 2, 2, "/tmp/short.png: no picture"},
        {"/no/such/folder/shot.png", 1, 1, "/no/such/folder/shot.png: could not write"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::Screenshot::WritePng(c.path, c.width, c.height, pixel, error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    const TempDir dir{"horde-screenshot"};
    std::string error;
    EXPECT_TRUE(engine::Screenshot::WritePng((dir / "one-pixel.png").string(), 1, 1, pixel, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir / "one-pixel.png"));
}

}  // namespace
