/*
 * Drives the editor with keys, clicks, drags and menu choices drawn from one seeded generator. A
 * step first looks at what is on the screen: an open menu or a moving frame goes first, then a
 * dialog, then a main window that has lost the foreground, and only after these a weighted action
 * in the text or the tree. The actions share a few helpers that write to a bounded diary before
 * they act, so the last entry names what was under way when a run fails. Looking for a dialog also
 * checks the editor for faults. Draws must keep their number and order, or a seed gives another
 * run.
 */
#include "tests/e2e/random_user.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr size_t kDiaryLength = 60;
// Larger than the client areas met here, so that PointIn is bounded by the window alone.
constexpr SIZE kAnywhere = {10000, 10000};

// Also the titles of pages and macros. Without a backslash or a colon, no title names a file in another folder.
constexpr const char* kWords[] = {"a",     "b c",   " ",     "7",     "int ", "/*",     "*/",  "\"",    "\n", "\t",
                                  "Inner", "Twice", "$Date", "Other", "n.c",  "//{{{ ", "}}}", "a.cpp", "(",  "one\n"};
// The random documents bind the first three of these to pages; d.txt starts out bound to none.
constexpr const char* kTextFiles[] = {"a.cpp", "b.cpp", "c.txt", "d.txt"};

// A modifier of 0 stands for the key alone.
struct Key {
  int modifier;
  int key;
};
// OneOf gives each entry the same chance, so a repeated entry is a likelier one: Down stands twice
// among 13 and comes up in 2 of 13 draws.
constexpr Key kMotionKeys[] = {{0, VK_UP},
                               {0, VK_DOWN},
                               {0, VK_DOWN},
                               {0, VK_LEFT},
                               {0, VK_RIGHT},
                               {0, VK_HOME},
                               {0, VK_END},
                               {0, VK_NEXT},
                               {VK_CONTROL, VK_LEFT},
                               {VK_CONTROL, VK_RIGHT},
                               {VK_CONTROL, VK_HOME},
                               {0, VK_PRIOR},
                               {VK_CONTROL, VK_END}};
// Repeats are weights here too: Ctrl+V has 3 of the 30 entries. The three forms of F5 at the end
// run the methods that the script test binds to them.
constexpr Key kKeys[] = {
    {0, VK_RETURN},     {0, VK_RETURN},    {0, VK_BACK},      {0, VK_BACK},        {0, VK_DELETE},
    {0, VK_DELETE},     {0, VK_ESCAPE},    {0, VK_INSERT},    {0, VK_F3},          {0, VK_F4},
    {VK_SHIFT, VK_F4},  {0, VK_F6},        {0, VK_F7},        {0, VK_F8},          {0, VK_F9},
    {VK_SHIFT, VK_TAB}, {VK_CONTROL, 'I'}, {VK_CONTROL, 'L'}, {VK_CONTROL, VK_UP}, {VK_CONTROL, VK_UP},
    {VK_CONTROL, 'X'},  {VK_CONTROL, 'C'}, {VK_CONTROL, 'C'}, {VK_CONTROL, 'V'},   {VK_CONTROL, 'V'},
    {VK_CONTROL, 'V'},  {VK_CONTROL, 'S'}, {0, VK_F5},        {VK_SHIFT, VK_F5},   {VK_CONTROL, VK_F5}};
// Return is absent because UseDialog gives it a weight of its own through Accept.
constexpr int kDialogKeys[] = {VK_TAB, VK_TAB, VK_DOWN, VK_UP, VK_SPACE, VK_BACK, VK_ESCAPE};

// What changes the outline and its windows deserves more than its share of the whole menu.
constexpr const char* kCommonMenuPaths[] = {"&Page:&New",
                                            "&Page:&New",
                                            "&Page:&Macro",
                                            "&Page:&Call",
                                            "&Page:Di&ssolve",
                                            "&Page:P&roperties",
                                            "&Window:&New",
                                            "&Window:&New",
                                            "&Window:Tile &vertically",
                                            "&Search:&Find",
                                            "&Search:&Replace",
                                            "&File:&Document:&New",
                                            "&File:&Document:&Roots"};

