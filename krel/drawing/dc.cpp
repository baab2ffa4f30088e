/*
 * Wraps device contexts so that what is selected into them can be undone in time. Select keeps the
 * object it finds at the first selection of a kind and enters the context in the list of the
 * CGdiObject; Restore reverses both. The derived classes get a handle in their constructors, pass
 * it to Open, and return it in their destructors after Close, which restores the objects while the
 * handle is still valid.
 */
#include "krel/drawing/dc.h"

#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

#include "krel/core/assertion.h"
#include "krel/windows/window.h"

namespace {

constexpr char kModule[] = "dc";
constexpr int kPointsPerInch = 72;
constexpr double kMillimetersPerInch = 25.4;

// In the order of GdiKind.
constexpr const char* kRefusals[] = {"Invalid bitmap", "Invalid brush", "Invalid font", "Invalid pen", ""};

// Returns the object that was selected before; null on failure.
HGDIOBJ Exchange(HDC dc, GdiKind kind, HGDIOBJ object) {
  // SelectObject does not take palettes, and a palette must also be realised before its colours
  // count.
  if (kind != GdiKind::Palette) return SelectObject(dc, object);
  HPALETTE previous = SelectPalette(dc, static_cast<HPALETTE>(object), FALSE);
  RealizePalette(dc);
  return previous;
}

// Only pixels use the resolution, and nothing is rounded: 254 is 25.4 mm or 1 inch, and at 96
// pixels per inch 96 pixels.
float ConvertUnits(int length, LengthUnit unit, int pixels_per_inch) {
  const double millimeters = length / 10.0;
  if (unit == LengthUnit::Millimeters) return static_cast<float>(millimeters);
  const double inches = millimeters / kMillimetersPerInch;
  return static_cast<float>(unit == LengthUnit::Inches ? inches : inches * pixels_per_inch);
}

// 1, 0 or -1: from 5 to 3 it is 0 - 1 = -1.
int Direction(int from, int to) { return (to > from) - (to < from); }

}  // namespace

// Matters for a borrowed context, whose handle stays with its owner. After Close there is nothing
// left to restore.
CDC::~CDC() { RestoreObjects(); }

void CDC::Open(HDC dc) {
  handle_ = dc;
  Assert(dc != nullptr, kModule);
}

HDC CDC::Close() {
  RestoreObjects();
  return std::exchange(handle_, nullptr);
}

void CDC::Delete() {
  // After an earlier Close the handle is null, and nothing is deleted twice.
  if (HDC dc = Close()) Assert(DeleteDC(dc), kModule);
}

void CDC::Select(GdiKind kind, const CGdiObject* object) {
  Selection& current = selection(kind);
  if (!object) {
    if (Assert(current.object != nullptr, kModule, "No original GDI object")) Restore(kind);
    return;
  }
  if (object == current.object) return;

  HGDIOBJ previous = Exchange(handle_, kind, object->object_);
  // On failure the context still holds its old object, so the record stays as it is.
  if (!Assert(previous != nullptr, kModule, kRefusals[static_cast<int>(kind)])) return;
  if (current.object) {
    std::erase(current.object->contexts_, this);
  } else {
    // Kept at the first selection only. With pen A and then pen B selected, `previous` is A the
    // second time, but Restore must bring back the pen from before A.
    current.initial = previous;
  }
  current.object = object;
  object->contexts_.push_back(this);
}

void CDC::Restore(GdiKind kind) {
  // The record is cleared first, so a second call does nothing. Leaving the object's list is also
  // what lets the loop in CGdiObject::Release end.
  const Selection ended = std::exchange(selection(kind), {});
  if (!ended.object) return;
  std::erase(ended.object->contexts_, this);
  Assert(Exchange(handle_, kind, ended.initial) != nullptr, kModule);
}

void CDC::RestoreObjects() {
  for (int kind = 0; kind < std::ssize(selections_); ++kind) Restore(static_cast<GdiKind>(kind));
}

SIZE CDC::GetTextExtent(std::string_view text) const {
  SIZE size = {};
  GetTextExtentPoint32A(handle_, text.data(), Length(text), &size);
  return size;
}

std::vector<int> CDC::GetAdvances(std::string_view text) const {
  std::vector<int> widths(text.size());
  SIZE size = {};
  GetTextExtentExPointA(handle_, text.data(), Length(text), 0, nullptr, widths.data(), &size);
  // The system gives running totals: 7, 12, 20 become the single widths 7, 5, 8.
  std::adjacent_difference(widths.begin(), widths.end(), widths.begin());
  return widths;
}

TEXTMETRICA CDC::GetTextMetrics() const {
  TEXTMETRICA metrics = {};
  GetTextMetricsA(handle_, &metrics);
  return metrics;
}

