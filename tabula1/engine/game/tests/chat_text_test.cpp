/*
 * Checks that `OneRow` turns tab, newline, carriage return and DEL into spaces, keeping all else.
 */
#include "tabula1/engine/game/chat_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatTextTest, ControlCharactersKeepALineOnOneRow) {
    EXPECT_EQ(engine::OneRow("a\tb\nc\r\x7f"
                             "d <b>é</b>"),
              "a b c  d <b>é</b>");
}

}  // namespace
