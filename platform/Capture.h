#pragma once

// Mouse capture among the windowed controls. The holder receives every mouse
// move of the application as WM_MOUSEMOVE in its own client coordinates, and
// a control that loses the capture is told with WM_CAPTURECHANGED, whose
// lParam is the Handle() of the control that gains it, or 0 on a release.
// A popup menu takes the capture as it opens.  A move on which the holder
// releases the capture goes on to the control under the pointer.

namespace keyloom {

class TStaticText;

// Taking the capture again for its holder changes nothing.
void SetCapture(TStaticText* control);
void ReleaseCapture();
TStaticText* GetCapture();

}  // namespace keyloom