void CDC::TextOut(int x, int y, std::string_view text) { TextOutA(handle_, x, y, text.data(), Length(text)); }

void CDC::ExtTextOut(int x, int y, std::string_view text, const RECT& clip, std::span<const int> advances) {
  ExtTextOutA(handle_, x, y, ETO_CLIPPED, &clip, text.data(), Length(text),
              advances.empty() ? nullptr : advances.data());
}

void CDC::TextOutInCells(const RECT& box, std::string_view text, int pitch) {
  const std::vector<int> advances(text.size(), pitch);
  ExtTextOutA(handle_, box.left, box.top, ETO_OPAQUE | ETO_CLIPPED, &box, text.data(), Length(text), advances.data());
}

int CDC::DrawText(std::string_view text, RECT& rect, UINT format) {
  return DrawTextA(handle_, text.data(), Length(text), &rect, format);
}

void CDC::DrawLines(COLORREF color, std::initializer_list<POINT> points) {
  const CPen pen(PS_SOLID, 1, color);
  // The pen's destructor takes it out of this context again, which brings back the initial pen and
  // not one that the caller had selected.
  SelectPen(&pen);
  Polyline(handle_, points.begin(), static_cast<int>(points.size()));
}

void CDC::DottedLineTo(int x, int y, COLORREF color) {
  POINT from = {};
  GetCurrentPositionEx(handle_, &from);
  // A slanting line draws nothing.
  if (from.x != x && from.y != y) return;
  const POINT direction = {Direction(from.x, x), Direction(from.y, y)};
  const int length = std::abs(x - from.x) + std::abs(y - from.y);
  // A line of odd length gets its last dot one pixel beyond its end.
  for (int distance = 2; distance <= length + 1; distance += 2) {
    // The starting pixel stays blank. From (10, 5) to (14, 5) the dots are at x = 12 and 14; to
    // (15, 5) they are at 12, 14 and 16.
    SetPixel(from.x + distance * direction.x, from.y + distance * direction.y, color);
  }
}

bool CDC::PatBlt(int x, int y, int width, int height, DWORD operation) {
  return ::PatBlt(handle_, x, y, width, height, operation);
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC& source, int source_x, int source_y, DWORD operation) {
  return ::BitBlt(handle_, x, y, width, height, source.handle_, source_x, source_y, operation);
}

bool CDC::BitBltFromOrigin(int x, int y, int width, int height, const CDC& source, DWORD operation) {
  return BitBlt(x, y, width, height, source, 0, 0, operation);
}

POINT CDC::GetViewportOrg() const {
  POINT origin = {};
  GetViewportOrgEx(handle_, &origin);
  return origin;
}

// 10 points at 96 pixels per inch are 960 / 72 = 13.3, so 13 pixels.
int CDC::PointsToPixels(int points) const { return MulDiv(points, GetDeviceCaps(LOGPIXELSY), kPointsPerInch); }

float CDC::ConvertUnitsX(int length, LengthUnit unit) const {
  return ConvertUnits(length, unit, GetDeviceCaps(LOGPIXELSX));
}

float CDC::ConvertUnitsY(int length, LengthUnit unit) const {
  return ConvertUnits(length, unit, GetDeviceCaps(LOGPIXELSY));
}

// A new memory context holds a monochrome bitmap of one pixel, so select a bitmap before drawing.
CMemoryDC::CMemoryDC(const CDC* compatible) { Open(CreateCompatibleDC(compatible ? compatible->handle() : nullptr)); }

CMemoryDC::~CMemoryDC() { Delete(); }

CWindowDC::CWindowDC(const CWindow* window, WindowArea area) : window_(HandleOf(window)) {
  // ReleaseDC ends both kinds, and needs the same window handle again; hence the member.
  Open(area == WindowArea::Client ? GetDC(window_) : GetWindowDC(window_));
}

CWindowDC::~CWindowDC() {
  // A window that has been destroyed meanwhile took its contexts with it.
  if (HDC dc = Close()) Assert(ReleaseDC(window_, dc) != 0 || (window_ && !IsWindow(window_)), kModule);
}

CPaintDC::CPaintDC(const CWindow& window) : window_(window.handle()) {
  // BeginPaint also marks the area as painted, without which WM_PAINT would keep coming. EndPaint
  // needs the same structure, so it is a member.
  Open(BeginPaint(window_, &paint_));
  set_paint_rect(paint_.rcPaint);
}

CPaintDC::~CPaintDC() {
  if (Close()) EndPaint(window_, &paint_);
}

void FlushDrawing() {
  GdiFlush();
  // Wine flushes only for a program that waits, be it for nothing and for no time.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0);
}