// Ordinary dialogs have the same window class, so a file dialog is known by the shell's list of
// files inside it.
bool IsFileDialog(HWND dialog) {
  return std::ranges::any_of(WindowsBelow(dialog), [](HWND child) { return ClassOf(child) == "SHELLDLL_DefView"; });
}

// While a button of a caption is held, nothing is painted and the editor would seem to hang.
bool CanHoldAt(POINT point) {
  // The hit test takes screen coordinates, and the window under the point answers for its own
  // parts.
  const LRESULT part = SendMessageA(WindowFromPoint(point), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  return part != HTMINBUTTON && part != HTMAXBUTTON && part != HTCLOSE;
}

}  // namespace

// The standard fixes the sequence of this generator, and Below takes a plain remainder of it, so a
// seed gives the same draws with another standard library.
CRandomUser::CRandomUser(CEditor& editor, unsigned seed) : editor_(editor), random_(seed) {}

void CRandomUser::Step() {
  // The weights add up to 100, so each can be read as a percentage of the steps that get this far.
  static constexpr Action kActions[] = {{&CRandomUser::TypeWord, 12},        {&CRandomUser::PressKey, 20},
                                        {&CRandomUser::MoveCaret, 8},        {&CRandomUser::Select, 8},
                                        {&CRandomUser::ChooseMenuItem, 6},   {&CRandomUser::ChooseCommonMenuItem, 10},
                                        {&CRandomUser::ClickSomewhere, 22},  {&CRandomUser::DoubleClickSomewhere, 2},
                                        {&CRandomUser::DragInText, 3},       {&CRandomUser::DragFromTree, 5},
                                        {&CRandomUser::DragFrame, 1},        {&CRandomUser::PressKeyWhileSelecting, 2},
                                        {&CRandomUser::ChangeFileOutside, 1}};
  // A menu or a moving frame has the keyboard in a loop of its own, so it is dealt with before any
  // dialog is looked for.
  if (IsInLoop()) return UseMenu();
  HWND dialog = OpenDialog();
  // A modal dialog disables the main window and must be answered now. A modeless one, such as
  // Find, gets a third of the steps, and the others go on in the main window while it stays open.
  const bool is_modal = !IsWindowEnabled(editor_.MainWindow());
  if (dialog && (is_modal || OneIn(3))) return UseDialog(dialog);
  // Keys that are meant for the text are not to run down the buttons of a dialog.
  if (GetForegroundWindow() != editor_.MainWindow()) return Click(PointInText());
  RunOneOf(kActions);
}

void CRandomUser::Dismiss() {
  // A script may open a new dialog whenever one closes, so the rounds are limited.
  constexpr int kMostDialogs = 100;
  for (int left = kMostDialogs; left > 0 && !testing::Test::HasFailure(); --left) {
    HWND dialog = OpenDialog();
    if (IsInLoop()) {
      Press(0, VK_ESCAPE);
    } else if (!dialog) {
      return;
    } else {
      Note("dismiss " + TextOf(dialog));
      // Cancel is preferred, then No, so that a question is declined where it allows that. OK is
      // left for a box that only informs.
      const int button = GetDlgItem(dialog, IDCANCEL) ? IDCANCEL : GetDlgItem(dialog, IDNO) ? IDNO : IDOK;
      // Posted rather than sent: a command that opens another dialog would not return, and the
      // next round has to find that dialog.
      PostMessageA(dialog, WM_COMMAND, button, 0);
      editor_.Settle();
    }
  }
  ADD_FAILURE() << "A menu or a dialog does not go away.";
}

CString CRandomUser::Diary() const {
  CString text;
  for (const CString& entry : diary_) text += entry + '\n';
  return text;
}

// Draws a lot below the sum of the weights and subtracts weights until it turns negative. With the
// dialog weights 5, 3, 2 and 3 the sum is 13; a lot of 6 becomes 1, then -2, and the second action
// runs. The lot is less than the sum, so some action is reached. The weights must not add up to
// zero, as Below divides by its limit.
void CRandomUser::RunOneOf(std::span<const Action> actions) {
  int lot = Below(std::transform_reduce(actions.begin(), actions.end(), 0, std::plus(), std::mem_fn(&Action::weight)));
  for (const auto& [run, weight] : actions) {
    if ((lot -= weight) < 0) return (this->*run)();
  }
}

