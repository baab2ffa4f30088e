// The edits that keys, scripts and commands make at the caret of a text window. Each marks the page as modified when it
// changed it, and leaves the caret in view. Whatever can run a script may find the window gone afterwards, and stops.
#pragma once

#include <string_view>

#include "document/root.h"

class CTextWindow;

class CTextEditor {
 public:
  explicit CTextEditor(CTextWindow& window) : window_(window) {}

  // One mode for all windows. Off, a typed character takes the place of the one at the caret.
  static bool insert_mode() { return insert_mode_; }
  static void set_insert_mode(bool on) { insert_mode_ = on; }

  // In a tag's name, the first three edit the page's title, and Enter opens the page.
  void Type(char character);
  void Backspace();
  void Delete();
  void Enter();
  void Tab();
  // Leaves a line with a sub-page alone.
  void DeleteLine();
  // With the option "c", the caret is left where the text has its first "|". With "a", a selection is not replaced;
  // with both, it ends up in the place of the "|".
  void Write(std::string_view text, std::string_view options = {});
  // Inserts a file behind the caret. False when it could not be read; nothing has changed then.
  bool ReadFrom(const CString& path);

  // These do nothing without a selection.
  void ShiftLeft();
  void ShiftRight();
  bool Copy();
  void Cut();
  void DeleteSelection(Ask ask);

  void Paste();
  // Has the user name a new page, made of the selection or empty at the caret.
  void CreatePage(std::string_view name);

  // Fills the space up to the caret, so that something can be put there. False in a tag's name.
  bool PrepareEdit();
  // Has the script Block.Delete remove what is selected. False when the window did not survive it, or the text is
  // still there, as when the user would not let the pages in it go.
  [[nodiscard]] bool RemoveSelection();
  // Deletes the blanks that end the caret's line. That alone is not worth saving, so the page is not marked.
  void TrimTrailingBlanks();

 private:
  bool FillVirtualSpace();
  bool Insert(std::string_view text, int replaced = 0);
  void Erase(TextRange range);
  bool IsOnCharacter() const;
  void Enclose(std::string_view before, std::string_view after);
  void DeleteSubPage(int page);
  void EditTagName(int from_caret, int removed, std::string_view inserted);
  CString Indentation() const;
  TextRange SelectedLines() const;
  void CreatePageOfSelection(std::string_view name);
  void FinishAt(int offset);

  static inline bool insert_mode_ = true;

  CTextWindow& window_;
};
