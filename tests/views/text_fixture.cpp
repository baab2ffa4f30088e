/*
 * Drives real text windows with real input and plays the editor around them. Keys turns a string
 * into key presses; those that reach CTextHost as WM_KEYDOWN are looked up in one table and run on
 * the active text window. Windows call back through CallScript, which records the call and runs a
 * command in place of a script. Input is handled later than it is sent, so AwaitInput has to
 * follow it before a test looks at the result. The host must be registered before a window opens
 * and stay so until the windows are gone.
 */
#include "tests/views/text_fixture.h"

#include "tools/make_document/document_source.h"
#include "views/text/document_windows.h"

namespace {

// Must stay out of kKeyBindings, as pressing it may not change anything.
constexpr int kEndOfInputKey = VK_F12;

// Shift is no part of a binding: "[+Right]" runs the same motion as "[Right]", and the window
// itself has to notice the held key.
struct KeyBinding {
  int key;
  bool with_control;
  void (*run)(CTextWindow& window);
};

// The member function is a template argument, so each instance is a plain function that fits
// KeyBinding::run.
template <auto kMove>
void Move(CTextWindow& window) {
  (window.motion().*kMove)();
}

template <auto kEdit>
void Edit(CTextWindow& window) {
  (window.editor().*kEdit)();
}

template <int kCommand>
void Send(CTextWindow& window) {
  window.SendMessage(WM_COMMAND, kCommand);
}

// Letters are given as capitals because these equal their virtual key codes. Each pair of key and
// Ctrl may stand here once, since RunKey stops at the first match.
constexpr KeyBinding kKeyBindings[] = {
    {VK_LEFT, false, Move<&CCaretMotion::Left>},
    {VK_RIGHT, false, Move<&CCaretMotion::Right>},
    {VK_UP, false, Move<&CCaretMotion::Up>},
    {VK_DOWN, false, Move<&CCaretMotion::Down>},
    {VK_HOME, false, Move<&CCaretMotion::LineHome>},
    {VK_END, false, Move<&CCaretMotion::LineEnd>},
    {VK_PRIOR, false, Move<&CCaretMotion::PageUp>},
    {VK_NEXT, false, Move<&CCaretMotion::PageDown>},
    {VK_LEFT, true, Move<&CCaretMotion::PreviousWord>},
    {VK_RIGHT, true, Move<&CCaretMotion::NextWord>},
    {VK_HOME, true, Move<&CCaretMotion::TextHome>},
    {VK_END, true, Move<&CCaretMotion::TextEnd>},
    {VK_RETURN, false, Edit<&CTextEditor::Enter>},
    {VK_TAB, false, Edit<&CTextEditor::Tab>},
    {VK_BACK, false, Edit<&CTextEditor::Backspace>},
    {VK_DELETE, false, Edit<&CTextEditor::Delete>},
    {'Y', true, Edit<&CTextEditor::DeleteLine>},
    {'I', true, Edit<&CTextEditor::ShiftRight>},
    {'U', true, Edit<&CTextEditor::ShiftLeft>},
    {'C', true, Send<kTextCommandCopy>},
    {'X', true, Send<kTextCommandCut>},
    {'V', true, Send<kTextCommandPaste>},
    {'N', true, Send<kTextCommandCreatePage>},
    {'P', true, Send<kTextCommandParentPage>},
    {'W', true, Send<kTextCommandNewView>},
    {'F', true, Send<kTextCommandFindNext>},
    {'A', true, [](CTextWindow& window) { window.selection().SelectAll(); }},
    {'D', true, [](CTextWindow& window) { window.page_ops().DissolvePage(); }},
    {VK_INSERT, false, [](CTextWindow&) { CTextEditor::set_insert_mode(!CTextEditor::insert_mode()); }},
};

// Takes one modifier off the front and calls itself for the rest. "^+End" thus presses Ctrl, Shift
// and End, then releases Shift before Ctrl.
void PressNamedKey(std::string_view name) {
  static const std::map<std::string_view, int> kKeys = {{"Left", VK_LEFT},  {"Right", VK_RIGHT}, {"Up", VK_UP},
                                                        {"Down", VK_DOWN},  {"Home", VK_HOME},   {"End", VK_END},
                                                        {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},   {"Back", VK_BACK},
                                                        {"Del", VK_DELETE}, {"Ins", VK_INSERT},  {"Tab", VK_TAB}};
  if (name.starts_with('^') || name.starts_with('+')) {
    const int modifier = name.front() == '^' ? VK_CONTROL : VK_SHIFT;
    KeyDown(modifier);
    PressNamedKey(name.substr(1));
    KeyUp(modifier);
  } else {
    // A single character is its own key code, so letters have to be capitals. A longer name that
    // is not in the map throws.
    Press(name.size() == 1 ? name.front() : kKeys.at(name));
  }
}

}  // namespace

