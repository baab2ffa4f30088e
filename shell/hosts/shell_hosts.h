// The shell's answers to the interfaces through which the layers below it, and the tool bar, call upward.
#pragma once

#include <memory>

#include "document/document_host.h"
#include "language/language_host.h"
#include "shell/bars/tool_bar.h"
#include "views/views_host.h"

std::unique_ptr<CDocumentHost> NewDocumentHost();
std::unique_ptr<CLanguageHost> NewLanguageHost();
std::unique_ptr<CToolBarHost> NewToolBarHost();
std::unique_ptr<CViewsHost> NewViewsHost();

struct ShellHosts {
  ShellHosts() {
    SetDocumentHost(document.get());
    SetViewsHost(views.get());
  }

  const std::unique_ptr<CDocumentHost> document = NewDocumentHost();
  const std::unique_ptr<CLanguageHost> language = NewLanguageHost();
  const std::unique_ptr<CToolBarHost> tool_bar = NewToolBarHost();
  const std::unique_ptr<CViewsHost> views = NewViewsHost();
};
