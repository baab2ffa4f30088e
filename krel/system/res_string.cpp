#include "krel/system/res_string.h"

#include "krel/win32.h"

CResString::CResString(int id) {
  // LoadString cuts silently, so only a result with room to spare is known to be whole.
  for (int size = 256;; size *= 4) {
    Resize(size);
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, data(), size);
    if (length < size - 2) {
      Resize(length);
      return;
    }
  }
}
