// The system object Print.
#include "shell/objects/editor_object.h"
#include "shell/print/printing_dialogs.h"

namespace {

class CSysPrint final : public CEditorObject {
 public:
  using CEditorObject::CEditorObject;

  void Configure() { ConfigurePrinting(GetWindowArgument(0), settings()); }

  void SelectPrinter() { settings().SetupPrinter(MainWindow()); }

  void Preview() {
    if (ActiveWindow()) ShowPrintPreview(MainWindow(), settings(), PrintSubject::Around(ActiveWindow()->page()));
  }

  void Print() {
    if (ActiveWindow()) AskAndPrint(MainWindow(), settings(), PrintSubject::Around(ActiveWindow()->page()));
  }

 private:
  static CPrintSettings& settings() { return MainWindow().print_settings(); }
};

const BuiltIn kPrintMethods[] = {
    {"Configure", 1, &CSysPrint::Configure},
    {"SelectPrinter", 2, &CSysPrint::SelectPrinter},
    {"Preview", 3, &CSysPrint::Preview, HasTextWindow},
    {"Print", 4, &CSysPrint::Print, HasTextWindow},
};

}  // namespace

std::unique_ptr<CSysObject> NewSysPrint() { return std::make_unique<CSysPrint>(kPrintMethods); }
