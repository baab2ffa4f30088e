#include "views/text/text_options.h"

#include "views/text/line_runs.h"
#include "views/views_host.h"

TextOptions TextOptions::Read() {
  CViewsHost& host = views_host();
  const auto integer = [&host](std::string_view member) { return host.IntegerSetting("Text", member); };
  const bool second_set = integer("ColorSet") != 0;
  return {.colors = {.background = static_cast<COLORREF>(integer(second_set ? "BkColor_" : "BkColor")),
                     .text = static_cast<COLORREF>(integer(second_set ? "TextColor_" : "TextColor"))},
          .tab_size = std::min(integer("TabSize"), CLineRuns::kMaxColumns),
          .bar_caret = host.TextSetting("Text", "Caret").EqualsNoCase("Vertical"),
          .dos_font = host.TextSetting("Text", "Font").EqualsNoCase("Dos")};
}
