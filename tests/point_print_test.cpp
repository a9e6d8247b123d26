// Trivec::print: one line on the standard output in the stream's default
// general notation, flushed at the line end.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "Trivec.h"

namespace {

// Collects what is written and counts the flushes.
class RecordingBuffer : public std::stringbuf {
public:
    int flushes = 0;

protected:
    int sync() override {
        ++flushes;
        return std::stringbuf::sync();
    }
};

// Points std::cout at a RecordingBuffer for the length of a test.
class TrivecPrint : public testing::Test {
protected:
    void SetUp() override { saved_ = std::cout.rdbuf(&buffer_); }
    void TearDown() override { std::cout.rdbuf(saved_); }

    std::string printed(Trivec p) {
        buffer_.str("");
        p.print();
        return buffer_.str();
    }

    RecordingBuffer buffer_;

private:
    std::streambuf* saved_ = nullptr;
};

}  // namespace

TEST_F(TrivecPrint, WritesOneLineInGeneralNotation) {
    const struct {
        const char* name;
        Trivec point;
        const char* expected;
    } cases[] = {
        {"zeros", Trivec(), "Trivec(0 , 0 , 0)\n"},
        {"no trailing zeros", Trivec(1.5f, -2.0f, 0.0f), "Trivec(1.5 , -2 , 0)\n"},
        {"float 0.1 as six digits", Trivec(1024.0f, 0.1f, 0.0f), "Trivec(1024 , 0.1 , 0)\n"},
        {"negative zero", Trivec(-0.0f, 0.0f, -0.0f), "Trivec(-0 , 0 , -0)\n"},
        {"exponent 6 is scientific", Trivec(1234567.0f, 123456.0f, 999999.5f),
         "Trivec(1.23457e+06 , 123456 , 1e+06)\n"},
        {"exponent -4 is fixed, -5 scientific", Trivec(0.0001f, 0.00001f, -0.00001f),
         "Trivec(0.0001 , 1e-05 , -1e-05)\n"},
        {"six significant digits", Trivec(3.14159274f, 2.0f / 3.0f, 100000.4f),
         "Trivec(3.14159 , 0.666667 , 100000)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printed(c.point), c.expected);
    }
}

TEST_F(TrivecPrint, FlushesAfterTheLineEnd) {
    buffer_.flushes = 0;
    EXPECT_EQ(printed(Trivec(1.0f, 2.0f, 3.0f)), "Trivec(1 , 2 , 3)\n");
    EXPECT_EQ(buffer_.flushes, 1);
}
