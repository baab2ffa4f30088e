// What both kinds of tooltip wrapper, CToolTip and CToolTipControl, say to the system's control.
#pragma once

#include <string_view>

#include "krel/windows/window.h"

// Makes `creation` that of a tooltip.
void PrepareToolTip(WindowCreation& creation);

// Adds a rectangle of the tooltip's parent. False when the control refuses it.
bool AddToolToTip(const CWindow& tool_tip, int id, std::string_view text, const RECT& rect);

void RelayToToolTip(const CWindow& tool_tip, const CWindowMessage& message);
