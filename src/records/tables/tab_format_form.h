#pragma once
// The one table-format window open in the program. The window is visual
// code above this library and the module that holds it (the visibility-format
// module) lies above the window's library, so both meet here: the window
// registers through TabFormatForms(), which is the holder the module
// installed, or a plain holder of this library without the module.
namespace hqz {

// The table-format window as a holder keeps it; FreeForm closes it without
// applying, and it tells its holder when it goes (TTabFormatForms::Gone).
class ITabFormatForm {
 public:
  virtual void FreeForm() = 0;

 protected:
  ~ITabFormatForm() = default;
};

class TTabFormatForms {
 public:
  TTabFormatForms() = default;
  // Frees a window it holds.
  ~TTabFormatForms() { Release(); }
  TTabFormatForms(const TTabFormatForms&) = delete;
  TTabFormatForms& operator=(const TTabFormatForms&) = delete;

  // A new window frees the one held before; the same one is kept.
  void Set(ITabFormatForm* form);
  // Frees the held window.
  void Release();
  // The window goes of itself: forgotten (nothing for another window).
  void Gone(ITabFormatForm* form);
  ITabFormatForm* Current() const { return form_; }

 private:
  ITabFormatForm* form_ = nullptr;  // not owned: it frees itself
};

// The installed holder, or this library's own when none is installed.
TTabFormatForms& TabFormatForms();
// Null: back to this library's own holder.
void InstallTabFormatForms(TTabFormatForms* forms);

}  // namespace hqz
