// The window that shows and edits one page of a root. It holds no text, only a position in the root's, and follows
// every edit of the root, whoever makes it. CTextFrame::Open makes one.
//
// What a user can do is in its companions: motion(), editor(), selection() and page_ops().
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "document/document.h"
#include "krel/windows/window.h"
#include "views/text/block_tracker.h"
#include "views/text/caret_motion.h"
#include "views/text/page_ops.h"
#include "views/text/text_editor.h"
#include "views/text/text_options.h"
#include "views/text/text_position.h"
#include "views/text/text_selection.h"

class CTextDropTarget;
class CTextFrame;
class CTextScroller;
class CTimer;

// The WM_COMMAND ids that a text window answers. A page index shows that page.
constexpr int kTextCommandNewView = 10000;
constexpr int kTextCommandParentPage = 10003;
constexpr int kTextCommandCopy = 11000;
constexpr int kTextCommandCut = 11001;
constexpr int kTextCommandDelete = 11002;
constexpr int kTextCommandCreatePage = 11003;  // lParam: the name to offer, a const char*, or null
constexpr int kTextCommandPaste = 11005;
constexpr int kTextCommandFindNext = 11006;  // answers 1 for a hit
constexpr int kTextCommandSetCursor = 11007;

class CTextWindow final : public CWindow, private CTextObserver {
 public:
  CTextWindow(CTextFrame& frame, CPageView& view);
  ~CTextWindow() override;

  CTextFrame& frame() const { return frame_; }
  CPageView& view() const { return view_; }
  CRoot& root() const { return root_; }
  CDocument& document() const { return root_.document(); }
  CRootText& text() const { return root_.text(); }
  int shown_page() const { return view_.shown_page; }
  CPage& page() const { return root_.page(shown_page()); }
  // Among the root's windows; the first is its main view.
  int GetWindowIndex() const { return view_.IndexInRoot(); }
  bool IsActive() const;

  CCaretMotion motion() { return CCaretMotion(*this); }
  CTextEditor editor() { return CTextEditor(*this); }
  CTextSelection& selection() { return selection_; }
  CPageOps& page_ops() { return page_ops_; }
  CTextPosition& position() { return position_; }
  const TextOptions& options() const { return options_; }

  // Takes the font, the colours and the other settings anew.
  void ApplyOptions();
  // The view record names another page, or the page has another text: it is shown as its record says.
  void OnShownPageChanged();
  // A title has changed. The tree follows once the user has stopped typing it.
  void OnPageRenamed();

  Caret caret() { return position_.caret(); }
  // The caret's row in the window; it may be out of view.
  int CaretRow();
  // These three extend a selection that is being made and end any other. They do not scroll.
  void MoveCaretToOffset(int offset);
  void MoveCaretToCell(TextCell cell);
  void MoveCaretToPoint(POINT point);
  // Moves the caret, and scrolls so that it stands in the given row if it can.
  void SetCaretOffset(int offset, int row);
  bool IsCaretOutside();
  void ScrollToCaret();
  // The other way round: the caret comes to the nearest cell in view.
  void ClampCaretIntoWindow();
  // In the status bar, if this is the active window.
  void ShowCaretPosition();

  // In whole cells; at least 1.
  int VisibleRows() const;
  int VisibleColumns() const;
  SIZE cell_size() const { return cell_size_; }
  // The furthest that the window can be scrolled.
  TextCell ScrollRange() const;
  // Keeps to that range. The caret stays on its text.
  void ScrollTo(TextCell origin);
  void UpdateScrollRanges();

  // Puts `text` in the place of a range without sub-pages, leaves the caret behind it and the page modified, and
  // repaints no more than has changed. False, after telling the user, when the root cannot hold it.
  bool ReplaceText(TextRange range, std::string_view text);

  void InvalidateAll();
  // The rows [first, end).
  void InvalidateRows(int first, int end);

