// Asks for one of a document's text files, and for a line of it.
#pragma once

#include <optional>

#include "document/document.h"
#include "shell/dialogs/app_dialog.h"

class CGoToLineDialog final : public CAppDialog {
 public:
  // Offers the file that `shown_page` is written to. OK changes `line`.
  CGoToLineDialog(CWindow* parent, const CPage& shown_page, int& line);

  // After OK, the page that is bound to the chosen file; nothing when no file was chosen.
  std::optional<PagePlace> file_page() const { return file_page_; }

 private:
  bool OnInitDialog() override;
  bool OnCommandId(int id) override;

  const CPage& shown_page_;
  int& line_;
  std::optional<PagePlace> file_page_;
};
