// What the tree needs from the pane that it lives in, beyond what all views ask of CViewsHost.
#pragma once

#include <optional>

class CTreeHost {
 public:
  // Without the system object Tree there are no settings and no scripts, and the tree stays empty.
  virtual bool IsTreeObjectLoaded() = 0;
  // Takes the colours of pages from the settings anew.
  virtual void LoadColors() = 0;
  // The tree runs no shortcut, but the keys that are held must be known when the focus goes back to the text.
  virtual void NoteKey(int key, bool down) = 0;

  // Shows the pane over the work area, and widens it to `width`; without one, over all of it.
  virtual void RaisePane(std::optional<int> width) = 0;
  // Puts it back, or hides it if that is how the user has set it.
  virtual void LowerPane() = 0;

 protected:
  ~CTreeHost() = default;
};
