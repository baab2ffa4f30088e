// The files that the build ships, copied into a scratch folder, since unloading an object file writes it back.
#pragma once

#include <string_view>

#include "tests/document/document_fixture.h"
#include "tests/language/language_fixture.h"

constexpr const char* kLanguageFiles[] = {"cpp.qvo",     "rc.qvo",    "pascal.qvo", "dbase.qvo",  "java.qvo",
                                          "perl.qvo",    "os.qvo",    "ada.qvo",    "asm386.qvo", "basic.qvo",
                                          "modula2.qvo", "occam.qvo", "mat.qvo"};

// Returns the path of the copy.
CString CopyShippedFile(std::string_view name, const CScratchFolder& folder);

// Gives documents the fold marks of the languages that are loaded.
class CFoldingHost : public CScriptedHost {
 public:
  FoldMarkSettings FoldMarksForExtension(std::string_view extension) override;
};

// With base.qvo and all the languages loaded.
class CShippedLanguagesTest : public CLanguageTest {
 protected:
  CShippedLanguagesTest();

  CFoldingHost document_host_;
};
