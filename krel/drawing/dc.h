// Device contexts. A context remembers the object of each kind that it had before the first selection, and puts those
// back when it goes out of scope.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "krel/drawing/gdi_object.h"
#include "krel/win32.h"

class CWindow;

enum class LengthUnit : std::uint8_t { Pixels = 0, Millimeters = 2, Inches = 3 };

class CDC {
 public:
  // Draws on a context that belongs to someone else.
  explicit CDC(HDC dc = nullptr) : handle_(dc) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  HDC handle() const { return handle_; }
  // What needs painting; empty unless this is a paint context.
  const RECT& paint_rect() const { return paint_rect_; }

  // Null brings the initial object of that kind back.
  void SelectBitmap(const CBitmap* bitmap) { Select(GdiKind::Bitmap, bitmap); }
  void SelectBrush(const CBrush* brush) { Select(GdiKind::Brush, brush); }
  void SelectFont(const CFont* font) { Select(GdiKind::Font, font); }
  void SelectPen(const CPen* pen) { Select(GdiKind::Pen, pen); }
  // Also realises it, as a foreground palette.
  void SelectPalette(const CPalette* palette) { Select(GdiKind::Palette, palette); }
  void RestoreObjects();

  SIZE GetTextExtent(std::string_view text) const;
  // How far each character moves the next one.
  std::vector<int> GetAdvances(std::string_view text) const;
  TEXTMETRICA GetTextMetrics() const;
  void TextOut(int x, int y, std::string_view text);
  // Clipped to `clip`. The advances, one for each character, replace those of the font.
  void ExtTextOut(int x, int y, std::string_view text, const RECT& clip, std::span<const int> advances = {});
  // Fills `box` with the background colour and writes into it in the same step, each character `pitch` pixels on.
  void TextOutInCells(const RECT& box, std::string_view text, int pitch);
  // Returns the height of the text. With DT_CALCRECT it changes `rect` instead of drawing.
  int DrawText(std::string_view text, RECT& rect, UINT format);

  void SetPixel(int x, int y, COLORREF color) { ::SetPixel(handle_, x, y, color); }
  void MoveTo(int x, int y) { MoveToEx(handle_, x, y, nullptr); }
  void LineTo(int x, int y) { ::LineTo(handle_, x, y); }
  // Thin lines from point to point, without the last pixel. Leaves the initial pen selected.
  void DrawLines(COLORREF color, std::initializer_list<POINT> points);
  // Every second pixel of a horizontal or vertical line from the current position, which stays where it is.
  void DottedLineTo(int x, int y, COLORREF color);
  void Rectangle(int left, int top, int right, int bottom) { ::Rectangle(handle_, left, top, right, bottom); }
  void FillRect(const RECT& rect, const CBrush& brush) { ::FillRect(handle_, &rect, brush.handle()); }
  bool PatBlt(int x, int y, int width, int height, DWORD operation);
  bool BitBlt(int x, int y, int width, int height, const CDC& source, int source_x, int source_y, DWORD operation);
  bool BitBltFromOrigin(int x, int y, int width, int height, const CDC& source, DWORD operation);

  // These five return the previous setting.
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(handle_, color); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(handle_, color); }
  int SetBkMode(int mode) { return ::SetBkMode(handle_, mode); }
  UINT SetTextAlign(UINT alignment) { return ::SetTextAlign(handle_, alignment); }
  int SetMapMode(int mode) { return ::SetMapMode(handle_, mode); }
  void SetWindowExt(int width, int height) { SetWindowExtEx(handle_, width, height, nullptr); }
  void SetViewportExt(int width, int height) { SetViewportExtEx(handle_, width, height, nullptr); }
  void SetViewportOrg(int x, int y) { SetViewportOrgEx(handle_, x, y, nullptr); }
  POINT GetViewportOrg() const;
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(handle_, index); }

  // Rounded to the nearest pixel, a half away from zero.
  int PointsToPixels(int points) const;
  // From tenths of a millimetre.
  float ConvertUnitsX(int length, LengthUnit unit = LengthUnit::Pixels) const;
  float ConvertUnitsY(int length, LengthUnit unit = LengthUnit::Pixels) const;

 protected:
  // Reports a null handle.
  void Open(HDC dc);
  // Restores the objects and gives the handle up, for the derived class to return it to the system.
  HDC Close();
  // Close, for a context that was created rather than borrowed.
  void Delete();
  void set_paint_rect(const RECT& rect) { paint_rect_ = rect; }

 private:
  friend class CGdiObject;

  struct Selection {
    HGDIOBJ initial = nullptr;
    const CGdiObject* object = nullptr;  // set exactly when `initial` is
  };

  void Select(GdiKind kind, const CGdiObject* object);
  void Restore(GdiKind kind);
  Selection& selection(GdiKind kind) { return selections_[static_cast<int>(kind)]; }

  HDC handle_;
  RECT paint_rect_ = {};
  std::array<Selection, static_cast<int>(GdiKind::Palette) + 1> selections_;
};

// Sends what has been drawn to the display now, rather than when the program next waits for a message.
void FlushDrawing();

class CMemoryDC : public CDC {
 public:
  // Null is the screen.
  explicit CMemoryDC(const CDC* compatible = nullptr);
  ~CMemoryDC() override;
};

enum class WindowArea : std::uint8_t { Client, Whole };

class CWindowDC : public CDC {
 public:
  // Null is the whole screen.
  explicit CWindowDC(const CWindow* window = nullptr, WindowArea area = WindowArea::Client);
  ~CWindowDC() override;

 private:
  HWND window_;
};

// The answer to one WM_PAINT.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(const CWindow& window);
  ~CPaintDC() override;

 private:
  HWND window_;
  PAINTSTRUCT paint_ = {};
};
