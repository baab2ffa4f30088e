#include "krel/windows/system.h"

#include <malloc.h>

#include <cstdlib>
#include <unordered_map>

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "krel/windows/window.h"

namespace {

constexpr char kModule[] = "system";

struct State {
  Startup startup;
  std::unordered_map<HWND, CWindow*> objects;
  std::unordered_map<HWND, HACCEL> accelerators;
  bool exiting = false;
};

// The main window and the application are globals too, and use this from their constructors and destructors.
[[gnu::init_priority(101)]] State state;

}  // namespace

Startup& CSystem::startup() { return state.startup; }

void CSystem::AddWindow(HWND window, CWindow& object) {
  state.objects[window] = &object;
  object.handle_ = window;
}

void CSystem::RemoveWindow(HWND window) {
  const auto binding = state.objects.extract(window);
  if (!Assert(!binding.empty(), kModule, "Window not found")) return;
  binding.mapped()->handle_ = nullptr;
  RemoveAccelerators(window);
}

CWindow* CSystem::FindObject(HWND window) {
  const auto binding = state.objects.find(window);
  return binding == state.objects.end() ? nullptr : binding->second;
}

LRESULT CSystem::FinishWindow(CWindow& object, WPARAM wparam, LPARAM lparam) {
  HWND window = object.handle();
  const LRESULT result = object.OnMessage({window, WM_NCDESTROY, wparam, lparam});
  RemoveWindow(window);
  if (object.parent()) object.parent()->OnChildDestroyed(object);
  return result;
}

void CSystem::CheckNoWindowIsLeft() { Assert(state.objects.empty(), kModule, "Some windows are not destroyed"); }

bool CSystem::AddAccelerators(HWND window, HACCEL table) {
  if (std::ssize(state.accelerators) == kMaxAcceleratedWindows && !state.accelerators.contains(window)) return false;
  state.accelerators[window] = table;
  return true;
}

void CSystem::RemoveAccelerators(HWND window) { state.accelerators.erase(window); }

bool CSystem::TranslateAccelerators(MSG& message) {
  const auto entry = state.accelerators.find(message.hwnd);
  return entry != state.accelerators.end() && TranslateAcceleratorA(message.hwnd, entry->second, &message) != 0;
}

int CSystem::ReportAssertion(std::string_view module, int line, std::string_view circumstance) {
  if (state.exiting) return IDIGNORE;
  const int button = MessageBoxA(nullptr, AssertionReport{module, line, circumstance}.Text().c_str(),
                                 "Debugging version: Internal error", MB_ICONHAND | MB_ABORTRETRYIGNORE);
  if (button == IDABORT) Exit(1);
  return button;
}

void CSystem::AbandonWindows() {
  state.exiting = true;
  state.objects.clear();
}

void CSystem::Exit(int code) {
  AbandonWindows();
  // The destructors of a program that has gone wrong must not write its files.
  std::_Exit(code);
}

bool CSystem::CheckHeap(std::string_view module, std::source_location place) {
  const int result = _heapchk();
  return Assert(
      result == _HEAPOK || result == _HEAPEMPTY, module,
      result == _HEAPBADBEGIN ? "The heap has been damaged\n" : "The heap contains a bad node, or is damaged\n", place);
}

void CSystem::DebugPrintNumber(int x, int y, long number) { DebugPrintText(x, y, CString::Format("%-10li", number)); }

void CSystem::DebugPrintText(int x, int y, std::string_view text) { CWindowDC().TextOut(x, y, text); }

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const CWindowMessage record{window, message, wparam, lparam};
  if (message == WM_NCCREATE) {
    if (void* creator = record.record<CREATESTRUCTA>().lpCreateParams) {
      CSystem::AddWindow(window, *static_cast<CWindow*>(creator));
    }
  }
  CWindow* object = CSystem::FindObject(window);
  if (!object) return DefWindowProcA(window, message, wparam, lparam);
  return message == WM_NCDESTROY ? CSystem::FinishWindow(*object, wparam, lparam) : object->Dispatch(record);
}
