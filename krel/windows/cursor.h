// Holders of a mouse cursor. One that has been set puts the previous cursor back when it is deleted.
#pragma once

#include "krel/win32.h"
#include "krel/windows/resource_name.h"

class CCursor {
 public:
  // A cursor of the program's resources.
  explicit CCursor(CResourceName name, bool set_now = true);
  CCursor(const CCursor&) = delete;
  CCursor& operator=(const CCursor&) = delete;
  virtual ~CCursor();

  void Set();
  HCURSOR handle() const { return cursor_; }

 protected:
  // A null `module` is the system.
  CCursor(HINSTANCE module, CResourceName name, bool set_now);

 private:
  HCURSOR cursor_;
  HCURSOR previous_ = nullptr;
};

class CArrowCursor : public CCursor {
 public:
  explicit CArrowCursor(bool set_now = true) : CCursor(nullptr, IDC_ARROW, set_now) {}
};

class CCrossCursor : public CCursor {
 public:
  explicit CCrossCursor(bool set_now = true) : CCursor(nullptr, IDC_CROSS, set_now) {}
};

class CSizeWECursor : public CCursor {
 public:
  explicit CSizeWECursor(bool set_now = true) : CCursor(nullptr, IDC_SIZEWE, set_now) {}
};

class CSizeNSCursor : public CCursor {
 public:
  explicit CSizeNSCursor(bool set_now = true) : CCursor(nullptr, IDC_SIZENS, set_now) {}
};