// Drops the oldest entry once the diary is full, so a long run keeps its last 60.
void CRandomUser::Note(const CString& what) {
  if (diary_.size() == kDiaryLength) diary_.pop_front();
  diary_.push_back(what);
}

void CRandomUser::Press(int modifier, int key) {
  // Virtual key codes in hexadecimal: Ctrl+V is noted as "key 11 56", and a lone key has 00 in
  // front.
  Note(CString::Format("key %02X %02X", modifier, key));
  if (modifier == 0) return editor_.Press(key);
  editor_.Press({modifier, key});
}

void CRandomUser::Click(POINT point, MouseButton button) {
  // The class is read before the click, which may close the window under the point.
  Note(CString::Format("button %d at %ld,%ld in ", static_cast<int>(button), point.x, point.y) +
       ClassOf(WindowFromPoint(point)));
  editor_.Click(point, button);
}

void CRandomUser::Drag(POINT from, POINT to, int key) {
  // Written even if the drag is then left out because the button cannot be held at its start.
  Note(CString::Format("drag from %ld,%ld to %ld,%ld with key %02X", from.x, from.y, to.x, to.y, key));
  if (CanHoldAt(from)) editor_.Drag(from, to, key);
}

void CRandomUser::TypeWord() {
  const CString word = OneOf(kWords);
  // Printed as a quoted literal, so a word with a line end still takes one line of the diary.
  Note("type " + testing::PrintToString(word.str()));
  editor_.Type(word);
}

void CRandomUser::PressKey() {
  const auto [modifier, key] = OneOf(kKeys);
  Press(modifier, key);
}

void CRandomUser::MoveCaret() {
  const auto [modifier, key] = OneOf(kMotionKeys);
  Press(modifier, key);
}

void CRandomUser::Select() {
  Note("with Shift:");
  // Shift stays down over one to three motions and must come up again before the step ends, or it
  // would alter the keys of later steps.
  KeyDown(VK_SHIFT);
  for (int moves = 1 + Below(3); moves > 0; --moves) MoveCaret();
  KeyUp(VK_SHIFT);
  editor_.Settle();
}

// The owner has to fill menu_paths first, since a draw from an empty list would divide by zero.
void CRandomUser::ChooseMenuItem() { OpenMenuPath(OneOf(menu_paths)); }

void CRandomUser::ChooseCommonMenuItem() { OpenMenuPath(OneOf(kCommonMenuPaths)); }

// Uses nothing of the path but the letters after its ampersands: "&Window:Tile &vertically"
// becomes Alt+W, then V.
void CRandomUser::OpenMenuPath(std::string_view path) {
  Note(CString("menu ") + path);
  const size_t first = path.find('&');
  editor_.Press({VK_MENU, ToUpper(path[first + 1])});
  // Once the menu has closed, the remaining letters would land in the text, so the loop checks
  // before each one.
  for (size_t mark = path.find('&', first + 1); mark != path.npos && IsInLoop(); mark = path.find('&', mark + 1)) {
    editor_.Press(ToUpper(path[mark + 1]));
  }
  // The menu is still open when the last item could not be chosen; Alt closes it.
  if (IsInLoop()) editor_.Press(VK_MENU);
}

void CRandomUser::ClickSomewhere() {
  using enum MouseButton;
  constexpr MouseButton kButtons[] = {Left, Left, Left, Left, Left, Right, Right, Middle};
  // Drawn in a statement of its own. As two arguments of one call, the point and the button could
  // be drawn in either order, and a seed would depend on the compiler. The drags below take their
  // points one by one for the same reason.
  const POINT point = AnyPoint();
  Click(point, OneOf(kButtons));
}

void CRandomUser::DoubleClickSomewhere() {
  const POINT point = AnyPoint();
  Note(CString::Format("double click at %ld,%ld", point.x, point.y));
  editor_.DoubleClick(point);
}

void CRandomUser::DragInText() {
  const POINT from = PointInText();
  Drag(from, AnyPoint());
}

