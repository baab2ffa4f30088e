/*
 * Copies object files from the build's app folder into a scratch folder and loads them from there,
 * base.qvo before the languages.
 */
#include "tests/shipped/shipped_fixture.h"

#include "krel/core/file_system.h"

CString CopyShippedFile(std::string_view name, const CScratchFolder& folder) {
  const std::optional<CString> bytes = ReadWholeFile(CString(BUILD_DIR "/app/") + name);
  // A missing file is reported here, and the caller still gets the path of an empty copy.
  EXPECT_TRUE(bytes) << name;
  return folder.Write(name, bytes.value_or(""));
}

FoldMarkSettings CFoldingHost::FoldMarksForExtension(std::string_view extension) {
  return Language().FoldMarksForExtension(extension);
}

CShippedLanguagesTest::CShippedLanguagesTest() {
  EXPECT_TRUE(language_->LoadModule(CopyShippedFile("base.qvo", folder_)));
  for (const char* name : kLanguageFiles) EXPECT_TRUE(language_->LoadModule(CopyShippedFile(name, folder_))) << name;
}
