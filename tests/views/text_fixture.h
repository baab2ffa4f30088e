// Real text windows in a work area, with a small stand-in for the editor around them: it binds the usual keys, runs the
// scripts that the windows call as the shipped ones do, and remembers what it was told.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "document/text/text_search.h"
#include "tests/document/document_fixture.h"
#include "tests/language/language_fixture.h"
#include "tests/support/desktop.h"
#include "views/fonts.h"
#include "views/text/clipboard.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

constexpr ColorPair kViewColors = {RGB(0, 0, 64), RGB(255, 255, 255)};
constexpr COLORREF kTagBackground = RGB(0, 128, 0);
// Of the language of ".c" files. Background colours, because those of text are smoothed.
constexpr COLORREF kCommentBackground = RGB(128, 0, 0);
constexpr COLORREF kStringBackground = RGB(129, 0, 0);
constexpr COLORREF kWordBackground = RGB(130, 0, 0);

// Does what a key is bound to. False for a key that is not.
bool RunKey(CTextWindow& window, int key, bool with_control);

class CTextHost final : public CWtxFrame, public CViewsHost, public CScriptedHost {
 public:
  CTextHost();
  ~CTextHost() override;

  // Loads a language from the lines of its constructor.
  const CSyntax* DefineLanguage(std::string_view extension, std::string_view lines);
  // Until all that was pressed or clicked so far has been handled and painted.
  void AwaitInput();

  CWtxFrame& main_window() override { return *this; }
  CFont& text_font() override { return font_; }
  const PageColors& page_colors() override { return page_colors_; }
  CClipboard& clipboard() override { return clipboard_; }
  CFindParams& find_params() override { return find_params_; }
  float NumberSetting(std::string_view /*object*/, std::string_view member) override {
    return numbers.at(std::string(member));
  }
  CString TextSetting(std::string_view /*object*/, std::string_view member) override {
    return texts[std::string(member)];
  }
  void SetTextSetting(std::string_view /*object*/, std::string_view member, std::string_view text) override {
    texts[std::string(member)] = text;
  }
  void CallScript(std::string_view object, std::string_view method, std::initializer_list<int> arguments) override;
  CDocument* ActiveDocument() override { return active_document_; }
  CTextWindow* ActiveTextWindow() override;
  void SetActiveDocument(CDocument& document) override { active_document_ = &document; }
  void PageActivated(CPage& /*page*/) override {}
  void ShowCaretPosition(std::string_view in_file, std::string_view in_page) override {
    status = CString(in_file) + ", " + in_page;
  }
  void ShowEditingStatus() override {}
  void RefreshToolBar() override {}
  void RepaintTree() override { ++tree_repaints; }
  void ForgetPressedKeys() override {}
  bool RunNewPageDialog(CTextWindow& window, int page, TextRange range, std::string_view name) override;
  void PostCallingMacroNote() override { ++macro_notes; }
  void ReportCopyFailure() override { ++copy_failures; }
  bool OpenFile(const CString& /*path*/) override { return false; }

  const CSyntax* SyntaxForExtension(std::string_view extension) override;
  void CloseDocument(CDocument& document) override;
  void CloseWindow(CPageView& view) override { view.text_window()->frame().Destroy(); }
  void PageRenamed(CPage& page) override;
  void PageReloaded(CPage& page) override;
  void ShownPageChanged(CPageView& view) override { view.text_window()->OnShownPageChanged(); }

  std::map<std::string, float> numbers;
  std::map<std::string, CString> texts;
  std::function<void()> on_script;  // takes the place of the scripts
  bool cancels_new_pages = false;

  CString status;
  CString last_script;  // with its arguments
  int tree_repaints = 0;
  int macro_notes = 0;
  int copy_failures = 0;

 private:
  LRESULT OnMessage(const CWindowMessage& message) override;

  CScratchFolder language_folder_;
  CMemoryHost language_host_;
  CLanguage language_{language_host_};
  CFixedFont font_{"Courier New 10", CWindowDC()};
  PageColors page_colors_;
  CClipboard clipboard_{*this};
  CFindParams find_params_;
  CDocument* active_document_ = nullptr;
  bool input_done_ = false;
};

class CTextFixture : public CDocumentFixture {
 protected:
  ~CTextFixture() override;

  // Adds a root, bound to a ".c" file, and activates its window.
  CTextWindow& Open(std::string_view outline, TextCell caret = {});
  // The active one.
  CTextWindow& Window() { return *editor_.ActiveTextWindow(); }
  std::string ShownOutline() { return OutlineOf(Window().root()); }

  // Types on the real keyboard, and waits. A key is named as in "[Left]", after "^" for Ctrl and "+" for Shift.
  void Keys(std::string_view keys);
  // On the screen.
  POINT PointOf(int row, int column);
  void ClickOn(int row, int column, MouseButton button = MouseButton::Left);

  // The background colours of a row of the screen, one letter for each of its first cells: "." plain, "#" selected,
  // "t" tag, "c" comment, "s" string, "w" word.
  std::string RowColors(int row, int columns);
  // Without the caret.
  Picture Screen(CTextWindow& window);

  CTextHost editor_;
};

// "0\r\n1\r\n...": each line holds its index, and an empty one follows.
std::string NumberedLines(int count);

inline void PrintTo(const TextCell& cell, std::ostream* stream) { *stream << cell.line << ':' << cell.column; }