void CRandomUser::DragFromTree() {
  const POINT from = PointInTree();
  const POINT to = OneIn(4) ? PointInText() : PointInTree();
  Drag(from, to, OneIn(2) ? VK_CONTROL : 0);
}

// By its caption, which lies just above its text.
void CRandomUser::DragFrame() {
  // Without a text window, the point of the main window would be no caption to drag, so the step
  // does nothing.
  if (HWND text = editor_.TextWindow()) Drag(ScreenPoint(text, 40, -8), PointInText());
}

// The editor is in a message loop of its own while the button is down.
void CRandomUser::PressKeyWhileSelecting() {
  const POINT from = PointInText();
  const POINT to = PointInText();
  if (!CanHoldAt(from)) return;
  Note(CString::Format("with the button held from %ld,%ld to %ld,%ld:", from.x, from.y, to.x, to.y));
  editor_.MoveMouse(from);
  ButtonDown();
  editor_.Settle();
  editor_.MoveMouse(to);
  // One time in eight the key is Ctrl+W, which asks to close the very window whose text is being
  // selected.
  OneIn(8) ? Press(VK_CONTROL, 'W') : PressKey();
  // Released whatever the key has done, or later steps would run with the button held.
  ButtonUp();
  editor_.Settle();
}

void CRandomUser::ChangeFileOutside() {
  const char* name = OneOf(kTextFiles);
  Note(CString("change ") + name);
  CString text = editor_.folder_.Read(name);
  const int offset = Below(text.GetLength() + 1);
  // Takes out up to three bytes but none beyond the end. At an offset equal to the length nothing
  // is deleted, and the word is appended.
  text.Delete(offset, std::min(Below(4), text.GetLength() - offset));
  text.Insert(offset, OneOf(kWords));
  editor_.folder_.Write(name, text);
  // Moves the file time on, so that the change shows even when the file was written a moment ago.
  editor_.folder_.ShiftTime(name, 4);
  // Posted, so that the test does not wait on whatever the editor opens in answer.
  PostMessageA(editor_.MainWindow(), WM_ACTIVATEAPP, TRUE, 0);
  editor_.Settle();
}

void CRandomUser::UseMenu() {
  // The free function, which leaves no entry in the diary. While a frame is being moved, the same
  // keys shift it, and Return or Escape ends the move.
  for (int moves = 1 + Below(9); moves > 0; --moves) ::Press(VK_DOWN);
  Note("down a menu");
  Press(0, OneIn(5) ? VK_ESCAPE : VK_RETURN);
}

void CRandomUser::UseDialog(HWND dialog) {
  static constexpr Action kActions[] = {{&CRandomUser::ClickControl, 5},
                                        {&CRandomUser::TypeWord, 3},
                                        {&CRandomUser::PressDialogKey, 2},
                                        {&CRandomUser::Accept, 3}};
  Note("in " + TextOf(dialog) + ':');
  // Comes before any random typing or clicking, which could pick files outside the scratch folder.
  if (IsFileDialog(dialog)) return AnswerFileDialog();
  // Keys would go to another window until the dialog is in front, and a click brings it there.
  if (GetForegroundWindow() != dialog) return ClickControl();
  RunOneOf(kActions);
}

void CRandomUser::AnswerFileDialog() {
  // The path is typed, so the focus must be in the name field; otherwise the dialog is cancelled.
  if (OneIn(4) || !ClassOf(editor_.Focus()).EqualsNoCase("Edit")) {
    PostMessageA(OpenDialog(), WM_COMMAND, IDCANCEL, 0);
    return editor_.Settle();
  }
  // A dialog's own file dialog may bind a page, which would then replace a container, as the user has asked.
  const bool takes_documents = GetWindow(OpenDialog(), GW_OWNER) == editor_.MainWindow() && OneIn(2);
  const CString name = takes_documents ? OneOf(document_names) : OneOf(kTextFiles);
  Note("choose " + name);
  editor_.ChooseFile(editor_.folder_.Path(name));
}

