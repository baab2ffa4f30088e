// The system object Text.
#include "krel/core/assertion.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/color_set.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/outline/new_macro_dialog.h"
#include "shell/dialogs/search/find_dialog.h"
#include "shell/dialogs/search/go_to_line_dialog.h"
#include "shell/dialogs/settings/color_button.h"
#include "shell/dialogs/settings/font_dialogs.h"
#include "shell/dialogs/settings/syntax_dialog.h"
#include "shell/dialogs/settings/text_options_dialog.h"
#include "shell/line_count_check.h"
#include "shell/objects/editor_object.h"

namespace {

constexpr char kModule[] = "systext";

bool CanCreateMacro() { return ActiveWindow() && !ActiveWindow()->document().header().object_document; }

void ChooseTextColor(std::string_view name) {
  if (ActiveWindow() && ChooseColorSetting(&MainWindow(), "Text", SelectColorSetName(name))) {
    MainWindow().ApplyTextOptions();
  }
}

void AskForLine(const CTextWindow& window) {
  static int last_line = 1;
  const std::optional<PagePlace> file = CGoToLineDialog(&MainWindow(), window.page(), last_line).Run();
  CTextWindow* root_window = file ? window.document().root(file->root).handle().GetTextWindow() : nullptr;
  if (root_window) root_window->page_ops().GoToLine(file->page, last_line);
}

class CSysText final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  template <void (CCaretMotion::*kMotion)()>
  void Move() {
    if (ActiveWindow()) (ActiveWindow()->motion().*kMotion)();
  }

  void Down() {
    if (ActiveWindow() && !ActiveWindow()->motion().Down()) CheckLineCountQuietly();
  }

  void Write() {
    if (ActiveWindow()) ActiveWindow()->editor().Write(TextArgument(0), TextArgument(1));
  }

  void Click() {
    if (ActiveWindow()) ActiveWindow()->ClickAt();
  }

  void SelectWord() {
    if (ActiveWindow()) ActiveWindow()->selection().SelectWord();
  }

  void SelectAll() {
    if (ActiveWindow()) ActiveWindow()->selection().SelectAll();
  }

  void SearchLastString() {
    if (!ActiveWindow() || SendTextCommand(kTextCommandFindNext)) return;
    CMessageBox(MainWindow().DialogOwner())
        .Information(CResString(IDS_CANNOT_FIND).Substitute(MainWindow().find_params().text));
  }

  template <SearchDialog kKind, typename Dialog>
  void OpenSearchDialog() {
    if (!ActiveWindow()) return;
    if (const CDialog* open = MainWindow().search_dialog(kKind)) {
      SetActiveWindow(open->handle());
    } else {
      ActiveWindow()->ScrollToCaret();
      MainWindow().OpenSearchDialog(kKind, std::make_unique<Dialog>(MainWindow()));
    }
  }

  void GoToLine() {
    if (!ActiveWindow()) return;
    if (IntegerArgument(0) == 0) return AskForLine(*ActiveWindow());
    ActiveWindow()->page_ops().GoToLine(0, IntegerArgument(0));
  }

  void CreateMacro() {
    if (!CanCreateMacro() || ActiveWindow()->caret().InTagName()) return;
    CNewMacroDialog(&MainWindow(), *ActiveWindow()).Run();
  }

  void ChooseFont() {
    if (ActiveWindow() && CTextFontDialog(&MainWindow()).DoModal() == IDOK) MainWindow().ApplyTextOptions();
  }

  void LoadDosFont() {
    if (!ActiveWindow()) return;
    Language().SetValue("Text", "Font", "Dos");
    MainWindow().ApplyTextOptions();
  }

  void ChooseColor() { ChooseTextColor("TextColor"); }
  void ChooseBkColor() { ChooseTextColor("BkColor"); }

  void FunctionIndex() {
    switch (TextFunction{IntegerArgument(0)}) {
      case TextFunction::Options:
        CTextOptionsDialog(&GetWindowArgument(1)).DoModal();
        break;
      case TextFunction::SyntaxOptions:
        CSyntaxDialog(&GetWindowArgument(1)).DoModal();
        break;
      case TextFunction::PageAtPoint:
        PageAtPoint({IntegerArgument(1), IntegerArgument(2)});
        break;
      case TextFunction::ToggleInsertMode:
        CTextEditor::set_insert_mode(!CTextEditor::insert_mode());
        MainWindow().UpdateStatusIndicators(kIndicatorInsert);
        break;
    }
  }

