// Asks for one of a document's text files, and for a line of it.
#pragma once

#include <optional>

#include "document/document.h"
#include "shell/dialogs/app_dialog.h"

class CGoToLineDialog final : public CAppDialog {
 public:
  // Offers the file that `shown_page` is written to. OK changes `line`.
  CGoToLineDialog(CWindow* owner, const CPage& shown_page, int& line);

  // The page that is bound to the chosen file. Nothing for Cancel, and when no file was chosen.
  std::optional<PagePlace> Run() { return DoModal() == IDOK ? file_page_ : std::nullopt; }

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  const CPage& shown_page_;
  int& line_;
  std::optional<PagePlace> file_page_;
};
