// A text window as a container stores it: its pages and the place of its frame.
#pragma once

#include <array>
#include <cstdint>

class CRootRecord;

// The Windows style bits that WindowFields::style holds.
constexpr uint32_t kWindowMaximized = 0x01000000;
constexpr uint32_t kWindowVisible = 0x10000000;
constexpr uint32_t kWindowMinimized = 0x20000000;

struct WindowFields {
  int opened_page = 0;  // the page the window was opened on
  int shown_page = 0;
  int left = 0;  // the placement is in ten-thousandths of the screen's size
  int top = 0;
  int width = 0;
  int height = 0;
  uint32_t style = 0;
  int minimized_x = 0;
  int minimized_y = 0;
  bool restore_maximized = false;
  std::array<uint8_t, 3> reserved{};  // carried from file to file

  bool operator==(const WindowFields&) const = default;
};

class CViewRecord : public WindowFields {
 public:
  explicit CViewRecord(CRootRecord& root) : root_(root) {}
  CViewRecord(const CViewRecord&) = delete;
  CViewRecord& operator=(const CViewRecord&) = delete;
  virtual ~CViewRecord() = default;

  CRootRecord& root_record() const { return root_; }
  // -1 once the record has left its root.
  int IndexInRoot() const;

  // Called when `shown_page` changed because pages were created or deleted.
  virtual void Activate() {}

 private:
  CRootRecord& root_;
};
