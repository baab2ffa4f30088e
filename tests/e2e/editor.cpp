/*
 * Runs the real editor for the tests: it prepares the registry and files, starts the program,
 * works its menus and dialogs by keys and messages, and reads back what was stored. Object files
 * and settings go into the registry before Start, because the editor is a separate process that
 * picks them up from there. Results come from the registry, the clipboard or files in folder_, so
 * a test has to save before it reads a document. The object file count is shared by the
 * constructor, AddObjectFile and AddScript, and gives both registry entries and script files their
 * numbers.
 */
#include "tests/e2e/editor.h"

#include <colordlg.h>

#include "krel/core/file_system.h"
#include "krel/system/registry.h"
#include "shell/intro_window.h"
#include "tools/make_document/document_source.h"
#include "views/fonts.h"

namespace {

constexpr char kEditorKey[] = "Software\\Varnhol\\Quillvane";

CString KeyPath(std::string_view below) { return CString(kEditorKey) + '\\' + below; }

CString OptionsPath(std::string_view object) { return KeyPath("Configuration\\Options\\") + object; }

void SetValue(std::string_view path, std::string_view name, std::string_view value) {
  EXPECT_TRUE(SetRegistryString(CreateRegistryKey(RegistryRoot::CurrentUser, path), name, value)) << path;
}

// An empty result means success. A faulty source fails the test with its line and message, but the
// caller goes on.
void Make(std::string_view source, const CString& path) {
  if (const auto error = MakeDocument(source, path)) ADD_FAILURE() << "line " << error->line << ": " << error->message;
}

}  // namespace

CEditor::CEditor() {
  app_.CopyFilesOf(BUILD_DIR "/app");
  // Removes what an earlier test left. The key belongs to the user and not to the copy in app_, so
  // tests running side by side under one user would disturb each other.
  DeleteRegistryTree(RegistryRoot::CurrentUser, kEditorKey);
  SetValue(KeyPath("Informations"), "User", "Tester");
  // Keeps the Welcome dialog away, which would otherwise wait for an answer at the first start.
  SetValue(KeyPath("Configuration\\Options"), "NoWelcome", "1");
  for (const char* name : {"base.qvo", "std.qvo", "net.qvo"}) AddObjectFile(name);
}

void CEditor::AddObjectFile(std::string_view name) {
  // The value names count from 1, so the three standard files are 1 to 3 and the first one a test
  // adds is 4.
  SetValue(KeyPath("Configuration\\Objects"), std::to_string(++object_file_count_), app_.Path(name));
}

void CEditor::AddScript(std::string_view source) {
  // Takes the count before AddObjectFile raises it: the first script of a test is script3.qvo,
  // registered as number 4.
  const CString name = CString::Format("script%d.qvo", object_file_count_);
  Make(source, app_.Path(name));
  AddObjectFile(name);
}

void CEditor::SetSetting(std::string_view object, std::string_view member, std::string_view value) {
  // The editor writes its defaults only into a key that it makes itself.
  if (!OpenRegistryKey(RegistryRoot::CurrentUser, OptionsPath(object)).is_open()) {
    // This is a whole run of the editor, so no other may be up. Once the key exists, further calls
    // for the same object skip it.
    Start();
    Quit();
  }
  SetValue(OptionsPath(object), member, value);
}

// A missing key or value reads as "", the same as an empty one.
CString CEditor::Setting(std::string_view object, std::string_view member) const {
  return QueryRegistryString(OpenRegistryKey(RegistryRoot::CurrentUser, OptionsPath(object)), member).value_or("");
}

CString CEditor::StoredValue(std::string_view path, std::string_view name) {
  return QueryRegistryString(OpenRegistryKey(RegistryRoot::CurrentUser, KeyPath(path)), name).value_or("");
}

void CEditor::StoreValue(std::string_view path, std::string_view name, std::string_view value) {
  SetValue(KeyPath(path), name, value);
}

void CEditor::Start(std::string_view arguments) {
  // Only the program's path is quoted. The arguments follow as they stand, even a document path
  // with blanks in it.
  Launch('"' + ProgramPath() + "\" " + arguments, folder_.path());
  // A dialog such as Welcome can hold up the start, so either kind of window will do.
  Await([this] { return MainWindow() || HasDialog(); });
  // The window shows before its documents are open, and answers only after that.
  SendMessageA(MainWindow(), WM_NULL, 0, 0);
  Settle();
  // The intro picture would lie in the way of clicks and photographs, so its time is up.
  PostMessageA(MainWindow(), WM_TIMER, CIntroWindow::kTimerId, 0);
  Settle();
}

void CEditor::Quit(Where where) {
  // Posted, not sent: a sent message would not return while the editor shows a question, and
  // nobody could answer it.
  PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(where), 0u);
}

void CEditor::QuitAnswering(std::string_view answer, Where where) {
  PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
  Dialog("Confirmation", where).Click(answer);
  EXPECT_EQ(WaitForExit(where), 0u);
}

