/*
 * Checks what becomes of a line between the caller and a capturing sink: it must come out as
 * printable UTF-8 of limited length, get through while the standard error is redirected, and be
 * collapsed into a count when it repeats. Taking the warnings empties the capture, so each
 * expectation sees only what was logged since the one before.
 */
#include "engine/core/Log.h"
#include "tests/support/engine/LogCapture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

// An invalid byte becomes one question mark, a control character one for its whole sequence, and a
// tab, carriage return or line feed one space each. At most 1023 bytes are kept: "long" and 1019
// dots fill them, while after 1022 dots a character of three bytes does not fit and is dropped
// whole.
TEST(Log, ALineIsPrintableUtf8WhateverTheFileGaveIt) {
    support::LogCapture log;
    const struct {
        std::string given;
        std::string logged;
    } cases[] = {
        {"plain, with \"quotes\" and 100%", "plain, with \"quotes\" and 100%"},
        {"k\xc3\xa4se, \xe8\xaa\xad\xe3\x81\xbf and \xf0\x9f\x99\x82",
         "k\xc3\xa4se, \xe8\xaa\xad\xe3\x81\xbf and \xf0\x9f\x99\x82"},
        {"bad \xff\xfe bytes", "bad ?? bytes"},
        {"cut \xe8\xaa in two", "cut ?? in two"},
        {"an escape \x1b[31mred\x1b[0m, a bell \x07, a tab\tand\r\na line",
         "an escape ?[31mred?[0m, a bell ?, a tab and  a line"},
        {"a hidden \xc2\x9b control", "a hidden ? control"},
        {"long" + std::string(2000, '.'), "long" + std::string(1019, '.')},
        {std::string(1022, '.') + "\xe8\xaa\xad", std::string(1022, '.')},
    };
    for (const auto& [given, logged] : cases) {
        // Given as an argument and not as the format, so that the percent sign of the first case
        // stays text.
        warn("%s", given.c_str());
        EXPECT_THAT(log.takeWarnings(), ElementsAre(logged));
    }
}

/// While the standard error is aside, another thread logs; the work waits a while for it.
bool loggedDuringAside(std::string& aside) {
    bool logged = false;
    // The future of std::async waits for its task when it is destroyed. Inside the callback it
    // would keep the aside from ending for a logger that is blocked by it, and the test would hang
    // instead of returning false.
    std::future<void> logging; // Waited for once the aside is over, should it never have been.
    aside = setStandardErrorAside([&] {
        std::fputs("the library's\n", stderr);
        logging = std::async(std::launch::async, [] { warn("the game's"); });
        logged = logging.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    return logged;
}

TEST(Log, GoesOnWhileTheStandardErrorIsAsideAndStaysOutOfIt) {
    std::string aside;
    {
        support::LogCapture log;
        EXPECT_TRUE(loggedDuringAside(aside));
        EXPECT_THAT(log.takeWarnings(), ElementsAre("the game's"));
    }
    EXPECT_EQ(aside, "the library's\n");
    // Without a sink, the line goes to the standard error as it was, not into the aside.
    EXPECT_TRUE(loggedDuringAside(aside));
    EXPECT_EQ(aside, "the library's\n");
}

TEST(Log, ARepeatedLineIsWrittenOnceAndItsRunEndsWithTheCount) {
    support::LogCapture log;
    {
        // Its destructor ends the runs still open, so the count for "b" comes only after this
        // block.
        RepeatedLines lines(LogLevel::Warning);
        for (int time = 0; time < 3; ++time) {
            lines.write("a", "a.bak cannot be written (try %d)", time);
            lines.write("b", "b.bak cannot be written");
        }
        EXPECT_THAT(log.takeWarnings(),
                    ElementsAre("a.bak cannot be written (try 0)", "b.bak cannot be written"));
        // The first call ends the run and repeats its first text with the count; the second finds
        // no run and writes nothing.
        lines.over("a");
        lines.over("a");
        EXPECT_THAT(log.takeWarnings(),
                    ElementsAre("a.bak cannot be written (try 0) (3 times in all)"));
        lines.write("a", "a.bak cannot be written again");
        EXPECT_THAT(log.takeWarnings(), ElementsAre("a.bak cannot be written again"));
    }
    EXPECT_THAT(log.takeWarnings(), ElementsAre("b.bak cannot be written (3 times in all)"))
        << "a single line needs no count";

    // With a pause of zero, a repeated key is written again once the clock has moved on, which the
    // sleep makes sure of.
    RepeatedLines pausing(LogLevel::Debug, std::chrono::seconds(0));
    for (int time = 0; time < 2; ++time) {
        pausing.write({}, "saved %d", time);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_THAT(log.takeDebugLines(), ElementsAre("saved 0", "saved 1"));
}

} // namespace
} // namespace engine
