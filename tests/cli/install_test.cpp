// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the build tree into a fresh prefix and checks the layout an installed program
// depends on: the programs in bin/, the program folder in share/tarvolo/ (found from bin/ as
// ../share/tarvolo), and the desktop entry, MIME package and icon where the desktop looks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "cli/run_cli.h"
#include "platform/desktop_integration.h"

namespace {

namespace fs = std::filesystem;
using tarvolo::test::Quote;
using tarvolo::test::ReadFile;

// File names below folder (recursively, relative to it), leaving out the folders' .keep
// placeholders.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
    names.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return names;
}

int ExitCodeOf(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = tarvolo::test::TempPath("install");
    const fs::path buildDir = fs::path(TARVOLO_BIN_DIR).parent_path();
    installStatus_ = ExitCodeOf("cmake --install " + Quote(buildDir.string()) + " --prefix " +
                                Quote(prefix_.string()));
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(prefix_, ignored);
  }

  static fs::path prefix_;
  static int installStatus_;
};

fs::path Installed::prefix_;
int Installed::installStatus_ = -1;

TEST_F(Installed, ProgramsGoToBinAndRunFromThere) {
  ASSERT_EQ(installStatus_, 0);
  const fs::path cli = prefix_ / "bin" / "tarvolo-cli";
  ASSERT_TRUE(fs::is_regular_file(cli));
  // Without arguments the command line reports bad usage: it starts from its new place.
  EXPECT_EQ(ExitCodeOf(Quote(cli.string())), 2);
  // From bin/ it finds its program folder in share/tarvolo: a script named by its bare name
  // is taken from the installed Scripts folder.
  EXPECT_EQ(ExitCodeOf("env -u TARVOLO_HOME " + Quote(cli.string()) + " check Individual.cfg"), 0);
  EXPECT_EQ(ExitCodeOf("env -u TARVOLO_HOME " + Quote(cli.string()) + " check NoSuchScript.cfg"),
            2);
  // The desktop program is installed beside it whenever it was built.
  if (fs::exists(fs::path(TARVOLO_BIN_DIR) / "tarvolo")) {
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / "tarvolo"));
  }
}

TEST_F(Installed, TheProgramFolderHoldsEveryShippedDataFileAndNothingElse) {
  ASSERT_EQ(installStatus_, 0);
  const fs::path data = fs::path(TARVOLO_SOURCE_DIR) / "data";
  const fs::path folder = prefix_ / "share" / "tarvolo";
  for (const char* sub : {"Scripts", "Teams", "help"}) {
    SCOPED_TRACE(sub);
    EXPECT_TRUE(fs::is_directory(folder / sub));
    EXPECT_EQ(FilesBelow(folder / sub), FilesBelow(data / sub));
  }
  EXPECT_FALSE(FilesBelow(folder / "Scripts").empty());
  EXPECT_TRUE(fs::is_regular_file(folder / "help" / "index.html"));
  EXPECT_EQ(ReadFile(folder / "default.reg"), ReadFile(data / "default.reg"));
  // The desktop files are the desktop's, not part of the program folder.
  EXPECT_FALSE(fs::exists(folder / "desktop"));
  std::set<std::string> top;
  for (const auto& entry : fs::directory_iterator(folder)) {
    top.insert(entry.path().filename().string());
  }
  EXPECT_EQ(top, (std::set<std::string>{"Scripts", "Teams", "help", "default.reg"}));
}

TEST_F(Installed, TheDesktopFindsTheProgramItsFileTypesAndItsIcon) {
  ASSERT_EQ(installStatus_, 0);
  const fs::path share = prefix_ / "share";
  const std::string entry = ReadFile(share / "applications" / "org.tarvolo.Tarvolo.desktop");
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  // The same document types as the program registers for itself at start-up.
  const std::string meetingType = tarvolo::platform::kMeetingMimeType;
  const std::string teamDbType = tarvolo::platform::kTeamDbMimeType;
  const std::string seasonType = tarvolo::platform::kSeasonMimeType;
  for (const std::string& line :
       {std::string("\nType=Application\n"), std::string("\nExec=tarvolo %f\n"),
        std::string("\nIcon=org.tarvolo.Tarvolo\n"),
        "\nMimeType=" + meetingType + ";" + teamDbType + ";" + seasonType + ";\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }

  const std::string mime = ReadFile(share / "mime" / "packages" / "org.tarvolo.Tarvolo.xml");
  const size_t meeting = mime.find("<mime-type type=\"" + meetingType + "\">");
  const size_t teams = mime.find("<mime-type type=\"" + teamDbType + "\">");
  ASSERT_NE(meeting, std::string::npos);
  ASSERT_NE(teams, std::string::npos);
  // Each pattern stands inside its own type's element.
  const size_t mtgGlob = mime.find("<glob pattern=\"*.mtg\"/>");
  const size_t tdbGlob = mime.find("<glob pattern=\"*.tdb\"/>");
  EXPECT_TRUE(mtgGlob > meeting && mtgGlob < mime.find("</mime-type>", meeting));
  EXPECT_TRUE(tdbGlob > teams && tdbGlob < mime.find("</mime-type>", teams));
  const size_t seasons = mime.find("<mime-type type=\"" + seasonType + "\">");
  const size_t tsnGlob = mime.find("<glob pattern=\"*.tsn\"/>");
  ASSERT_NE(seasons, std::string::npos);
  EXPECT_TRUE(tsnGlob > seasons && tsnGlob < mime.find("</mime-type>", seasons));
  EXPECT_NE(mime.find("<comment>Tarvolo Competition</comment>"), std::string::npos);
  EXPECT_NE(mime.find("<comment>Tarvolo Team Database</comment>"), std::string::npos);

  const std::string icon =
      ReadFile(share / "icons" / "hicolor" / "scalable" / "apps" / "org.tarvolo.Tarvolo.svg");
  EXPECT_NE(icon.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(icon.find("</svg>"), std::string::npos);
}

// F1 in each window opens the topic of its context number; the contents page and the topics
// link to each other, and every link must lead to a page that is installed.
TEST_F(Installed, EveryWindowHasItsHelpTopicAndEveryLinkLeadsToAPage) {
  ASSERT_EQ(installStatus_, 0);
  const fs::path help = prefix_ / "share" / "tarvolo" / "help";
  for (const char* page : {"index.html", "50.html", "70.html", "90.html", "100.html", "110.html",
                           "120.html", "130.html", "140.html", "scripts.html"}) {
    EXPECT_TRUE(fs::is_regular_file(help / page)) << page;
  }
  const std::regex link("href=\"([^\"#]+)");
  for (const std::string& page : FilesBelow(help)) {
    const std::string text = ReadFile(help / page);
    EXPECT_EQ(text.find("<script"), std::string::npos) << page;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
         it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(fs::is_regular_file(help / (*it)[1].str())) << page << " links to " << (*it)[1];
    }
  }
}

}  // namespace