 private:
  void PageAtPoint(POINT point) {
    if (!ActiveWindow()) return;
    const std::optional<int> page = ActiveWindow()->TagAt(point);
    if (Assert(page.has_value(), kModule)) SetPositionResult({ActiveWindow()->root().IndexInFile(), *page});
  }
};

const BuiltIn kTextMethods[] = {
    {"SearchString", 1, &CSysText::OpenSearchDialog<SearchDialog::Find, CFindDialog>, HasTextWindow},
    {"SearchLastString", 2, &CSysText::SearchLastString, HasTextWindow},
    {"DeleteLine", 3, &CSysText::Edit<&CTextEditor::DeleteLine>, HasTextWindow},
    {"Enter", 4, &CSysText::Edit<&CTextEditor::Enter>, HasTextWindow},
    {"Tab", 5, &CSysText::Edit<&CTextEditor::Tab>, HasTextWindow},
    {"Backspace", 6, &CSysText::Edit<&CTextEditor::Backspace>, HasTextWindow},
    {"Delete", 7, &CSysText::Edit<&CTextEditor::Delete>, HasTextWindow},
    {"Up", 8, &CSysText::Move<&CCaretMotion::Up>, HasTextWindow},
    {"Right", 9, &CSysText::Move<&CCaretMotion::Right>, HasTextWindow},
    {"Down", 10, &CSysText::Down, HasTextWindow},
    {"Left", 11, &CSysText::Move<&CCaretMotion::Left>, HasTextWindow},
    {"PageUp", 12, &CSysText::Move<&CCaretMotion::PageUp>, HasTextWindow},
    {"PageDown", 13, &CSysText::Move<&CCaretMotion::PageDown>, HasTextWindow},
    {"TextHome", 14, &CSysText::Move<&CCaretMotion::TextHome>, HasTextWindow},
    {"TextEnd", 15, &CSysText::Move<&CCaretMotion::TextEnd>, HasTextWindow},
    {"LineHome", 16, &CSysText::Move<&CCaretMotion::LineHome>, HasTextWindow},
    {"LineEnd", 17, &CSysText::Move<&CCaretMotion::LineEnd>, HasTextWindow},
    {"WindowHome", 18, HasTextWindow},
    {"WindowEnd", 19, HasTextWindow},
    {"Write", 20, &CSysText::Write, HasTextWindow},
    {"EvLeftButtonClick", 21, &CSysText::Click, HasTextWindow},
    {"EvMiddleButtonClick", 22, HasTextWindow},
    {"EvRightButtonClick", 23, HasTextWindow},
    {"EvLeftButtonDoubleClick", 24, HasTextWindow},
    {"EvMiddleButtonDoubleClick", 25, HasTextWindow},
    {"EvRightButtonDoubleClick", 26, HasTextWindow},
    {"ChooseFont", 27, &CSysText::ChooseFont, HasTextWindow},
    {"ChooseColor", 28, &CSysText::ChooseColor, HasTextWindow},
    {"ChooseBkColor", 29, &CSysText::ChooseBkColor, HasTextWindow},
    {"LoadDosFont", 30, &CSysText::LoadDosFont, HasTextWindow},
    {"GoToLine", 31, &CSysText::GoToLine, HasTextWindow},
    {"SelectWord", 32, &CSysText::SelectWord, HasTextWindow},
    {"SelectAll", 33, &CSysText::SelectAll, HasTextWindow},
    {"NextWord", 34, &CSysText::Move<&CCaretMotion::NextWord>, HasTextWindow},
    {"PreviousWord", 35, &CSysText::Move<&CCaretMotion::PreviousWord>, HasTextWindow},
    {"ScrollUp", 36, HasTextWindow},
    {"ScrollDown", 37, HasTextWindow},
    {"CreateMacro", 38, &CSysText::CreateMacro, CanCreateMacro},
    {"ConvertTo7BitHTML", 39, HasTextWindow},
    {"ConvertFrom7BitHTML", 40, HasTextWindow},
    {"FunctionIndex", 41, &CSysText::FunctionIndex, HasTextWindow},
    {"Replace", 42, &CSysText::OpenSearchDialog<SearchDialog::Replace, CReplaceDialog>, HasTextWindow},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysText() { return std::make_unique<CSysText>(kTextMethods); }
