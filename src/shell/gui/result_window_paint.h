#pragma once
// The paint of a result window, for the result windows that do not derive
// from TCustomResForm.
namespace hqz {

class TdxBar_Form;

// With results the window's content shown, else hidden and the text 1870
// painted over the window in its font; true when results exist.
bool PaintResultWindow(TdxBar_Form& window);

}  // namespace hqz
