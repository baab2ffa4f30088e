/*
 * Checks how a command line becomes a request to open one file, and that the request's own command
 * line gives the same request again.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, NamesOneFileOrNone) {
  // Behind /s come a name and a line: 12x counts as 12, x12 as none.
  const struct {
    const char* line;
    std::optional<OpenRequest> request;
  } cases[] = {
      {"", std::nullopt},
      {"/s", std::nullopt},
      {"-x /y", std::nullopt},
      {"a b -x c ", OpenRequest{"a b c", false, std::nullopt}},
      {"\"a  -b.txt\"", OpenRequest{"a  -b.txt", false, std::nullopt}},
      {"dropped /S a.c 12x ignored", OpenRequest{"a.c", true, 12}},
      {"-s \"a b.c\" x12", OpenRequest{"a b.c", true, std::nullopt}},
  };
  for (const auto& [line, request] : cases) {
    EXPECT_EQ(ParseOpenRequest(line), request) << line;
    // What a second start hands over.
    EXPECT_EQ(ParseOpenRequest(request ? request->ToCommandLine() : CString()), request) << line;
  }
}

}  // namespace