void CRandomUser::ClickControl() {
  HWND dialog = OpenDialog();
  // Without a window manager, a modeless one goes behind the main window when that is clicked.
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  std::vector<HWND> controls = WindowsBelow(dialog);
  // Only controls that can react to a click are kept. A dialog with none of them gets Escape.
  std::erase_if(controls, [](HWND control) {
    return !IsWindowVisible(control) || !IsWindowEnabled(control) || ClassOf(control).EqualsNoCase("Static");
  });
  if (controls.empty()) return Press(0, VK_ESCAPE);
  HWND control = OneOf(controls);
  Note("control " + TextOf(control));
  Click(PointIn(control, {60, 60}));
}

void CRandomUser::PressDialogKey() { Press(0, OneOf(kDialogKeys)); }

HWND CRandomUser::OpenDialog() {
  editor_.ExpectNoFault();
  HWND modeless = nullptr;
  for (HWND window : editor_.Windows()) {
    // A disabled dialog waits beneath one of its own and cannot be answered yet.
    if (ClassOf(window) != "#32770" || !IsWindowEnabled(window)) continue;
    // Kept as a set, so a dialog that is looked at many times counts once in the sum that the
    // handle check subtracts.
    if (IsFileDialog(window)) file_dialogs_.insert(window);
    const CString title = TextOf(window);
    // Find and Replace are modeless and may lie open beneath another dialog, so they are returned
    // only if no other is found.
    if (title != "Find" && title != "Replace") return window;
    if (!modeless) modeless = window;
  }
  return modeless;
}

bool CRandomUser::IsInLoop() const { return (editor_.ThreadState().flags & (GUI_INMENUMODE | GUI_INMOVESIZE)) != 0; }

HWND CRandomUser::AnyWindow(std::string_view class_name) {
  std::vector<HWND> windows = WindowsBelow(editor_.MainWindow());
  std::erase_if(windows, [&](HWND window) { return !IsWindowVisible(window) || ClassOf(window) != class_name; });
  if (windows.empty()) return editor_.MainWindow();
  // Favours the first in the list: of two windows it is chosen three times in four.
  return OneIn(2) ? windows.front() : OneOf(windows);
}

POINT CRandomUser::PointIn(HWND window, SIZE reach) {
  RECT client{};
  GetClientRect(window, &client);
  // With a reach of 160 by 130, a client area of 100 by 400 gives x from 0 to 99 and y from 0 to
  // 129. The lower bound of 1 keeps Below from dividing by zero when the area is empty.
  const int x = Below(std::clamp(client.right, 1L, reach.cx));
  const int y = Below(std::clamp(client.bottom, 1L, reach.cy));
  POINT point = ScreenPoint(window, x, y);
  HWND top = GetAncestor(window, GA_ROOT);
  GetClientRect(top, &client);
  ScreenToClient(top, &point);
  // A window may extend beyond its top-level window; a point out there is replaced by the centre
  // of that window.
  return PtInRect(&client, point) ? ScreenPoint(top, point.x, point.y) : CenterOf(top);
}

POINT CRandomUser::PointInText() { return PointIn(AnyWindow("TextWindowsClass"), {160, 130}); }

POINT CRandomUser::PointInTree() { return PointIn(AnyWindow("TreeWinClass"), {80, 150}); }

POINT CRandomUser::AnyPoint() {
  // Seven draws in ten go to the text or the tree, half to each.
  switch (Below(10)) {
    case 0:
      return PointIn(editor_.MainWindow(), kAnywhere);
    case 1:
      return PointIn(editor_.MainWindow(), {600, 60});  // the tool bar and the tabs
    case 2: {
      // The buttons at the end of a frame's caption.
      RECT frame{};
      // Without a text window, AnyWindow gives the main window, which has no parent. The rectangle
      // then stays zero, the point lies left of the screen origin, and the check below falls back
      // to PointInText.
      GetWindowRect(GetParent(AnyWindow("TextWindowsClass")), &frame);
      const POINT point = {frame.right - 8 - Below(50), frame.top + 12};
      // Another window may cover the caption, or the frame may reach out of view, so only a point
      // that hits a child of the main window counts.
      return IsChild(editor_.MainWindow(), WindowFromPoint(point)) ? point : PointInText();
    }
    default:
      return OneIn(2) ? PointInText() : PointInTree();
  }
}
