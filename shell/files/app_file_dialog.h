// The dialog through which the user chooses every file. Each kind of use remembers its own filter for the run.
// Every Run is true when a file was chosen and accepted; GetFileName then gives it. A refusal has been explained.
#pragma once

#include <string_view>

#include "krel/dialogs/common_dialogs.h"

class CAppFileDialog final : public CFileDialog {
 public:
  CAppFileDialog(CWindow* owner, std::string_view folder, std::string_view filter,
                 std::string_view default_extension = {}, std::string_view file_name = {});

  // Opens any file.
  bool Run();
  // Refuses a document that is open already.
  bool RunOpenDocument();
  // Refuses an object file that is loaded already.
  bool RunLoadObject();
  // Both ask before they accept a file that exists. The second refuses a container under a text file's name.
  bool RunSaveFile();
  bool RunSaveAs();

 private:
  enum class Use { OpenFile, OpenDocument, SaveFile, SaveDocument };

  bool RunFor(Use use);
  // Returns false.
  bool Refuse(const CString& reason) const;
};

// Whether the extension is ".QV" or ".QVO", and whether it is ".QVO", in any case.
bool IsContainerName(std::string_view path);
bool IsObjectFileName(std::string_view path);
