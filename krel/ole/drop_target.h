// Lets a window accept drops without seeing COM: a view derives from CDropTarget and replaces its hooks.
//
// Points are in the window's client coordinates; effects are DROPEFFECT_ values. The keys choose the effect: Ctrl
// copies, Shift moves, both link, and with neither the data is moved if its source allows that, or else copied.
#pragma once

#include <string_view>

#include "krel/ole/clip_format.h"
#include "krel/ole/com_object.h"
#include "krel/win32.h"

class CDropTargetObject;
class CWindow;

class CDropTarget {
 public:
  // Registers at once when the window has its handle. The window must outlive this object.
  explicit CDropTarget(CWindow& window);
  CDropTarget(const CDropTarget&) = delete;
  CDropTarget& operator=(const CDropTarget&) = delete;
  virtual ~CDropTarget();

  // Both report a call in the wrong state as an assertion. Revoke, or destroy this object, before the window goes.
  HRESULT Register();
  HRESULT Revoke();

  // Whether the drag that is over the window offers this format.
  bool IsFormatAvailable(const CClipFormat& format) const;

  // What the system calls.
  IDropTarget& com_object() const;

 protected:
  // Returns whether the drag is accepted; by default, when it offers CF_TEXT. `effect` holds what the source allows.
  virtual bool OnDragEnter(int x, int y, DWORD& effect);
  // Also called for a drag that was not accepted. May change the chosen effect.
  virtual void OnDragOver(int /*x*/, int /*y*/, DWORD& /*effect*/) {}
  virtual void OnDragLeave() {}
  // The format to fetch for a drop at this point; by default CF_TEXT.
  virtual CClipFormat GetDropFormat(int x, int y);
  // `data` is the whole block as another program made it: it may be padded, and need not be terminated.
  virtual void OnDrop(int x, int y, std::string_view data, DWORD& effect);

  // The handle of that block while OnDrop runs, as DragQueryFile wants it; otherwise null.
  HGLOBAL drop_data() const { return drop_data_; }

 private:
  friend class CDropTargetObject;

  CWindow& window_;
  ComPointer<CDropTargetObject> target_;
  HGLOBAL drop_data_ = nullptr;
  bool registered_ = false;
};