// Quit fails at a question, so changes must be saved before. The registry and both folders stay as
// they are.
void CEditor::Restart(std::string_view arguments) {
  Quit();
  Start(arguments);
}

HWND CEditor::IdleWindow() const {
  HWND tabs = Find("Quillvane_CTabHeader");
  return tabs && !IsIconic(MainWindow()) ? tabs : CProgram::IdleWindow();
}

void CEditor::Menu(std::string_view path, Where where) {
  // The first mnemonic goes with Alt and the others alone: "&File:Save &as" is Alt+F, then A.
  // Letters are made capitals because those are their virtual key codes.
  for (size_t mark = path.find('&'); mark != std::string_view::npos; mark = path.find('&', mark + 1)) {
    const int key = ToUpper(path[mark + 1]);
    if (mark == path.find('&')) {
      Press({VK_MENU, key});
    } else {
      Press(key);
    }
  }
  // A menu that is still open means that the last key chose nothing. The failure is reported at
  // the caller's line, and Alt closes the menu for the steps that follow.
  if (!IsMenuOpen()) return;
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << path << " is not available";
  Press(VK_MENU);
}

void CEditor::Save() {
  Press({VK_CONTROL, 'S'});
  // The note does not come each time. When the editor asks for a file name instead, that dialog
  // stays open for ChooseFile.
  if (HasDialog("Note")) Dialog("Note").Click("Ok");
}

void CEditor::PickColor(COLORREF color) {
  CDialogBox dialog = Dialog("Color").Click("Define Custom Colors >>");
  dialog.SetText(COLOR_RED, std::to_string(GetRValue(color)));
  dialog.SetText(COLOR_GREEN, std::to_string(GetGValue(color)));
  dialog.SetText(COLOR_BLUE, std::to_string(GetBValue(color)));
  dialog.Click(IDOK);
}

void CEditor::EnterFileName(std::string_view path) {
  // The dialog can be up before its name field has the keyboard, and the text is sent to whatever
  // has the focus.
  Await([this] { return HasDialog() && ClassOf(Focus()).EqualsNoCase("Edit"); });
  Settle();
  SendMessageA(Focus(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(CString(path).c_str()));
}

void CEditor::ChooseFile(std::string_view path) {
  EnterFileName(path);
  Press(VK_RETURN);
}

// Measures the font of the settings as the text window would show it. The point lies a quarter
// into the cell and halfway down: with cells of 8 by 16, column 2 and row 2 give (18, 40) in the
// window.
POINT CEditor::Cell(int column, int row) const {
  CWindowDC screen(nullptr);
  CFixedFont font(Setting("Text", "Font"), screen);
  screen.SelectFont(&font);
  const SIZE cell = screen.GetTextExtent("x");
  // The font is destroyed before the device context, and must not be selected in it by then.
  screen.SelectFont(nullptr);
  return ScreenPoint(TextWindow(), column * cell.cx + cell.cx / 4, row * cell.cy + cell.cy / 2);
}

CString CEditor::CopyAll() {
  // Emptied first, so that a copy that fails gives "" and not what was there before.
  SetClipboardText("");
  Press({VK_CONTROL, 'A'});
  Press({VK_CONTROL, 'C'});
  return ClipboardText();
}

CString CEditor::WriteDocument(std::string_view name, std::string_view source) const {
  Make(source, folder_.Path(name));
  return folder_.Path(name);
}

std::unique_ptr<CDocumentFile> CEditor::ReadDocument(std::string_view name) const {
  auto document = std::make_unique<CDocumentFile>();
  EXPECT_EQ(document->Open(folder_.Path(name)), ContainerResult::Ok) << name;
  document->Close();
  return document;
}

CString CEditor::ReadOutline(std::string_view name, int root) const {
  CDocumentFile document;
  // The failure is returned as text, so it shows up in the comparison of the calling test.
  if (document.Open(folder_.Path(name)) != ContainerResult::Ok || root >= document.root_count()) return "(no root)";
  const CRootRecord& record = document.root(root);
  const std::string text = document.ReadText(root).value_or("");

  // Counts the pages that end at each offset. The extra element is for pages that end with the
  // text itself.
  std::vector<int> closings(text.size() + 1);
  for (int page = 1; page < record.page_count(); ++page) ++closings.at(record.page(page).end());
  CString outline;
  int page = 1;
  // A page's marker is one character of the text, and markers are met in page order; page 0 is the
  // root. For "a{Title:b}c" the marker is at 1 and the end at 3, so the brace follows offset 2,
  // the "b". An empty page closes right at its marker.
  for (int offset = 0; offset < Length(text); ++offset) {
    const bool is_marker = page < record.page_count() && record.page(page).marker() == offset;
    outline += is_marker ? '{' + record.page(page++).title + ':' : CString(1, text[offset]);
    outline += CString(closings[offset + 1], '}');
  }
  return outline;
}
