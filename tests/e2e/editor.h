// The fixture of the tests that use the real editor. Each has a copy of it, with the settings of a first start and the
// three standard object files, and an empty folder to work in.
//
//   using Saving = CEditorTest;
//
//   TEST_F(Saving, WritesTheFile) {
//     Start(folder_.Write("a.txt", "b"));
//     Type("a");
//     Menu("&File:&Save");
//     EXPECT_EQ(folder_.Read("a.txt"), "ab");
//   }
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "document/container/document_file.h"
#include "tests/e2e/program.h"
#include "tests/support/scratch_folder.h"

class CEditor : public CProgram {
 public:
  CEditor();
  // A program that still ran would keep the folders from going.
  ~CEditor() override { Finish(); }

  // The next four are for an editor that does not run.
  // Has a shipped object file, such as "cpp.qvo", loaded at the start.
  void AddObjectFile(std::string_view name);
  // The same for an object file made from this source, which is that of make_document.
  void AddScript(std::string_view source);
  // A setting that the registry keeps, such as ("Text", "TabSize", "4").
  void SetSetting(std::string_view object, std::string_view member, std::string_view value);
  // Returns when the editor waits for input, be it in a dialog. Its current folder is folder_.
  void Start(std::string_view arguments = {});

  // Fails when the editor asks anything, or does not end well.
  void Quit(Where where = Where::current());
  // The same, but for the question whether to save the one modified document, which it answers "Yes" or "No".
  void QuitAnswering(std::string_view answer, Where where = Where::current());
  void Restart(std::string_view arguments = {});
  CString Setting(std::string_view object, std::string_view member) const;
  // Any value of the editor's in the registry; the paths are those of shell/editor_registry.h.
  static CString StoredValue(std::string_view path, std::string_view name);
  static void StoreValue(std::string_view path, std::string_view name, std::string_view value);

  // Chooses an item of the menu bar by the mnemonics in a path such as "&File:Save &as". It must be available.
  void Menu(std::string_view path, Where where = Where::current());
  // Saves the active document, and agrees to the note about that.
  void Save();
  // Has the colour dialog that is open end with this colour.
  void PickColor(COLORREF color);
  // Types a path into the file dialog that is open.
  void EnterFileName(std::string_view path);
  // And presses Enter.
  void ChooseFile(std::string_view path);

  HWND MainWindow() const { return Find("Quillvane_MainWindowClass"); }
  CString Title() const { return TextOf(MainWindow()); }
  // The frontmost one.
  HWND TextWindow() const { return Find("TextWindowsClass"); }
  // The title of the page that it shows.
  CString Caption() const { return TextOf(GetParent(TextWindow())); }
  // A point in one of its character cells, on the screen.
  POINT Cell(int column, int row) const;
  // What Select All and Copy put on the clipboard. The text stays selected.
  CString CopyAll();

  // Makes a document in folder_ from the source, which is that of make_document, and returns its path.
  CString WriteDocument(std::string_view name, std::string_view source) const;
  // The records of a document in folder_.
  std::unique_ptr<CDocumentFile> ReadDocument(std::string_view name) const;
  // One of its roots as a string, in which "a{Title:b}c" is a page with the sub-page "Title" of the text "b".
  CString ReadOutline(std::string_view name, int root = 0) const;

  CString ProgramPath() const { return app_.Path("Quillvane.exe"); }

  CScratchFolder app_;
  CScratchFolder folder_;

 private:
  HWND IdleWindow() const override;

  int object_file_count_ = 0;
};

class CEditorTest : public testing::Test, public CEditor {};