  // The sub-page whose name, or closing bracket, is at a point of the client area.
  std::optional<int> TagAt(POINT point);
  // What the left button does unless a script decides otherwise: it opens a tag or places the caret.
  void ClickAt();
  // Calls a script method. False when this window did not survive it.
  [[nodiscard]] bool RunScript(std::string_view object, std::string_view method);

  void Show() override {}
  const char* GetClassName() const override { return "TextWindowsClass"; }

 private:
  static constexpr int kNameTimerId = 1;

  // What the left button is doing. A click that has placed the caret becomes a drag when the mouse leaves its cell.
  enum class MouseState { Idle, CaretPlaced, Held, Dragging };

  // The lines that sub-pages put into the text file before the caret.
  struct SubPageLines {
    int next_child;  // of the shown page, from the caret on
    int count;
  };

  friend class CPageOps;
  friend class CTextFrame;
  friend class CTextScroller;
  friend class CTextSelection;

  void FillWindowClass(WNDCLASSA& window_class) override;
  void InitScroller() override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnDestroy(const CWindowMessage& message) override;
  LRESULT OnCommand(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;
  LRESULT OnLButtonDown(const CWindowMessage& message) override;
  LRESULT OnPaintMessage(const CWindowMessage& message) override;
  void OnPaint(CDC& dc) override;
  void OnTextChanged(const TextChange& change) override;

  CTextScroller& text_scroller() const;
  void ReadOptions();
  void MeasureFont();
  void ShowPage(int page);
  void StartAfresh();
  void OnNameTimer();

  // Input
  LRESULT OnKeyDown(const CWindowMessage& message);
  void OnKeyUp(const CWindowMessage& message);
  void FollowShiftKey(bool down);
  void OnChar(char character);
  void ActivateFrame();
  bool IsInClientArea(POINT point) const;
  void OnMouseMoved();
  void OnRightButtonDown(POINT point);
  void RaiseMouseEvent(std::string_view method, std::initializer_list<int> arguments = {});
  void FollowMouse();
  void EndMouseSelection();
  void SetMouseCursor();
  bool RunEditCommand(int command, const char* name);

  // Caret and scrolling
  void OnSetFocus();
  void OnKillFocus(HWND next);
  void CreateSystemCaret();
  void PlaceSystemCaret();
  RECT CaretShape() const;
  TextCell CellAt(POINT point);
  TextCell ClampIntoWindow(TextCell cell);
  TextCell ClampToScrollRange(TextCell origin) const;
  void AfterCaretMoved(int from_line);
  int FileLinesElsewhere();
  bool MayMoveFileLines(TextRange range) const;
  void ForgetFileLines();

  // Painting
  void Present();
  void RedrawRow(int row);
  void DrawRows(CDC& dc, int row, int end_row);
  std::optional<int> StartOfRow(int row);
  CLineFormatter FormatterAt(int row_start);
  SyntaxState StateAfterRow(int row);
  void DrawRuns(CDC& dc, CLineRuns line, int row);

  CTextFrame& frame_;
  CPageView& view_;
  CRoot& root_;
  CTextPosition position_;
  CTextSelection selection_;
  CPageOps page_ops_;
  CBlockTracker blocks_;
  std::unique_ptr<CTimer> name_timer_;
  std::unique_ptr<CTextDropTarget> drop_target_;

  TextOptions options_;
  SIZE cell_size_ = {1, 1};
  SIZE client_size_ = {};
  // Both take a walk through the root to work out, and typing changes neither.
  std::optional<int> line_base_;  // the lines of the page's text file that come before the page
  std::optional<SubPageLines> sub_page_lines_;

  // The whole window is waiting for its paint, and the bars, the caret and the status line with it. So thousands of
  // edits in a row cost one update of the screen.
  bool repaint_due_ = false;
  bool tool_bar_due_ = false;
  bool replacing_text_ = false;  // ReplaceText knows better what to repaint
  bool has_system_caret_ = false;
  bool accept_character_ = true;  // false after a key that a shortcut took
  MouseState mouse_state_ = MouseState::Idle;
  // The last click only brought the focus or opened a tag. A double click would select a word far from the mouse.
  bool click_left_caret_behind_ = false;
};
