#include "records/tables/tab_format_form.h"

#include <utility>

namespace hqz {
namespace {

TTabFormatForms* installed = nullptr;

}  // namespace

void TTabFormatForms::Set(ITabFormatForm* form) {
  if (form == form_) return;
  Release();
  form_ = form;
}

void TTabFormatForms::Release() {
  // Forgotten first: the window tells its holder it goes while it is freed.
  if (ITabFormatForm* form = std::exchange(form_, nullptr)) form->FreeForm();
}

void TTabFormatForms::Gone(ITabFormatForm* form) {
  if (form == form_) form_ = nullptr;
}

TTabFormatForms& TabFormatForms() {
  static TTabFormatForms own;
  return installed ? *installed : own;
}

void InstallTabFormatForms(TTabFormatForms* forms) { installed = forms; }

}  // namespace hqz
