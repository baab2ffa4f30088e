#include "krel/core/file_name.h"

#include <gtest/gtest.h>

#include "krel/core/file_system.h"

TEST(FileName, AppliesMacros) {
  const CString deep = "C:\\" + CString(2000, 'd') + "\\";
  const struct {
    const char* macro;
    CString path;
    CString result;
  } cases[] = {
      {"<Path>", R"(C:\a\b.txt)", R"(C:\a\)"},
      {"<path>", R"(C:\a\)", R"(C:\a\)"},
      {"<Path>", "b.txt", ""},
      {"<Path>", deep + "b.txt", deep},
      {"<FileName>", R"(C:\a\b.txt)", "b.txt"},
      {"<FileName>", "b.txt", "b.txt"},
      {"<NoFileExt>", R"(C:\a\b.tar.gz)", R"(C:\a\b.tar)"},
      {"<NoFileExt>", R"(C:\a.d\b)", R"(C:\a.d\b)"},
      {"<NoFileExt>", ".cfg", ".cfg"},
      {"<FileExt>", R"(C:\a\b.txt)", ".txt"},
      {"<FileExt>", R"(C:\a\.cfg)", ".cfg"},
      {"<FileExt>", R"(C:\a.d\b)", ""},
      {"<FileExt>", ".cfg", ""},
      {"<CLIP>", "  a b\t", "a b"},
      {"<Clip>", " \t ", ""},
      {"<DefaultPath>", "b.txt", "b.txt"},
  };
  for (const auto& [macro, path, result] : cases) {
    CString text = path;
    ApplyFileNameMacro(text, macro);
    EXPECT_EQ(text, result) << macro << ' ' << path;
  }
}

TEST(FileName, DefaultPathCompletesOnlyABareName) {
  CString bare = "x.txt";
  ApplyDefaultPathMacro(bare, "<Path>");
  EXPECT_EQ(bare, "x.txt");
  ApplyDefaultPathMacro(bare, "<defaultpath>");
  EXPECT_EQ(bare, FullPathOf("x.txt"));
  EXPECT_EQ(WithDefaultPath(R"(y\x.txt)"), R"(y\x.txt)");
}

TEST(FileName, ARootKeepsItsBackslash) {
  for (const char* root : {R"(C:\)", R"(\)", R"(\\server\share\)"}) {
    EXPECT_EQ(WithoutTrailingBackslash(root), root);
    EXPECT_EQ(WithoutTrailingBackslash(CString(root) + "a\\"), CString(root) + "a");
    EXPECT_EQ(RootLength(CString(root) + "a\\b"), Length(root));
  }
}
