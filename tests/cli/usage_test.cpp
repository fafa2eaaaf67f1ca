// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/cli.h"

namespace {

TEST(CliUsage, NoArgumentsOrAnUnknownCommandIsBadUsage) {
  std::ostringstream out, err;
  EXPECT_EQ(tarvolo::cli::Run({}, out, err), tarvolo::cli::kExitUsage);
  EXPECT_NE(err.str().find("usage:"), std::string::npos);
  std::ostringstream out2, err2;
  EXPECT_EQ(tarvolo::cli::Run({"frobnicate"}, out2, err2), tarvolo::cli::kExitUsage);
  EXPECT_NE(err2.str().find("unknown command"), std::string::npos);
}

TEST(CliUsage, TheProgramExitsWithTwoOnBadUsage) {
  const std::string command = std::string(TARVOLO_CLI_PATH) + " 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
