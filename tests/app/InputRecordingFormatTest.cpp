/*
 * Tests the text format of input recordings from both sides: what the formatter writes must parse
 * back to equal frames, and damaged text must be refused with an error that names the line. A
 * valid recording here is a header line, one line for each frame and an end line holding the frame
 * count. The refusal cases build on the same valid pieces and spoil one thing at a time where they
 * can.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/InputRecordingFormat.h"

namespace {

const std::string kHeader = R"({"recording":2,"seed":11,"size":[540,960]})";

TEST(InputRecordingFormat, FramesWriteAndReadBackExactly) {
    recording::Frame held;
    // 1/60, 0.1 and 1/3 have no exact binary form, so the written text must carry enough digits to
    // give back the very same float.
    held.dt = 1.f / 60.f;
    held.pointer = 1;
    held.position = {270.25f, 0.1f};
    held.keys = 0x5;
    // Quotes inside the text and a non-ASCII letter check that escaping survives the round trip.
    held.text = "a \"quoted\" é";
    recording::Frame steered;
    steered.dt = 0.1f;
    steered.pointer = 2;
    steered.stick = glm::vec2(-1.f, 1.f / 3.f);
    std::string text = kHeader + "\n" + recording::FormatFrame(held) + "\n" + recording::FormatFrame(steered) + "\n" +
                       recording::FormatEnd(2) + "\n";
    std::string error;
    const auto read = recording::Parse(text, error);
    // An assertion, not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->header.seed, 11u);
    EXPECT_EQ(read->frames, (std::vector<recording::Frame>{held, steered}));
}

TEST(InputRecordingFormat, BadRecordingsAreRefusedNamingTheLine) {
    const std::string frame = "0.0166666675 0 1 2 0 - \"\"";
    const std::string end = "{\"end\":1}";
    // clang-format off
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "line 1: expected a recording header"},
        {"garbage\n", "line 1: expected a recording header"},
        {R"({"recording":1,"seed":11,"size":[540,960]})" "\n" + frame + "\n" + end + "\n",
         "line 1: expected a recording of version 2 (this one is 1)"},
        {R"({"recording":2,"seed":-1,"size":[540,960]})" "\n", "line 1: expected a whole seed and a size"},
        {R"({"recording":2,"seed":1,"size":[100000,960]})" "\n", "line 1: expected a whole seed and a size"},
        {kHeader + "\n" + frame + "\nthe cat walked over the keyboard\n" + end + "\n",
         "line 3: expected a frame \"dt pointer x y keys stick text\""},
        {kHeader + "\n0.1 3 1 2 0 - \"\"\n", "line 2: expected a frame"},
        {kHeader + "\nnan 0 1 2 0 - \"\"\n", "line 2: expected a frame"},
        {kHeader + "\n0.1 0 1e39 2 0 - \"\"\n", "line 2: expected a frame"},
        {kHeader + "\n0.1 0 1 2 0 1, \"\"\n", "line 2: expected a frame"},
        {kHeader + "\n0.1 0 1 2 ffffffffffffffff - \"\"\n", "line 2: expected a frame"},
        {kHeader + "\n0.1 0 1 2 0 - 7\n", "line 2: expected a frame"},
        {kHeader + "\n" + frame + "\n" + frame + "\n", "line 4: expected the end line {\"end\":2} (the recording was cut short)"},
        {kHeader + "\n" + frame + "\n0.016", "line 3: expected a line that ends (the recording was cut short)"},
        {kHeader + "\n" + frame + "\n{\"end\":5}\n", "line 3: expected the end line {\"end\":1}"},
        {kHeader + "\n" + frame + "\n" + end + "\n" + frame + "\n", "line 4: expected nothing after the end line"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(recording::Parse(c.text, error)) << c.text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test, and a case may leave out the rest of the message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

}  // namespace
