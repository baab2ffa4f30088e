// What the Windows file system calls share with the rest of the class library.
#pragma once

#include <cstdint>

#include "krel/core/string.h"
#include "krel/win32.h"

// The time in the form of FileInfo::time.
uint32_t ToTimeStamp(const FILETIME& time);

// The text of a call `query(buffer, size)` that returns the length it wrote or, when the buffer is too small, the size
// it needs. Empty when the call fails.
template <typename Query>
CString QueryPathText(Query query) {
  CString text;
  for (DWORD size = MAX_PATH;;) {
    text.Resize(static_cast<int>(size));
    const DWORD length = query(text.data(), size);
    if (length < size) {
      text.Resize(static_cast<int>(length));
      return text;
    }
    size = length + 1;
  }
}
