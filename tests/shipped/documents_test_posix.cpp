// The sample and the tour, as far as they need no window. The compiler that checks their files is the host's.
#include <cstdlib>

#include "tests/shipped/shipped_fixture.h"

namespace {

using testing::HasSubstr;

class ShippedDocuments : public CShippedLanguagesTest {
 protected:
  void OpenAndSave(std::string_view name) {
    ASSERT_EQ(LoadDocument(document_, CopyShippedFile(name, folder_), Explode::No), LoadResult::Container);
    document_.handle().PropagateAllMacros();
    EXPECT_EQ(SaveTextFiles(document_), SaveResult::Saved);
  }

  // What the program prints.
  std::string CompileAndRun(const std::string& options_and_file) const {
    const std::string command = "cd '" + folder_.NativePath("").string() + "' && " HOST_COMPILER " -Wall -Werror " +
                                options_and_file + " -o program && ./program > output";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder_.Read("output").str();
  }

  CDocument document_;
};

TEST_F(ShippedDocuments, TheSampleSavesAProgramThatWorks) {
  OpenAndSave("sample.qv");
  EXPECT_THAT(CompileAndRun("primes.cpp"), HasSubstr("97\n25 primes up to 100\n"));

  // The source spells the calls out, and a save leaves them alone until the macro is edited.
  const CPage* banner = document_.FindPage([](const CPage& page) { return page.IsMacro(); });
  ASSERT_NE(banner, nullptr);
  for (const char* name : {"primes.cpp", "sieve.hpp"}) {
    EXPECT_THAT(folder_.Read(name).str(), HasSubstr("//{{{  Banner\r\n" + banner->GetText().str() + "//}}}"));
  }
  EXPECT_THAT(folder_.Read("primes.cpp").str(), testing::ContainsRegex("Date\r\n.*[0-9]:[0-9][0-9]:"));
}

TEST_F(ShippedDocuments, TheTourSavesAProgramThatWorks) {
  OpenAndSave("readme.qv");
  EXPECT_EQ(CompileAndRun("-x c -std=c89 -pedantic hello.c"), "Hello, world\n");
}

}  // namespace
