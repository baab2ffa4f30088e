// A clipboard format, together with the medium in which its data travels.
#pragma once

#include "krel/core/string.h"
#include "krel/win32.h"

class CClipFormat {
 public:
  explicit CClipFormat(UINT format, DWORD medium = TYMED_HGLOBAL) : format_(format), medium_(medium) {}
  // Registers a private format, or finds the one that has this name.
  explicit CClipFormat(const CString& name, DWORD medium = TYMED_HGLOBAL);

  UINT format() const { return format_; }
  DWORD medium() const { return medium_; }

  bool operator==(const CClipFormat&) const = default;

 private:
  UINT format_;
  DWORD medium_;
};

// Asks for the whole content, for no particular device.
FORMATETC FormatEtcFromClipFormat(const CClipFormat& format);
