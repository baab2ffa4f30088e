// The document window around a text window. It keeps its place and state in the view record, in units that do not
// depend on the screen, and makes its document, root and page the current ones when it is activated.
//
// Closing the frame of a root's main view closes the document. Destroying any other frame removes its view record.
#pragma once

#include <memory>

#include "document/document.h"
#include "krel/windows/window_set.h"

class CTextWindow;

enum class FrameState { AsRecorded, Minimized, Maximized };
enum class Restore : bool { No, Yes };

class CTextFrame final : public CWtxChild {
 public:
  // Makes a frame and its text window for a view record, hidden until it is activated or its document is shown. A
  // record without a size gets the next place of the cascade. Null when the work area is full.
  static CTextFrame* Open(CPageView& view, FrameState state = FrameState::AsRecorded);

  // Where a further window on a root first appears.
  static CBounds SmallBounds() { return CBounds::At(50, 50, 400, 300); }

  // For Open.
  CTextFrame(CPageView& view, FrameState state);
  ~CTextFrame() override;

  CTextWindow& text_window() const { return *text_window_; }

  // Switches to the frame's document, when another is the active one.
  void Activate(bool on) override;
  // Restore::Yes also brings a minimised frame back.
  void ActivateAndRestore(Restore restore);
  // Destroys the frame and leaves the view record alone: for a root that is about to go.
  void Discard();

  // Takes the title of the shown page.
  void RefreshCaption();
  // Writes the frame's place and state into the view record. The frame does so itself whenever they change.
  void SavePlacement();

  void Show() override;
  const char* GetClassName() const override;

 private:
  void FillWindowClass(WNDCLASSA& window_class) override;
  void InitScroller() override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  LRESULT OnMove(const CWindowMessage& message) override;
  LRESULT OnSize(const CWindowMessage& message) override;
  LRESULT OnClose(const CWindowMessage& message) override;
  void OnChildDestroyed(CWindow& child) override;

  bool CreateTextWindow();
  void HideOtherDocuments();
  bool IsComplete() const { return in_use_ && text_window_; }
  void ForwardMenuMessage(const CWindowMessage& message);
  LRESULT OnSystemCommand(const CWindowMessage& message);

  CPageView& view_;
  int icon_index_;
  std::unique_ptr<CTextWindow> text_window_;
  bool in_use_ = false;  // from the end of Open until the frame is discarded
};