bool RunKey(CTextWindow& window, int key, bool with_control) {
  for (const KeyBinding& binding : kKeyBindings) {
    // Ctrl must match both ways: Ctrl+Tab does not run Tab.
    if (binding.key != key || binding.with_control != with_control) continue;
    binding.run(window);
    return true;
  }
  return false;
}

CTextHost::CTextHost() : CWtxFrame("Test") {
  // NumberSetting throws for a name that is not in this map, so a setting that the windows newly
  // ask for needs an entry here.
  numbers = {{"ColorSet", 0},     {"TabSize", 8},      {"BkColor", kViewColors.background},
             {"AutoIndent", 1},   {"RealTab", 0},      {"TextColor", kViewColors.text},
             {"XScrollBar", 1},   {"YScrollBar", 1},   {"UseVideoCard", 1},
             {"XScrollCount", 8}, {"YScrollCount", 1}, {"NewPageLeftAlign", 1}};
  page_colors_.page.background = page_colors_.macro.background = kTagBackground;
  // Colours are written as plain COLORREF numbers with red in the lowest byte: 128 is RGB(128, 0,
  // 0), which is kCommentBackground. The numbers must agree with the constants in the header.
  DefineLanguage(".c", R"(Option = "cq"
  Symbol1 = " ;"
  Block1 = "/* */"
  BlockBkColor1 = 128
  Block2 = "\" \""
  BlockBkColor2 = 129
  Word1 = "int"
  WordBkColor1 = 130)");
  SetViewsHost(this);

  // Outside the window, which starts at 50, 50, so that the pointer does not rest on it.
  MoveMouse({10, 10});
  creation().Place(CBounds::At(50, 50, 640, 400));
  creation().style |= WS_CLIPCHILDREN;
  EXPECT_TRUE(Create());
  client()->SetBounds(CBounds::Of(GetClientRect()));
  // Real key presses go to the foreground window; without this they would end up in another
  // program.
  EXPECT_TRUE(BringToFront(handle()));
}

CTextHost::~CTextHost() {
  // The windows go first, while there is still a host for them to call.
  Destroy();
  SetViewsHost(nullptr);
  // The mode is static and would otherwise pass from a test that left it switched off to the next
  // one.
  CTextEditor::set_insert_mode(true);
}

// Writes a small source, makes a module of it and loads that. ".htm" gives the file "type.htm" and
// an object named "htm", so the extension must begin with its dot.
const CSyntax* CTextHost::DefineLanguage(std::string_view extension, std::string_view lines) {
  const CString path = language_folder_.Path(CString("type") + extension);
  const CString name = extension.substr(1);
  EXPECT_FALSE(
      MakeDocument("@object Type " + name + "\n@constructor\n  Extention1 = \"." + name + "\"\n  " + lines, path));
  EXPECT_TRUE(language_.LoadModule(path));
  return SyntaxForExtension(extension);
}

// Input is handled in the order in which it was sent, so once the release of this last key
// arrives, what came before it is done. The flag is cleared before the press, or an earlier wait
// would end this one at once.
void CTextHost::AwaitInput() {
  input_done_ = false;
  Press(kEndOfInputKey);
  EXPECT_TRUE(WaitUntil([this] { return input_done_; }));
}

LRESULT CTextHost::OnMessage(const CWindowMessage& message) {
  if (message.message == WM_KEYUP && message.wparam == kEndOfInputKey) input_done_ = true;
  if (message.message != WM_KEYDOWN) return CWtxFrame::OnMessage(message);
  // The result tells the sender whether the key was bound. Without an active window it is 0.
  return ActiveTextWindow() &&
         RunKey(*ActiveTextWindow(), static_cast<int>(message.wparam), GetKeyState(VK_CONTROL) < 0);
}

// The arguments are part of last_script, so the comparisons below match calls without arguments.
void CTextHost::CallScript(std::string_view object, std::string_view method, std::initializer_list<int> arguments) {
  last_script = CString(object) + '.' + method;
  for (const int argument : arguments) last_script += CString::Format(" %d", argument);
  // Returns at once, because the function may have closed the active window.
  if (on_script) return on_script();
  if (last_script == "Block.Delete") Send<kTextCommandDelete>(*ActiveTextWindow());
  if (last_script == "Text.EvLeftButtonClick") ActiveTextWindow()->ClickAt();
  if (last_script == "Text.EvLeftButtonDoubleClick") ActiveTextWindow()->selection().SelectWord();
}

