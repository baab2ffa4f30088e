// The one window that shows the roots and pages of the active document as a tree. It is docked beside the work area, or
// pops up over it so that a page can be chosen with the keys.
//
// Its lines are made anew only when they are next needed, so any number of changes in a row cost one rebuild, and a
// hidden tree costs nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "document/document.h"
#include "krel/ole/drag_source.h"
#include "krel/windows/window.h"
#include "views/tree/tree_host.h"
#include "views/tree/tree_layout.h"
#include "views/tree/tree_pictures.h"

class CTreeDropTarget;
class CTreeFrame;
class CTreeRenameEdit;

// The WM_COMMAND ids that the tree answers.
constexpr int kTreeCommandOpen = 1;
constexpr int kTreeCommandCancel = 2;
constexpr int kTreeCommandPageUp = 3;
constexpr int kTreeCommandPageDown = 4;
constexpr int kTreeCommandPreviousRoot = 5;
constexpr int kTreeCommandNextRoot = 6;
constexpr int kTreeCommandFold = 7;
constexpr int kTreeCommandSelect = 8;  // lParam: the root in the low word, the page in the high one
constexpr int kTreeCommandPopUp = 9;   // lParam: 0, or anything else for the detail mode
constexpr int kTreeCommandApplyOptions = 10;

constexpr PagePlace kNoPlace = {-1, kNoPage};

enum class TreeMode { Docked, PoppedUp, Detail };
enum class Accept : bool { No, Yes };

class CTreeWindow final : public CWindow, private CDragSource {
 public:
  CTreeWindow(CTreeFrame& frame, CTreeHost& host);
  ~CTreeWindow() override;

  // Null when none is shown.
  CDocument* document() const { return document_; }
  // Shows the document, or none, with the page that its active window shows. A place that it lacks selects nothing.
  void Select(CDocument* document, PagePlace place);
  // Must be called before any document is deleted.
  void ForgetDocument(const CDocument& document);
  // Pages have come, gone, folded or changed their looks.
  void InvalidateAll();
  void InvalidateDocument(const CDocument& document);

  // The page on the line at a point of the client area. GetHitItem repeats the last answer, or gives kNoPlace.
  std::optional<PagePlace> HitTest(POINT point);
  PagePlace GetHitItem() const { return hit_; }
  // Marks the line at the point as the one that a drop would go to; without a point, none.
  void FrameDropLine(std::optional<POINT> point);

  // Pops down, and shows the page in the window that it belongs to.
  void OpenPage(PagePlace place);

  bool popped_up() const { return mode_ != TreeMode::Docked; }
  void PopUp(TreeMode mode);
  // Gives the pane the width that the lines need.
  void FitPopUp();
  // Pops down, and selects the page from before again.
  void CancelPopUp();

  // Unfolds what hides the page. Does nothing while the tree is hidden, or for a link page, which has no line.
  void BeginRename(PagePlace place);
  void EndRename(Accept accept);

  const char* GetClassName() const override { return "TreeWinClass"; }

 private:
  // Showing
  void FillWindowClass(WNDCLASSA& window_class) override;
  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnDestroy(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;
  LRESULT OnPaintMessage(const CWindowMessage& message) override;
  void OnPaint(CDC& dc) override;
  void ApplyOptions();
  void LoadFonts();
  const CTreeLayout& layout();
  void Rebuild();
  void UpdateScrollRanges();
  POINT ScrollOffset() const;
  RECT TitleRectInWindow(int line);
  void InvalidateLine(std::optional<int> line);

  // The selection
  bool HasSelection() const { return document_ && document_->HasPage(selection_); }
  bool SwitchDocument(CDocument* document);
  void MoveSelection(PagePlace place);
  void StepSelection(int lines);
  void SelectRoot(int root);
  void RevealSelection();

  // Commands, keys and the mouse
  LRESULT OnCommand(const CWindowMessage& message) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnLButtonDown(const CWindowMessage& message) override;
  LRESULT OnLButtonUp(const CWindowMessage& message) override;
  LRESULT OnMouseMove(const CWindowMessage& message) override;
  void OnKeyDown(int key);
  std::optional<int> LineAt(POINT point);
  bool HitsTitle(POINT point);
  void ToggleFold(PagePlace place);
  void DragPage(PagePlace place);
  void PopDown();

  CTreeFrame& frame_;
  CTreeHost& host_;
  CTreePictures pictures_;
  std::unique_ptr<CTreeDropTarget> drop_target_;

  CDocument* document_ = nullptr;
  std::map<const CDocument*, POINT> scroll_positions_;  // of the documents that were shown before
  CTreeLayout layout_;                                  // read it through layout()
  bool rebuild_due_ = true;
  bool reveal_due_ = false;  // the selection is to come into view with the rebuild

  PagePlace selection_ = kNoPlace;
  PagePlace hit_ = kNoPlace;
  std::optional<int> drop_line_;
  // Of the left button on a title, which may become a drag of that line's page.
  struct Press {
    POINT point;
    PagePlace place;
  };
  std::optional<Press> press_;

  TreeMode mode_ = TreeMode::Docked;
  PagePlace saved_selection_ = kNoPlace;
  HWND focus_before_pop_up_ = nullptr;

  std::unique_ptr<CTreeRenameEdit> rename_edit_;
  const CPage* renamed_page_ = nullptr;  // null unless renaming; only for comparing, since the page may go
  HWND focus_before_rename_ = nullptr;
};
