// Starts drags. Releasing the left button drops; Escape cancels.
#pragma once

#include <optional>

#include "krel/ole/com_object.h"
#include "krel/ole/data_source.h"
#include "krel/win32.h"

class CDragSource {
 public:
  CDragSource();
  virtual ~CDragSource() = default;

  // Runs the system's modal drag loop. Returns the DROPEFFECT_ of the drop, or nothing when the drag was cancelled.
  std::optional<DWORD> DragDrop(CDataSource& data, DWORD allowed_effects);

 private:
  ComPointer<IDropSource> source_;
};