// Looked up anew on each call: the document's current root, then the current view of that root. A
// reference from an earlier call can therefore belong to a window that is no longer active.
CTextWindow* CTextHost::ActiveTextWindow() {
  if (!active_document_) return nullptr;
  const CRoot& root = active_document_->root(active_document_->header().current_root);
  return root.view(root.current_view).text_window();
}

bool CTextHost::RunNewPageDialog(CTextWindow& window, int page, TextRange range, std::string_view name) {
  if (!window.page_ops().CreatePage(page, range, name.empty() ? "N" : name)) return false;
  // Cancelling makes the page first and then takes it back, so the text has to survive both steps.
  if (cancels_new_pages) window.page_ops().DeleteLastCreatedPage();
  return !cancels_new_pages;
}

const CSyntax* CTextHost::SyntaxForExtension(std::string_view extension) {
  return language_.syntaxes().FindSyntax(extension, SyntaxKey::Extension);
}

void CTextHost::CloseDocument(CDocument& document) {
  // Forgotten before its windows go, so that a call made while they close finds no active window.
  if (active_document_ == &document) active_document_ = nullptr;
  DiscardWindows(document);
  closed = true;
}

void CTextHost::PageRenamed(CPage& page) { NotifyPageRenamed(page); }

void CTextHost::PageReloaded(CPage& page) { NotifyPageReloaded(page); }

// Runs before editor_ and the base class are destroyed, so the windows close while both still
// exist.
CTextFixture::~CTextFixture() { editor_.CloseDocument(*document_); }

CTextWindow& CTextFixture::Open(std::string_view outline, TextCell caret) {
  CRoot& root = AddRoot(outline);
  // Set before the window opens, as the extension decides on the language.
  root.page(0).linked_file = "root.c";
  CTextWindow& window = CTextFrame::Open(root.view(0))->text_window();
  window.frame().Activate(true);
  // The caret is placed directly, not by keys, which lets a case start behind the end of a line.
  window.MoveCaretToCell(caret);
  window.ScrollToCaret();
  window.Update();
  return window;
}

// Each turn types what stands before a "[", presses the named key and cuts both off: "ab[Left]c"
// types "ab", presses Left and types "c". A "[" always starts a name and needs its "]", so it
// cannot be typed itself.
void CTextFixture::Keys(std::string_view keys) {
  for (size_t open; (open = keys.find('[')) != std::string_view::npos;) {
    const size_t close = keys.find(']', open);
    ::Type(keys.substr(0, open));
    PressNamedKey(keys.substr(open + 1, close - open - 1));
    keys.remove_prefix(close + 1);
  }
  ::Type(keys);
  editor_.AwaitInput();
}

// The middle of a cell, counted from the top of the window and not of the text. With cells of 8 by
// 16, row 1 and column 2 give 20, 24 before the change to screen coordinates.
POINT CTextFixture::PointOf(int row, int column) {
  const SIZE cell = Window().cell_size();
  return Window().ClientToScreen({column * cell.cx + cell.cx / 2, row * cell.cy + cell.cy / 2});
}

void CTextFixture::ClickOn(int row, int column, MouseButton button) {
  Click(PointOf(row, column), button);
  editor_.AwaitInput();
}

std::string CTextFixture::RowColors(int row, int columns) {
  static const std::map<COLORREF, char> kLetters = {{kViewColors.background, '.'}, {kViewColors.text, '#'},
                                                    {kTagBackground, 't'},         {kCommentBackground, 'c'},
                                                    {kStringBackground, 's'},      {kWordBackground, 'w'}};
  const Picture picture = Screen(Window());
  const SIZE cell = Window().cell_size();
  std::string letters;
  for (int column = 0; column < columns; ++column) {
    // The upper left pixel stands for the cell, since a character seldom reaches it. A colour that
    // is not in the map shows as "?".
    const auto letter = kLetters.find(picture.At(column * cell.cx, row * cell.cy));
    letters += letter == kLetters.end() ? '?' : letter->second;
  }
  return letters;
}

// The caret blinks and would make two pictures of the same text differ. Windows counts the calls
// of HideCaret, so each needs its ShowCaret.
Picture CTextFixture::Screen(CTextWindow& window) {
  PumpMessages();
  HideCaret(window.handle());
  PumpMessages();  // drawing reaches the screen when the program is idle
  const Picture picture = Photograph(window.handle());
  ShowCaret(window.handle());
  return picture;
}

std::string NumberedLines(int count) {
  std::string text;
  for (int line = 0; line < count; ++line) text += std::to_string(line) + "\r\n";
  return text;
}
