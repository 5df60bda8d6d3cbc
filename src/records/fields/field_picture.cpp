#include "records/fields/field_picture.h"

#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomPictureField, TCustomQKField)
HQZ_DEFINE_CLASS(TPropertyPictureField, TCustomPictureField)
HQZ_DEFINE_CLASS(TLabelField, TCustomQKField)

// ---- TCustomPictureField ----

TCustomPictureField::TCustomPictureField() { SetRequired(false); }

bool TCustomPictureField::IsDefaultValue() const {
  SetState(kStateDefaultShown | kStateDefaultGuard, false);
  return false;
}

TItemPicture TCustomPictureField::GetPicture() const {
  TItemPicture picture;
  picture.Object = GetPictureValue();
  return picture;
}

void TCustomPictureField::Reset() {
  if (auto* picture = dynamic_cast<IClearablePicture*>(GetPictureValue())) picture->ClearPicture();
  RefreshControls(false, false);
}

TStreamableObject* TCustomPictureField::NotedDefault(TStreamableObject* picture) const {
  NoteDefault(*this, picture != nullptr);
  return picture;
}

TStreamableObject* TCustomPictureField::GetPictureValue() const {
  TStreamableObject* picture = nullptr;
  if (OnGetPictureValue) OnGetPictureValue(const_cast<TCustomPictureField&>(*this), picture);
  return picture ? picture : GetDefaultPicture();
}

TStreamableObject* TCustomPictureField::GetDefaultPicture() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return nullptr;
  TStreamableObject* picture = nullptr;
  if (OnGetDefaultPicture) OnGetDefaultPicture(const_cast<TCustomPictureField&>(*this), picture);
  return NotedDefault(picture);
}

void TCustomPictureField::SetPictureValue(TStreamableObject* picture) {
  if (OnSetPictureValue) OnSetPictureValue(*this, picture);
}

// ---- TPropertyPictureField ----

TStreamableObject* TPropertyPictureField::GetPictureValue() const {
  const TStreamableObject* obj = GetLinkedObject();
  if (!obj) return GetDefaultPicture();
  TStreamableObject* picture = nullptr;
  if (OnGetPictureValue) {
    OnGetPictureValue(const_cast<TPropertyPictureField&>(*this), picture);
  } else {
    const TPropValue v = valueProperty_.Read(obj);
    if (v.Kind() == TPropKind::Object) picture = v.AsObject();
  }
  return picture ? picture : GetDefaultPicture();
}

TStreamableObject* TPropertyPictureField::GetDefaultPicture() const {
  if (OnGetDefaultPicture) return TCustomPictureField::GetDefaultPicture();
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return nullptr;
  const TPropValue v = defaultProperty_.ReadReporting(*this, GetLinkedObject(), kMsgWrongDefaultValueProperty);
  return NotedDefault(v.Kind() == TPropKind::Object ? v.AsObject() : nullptr);
}

void TPropertyPictureField::SetPictureValue(TStreamableObject* picture) {
  if (OnSetPictureValue) {
    OnSetPictureValue(*this, picture);
    return;
  }
  valueProperty_.Write(*this, GetLinkedObject(), picture, kMsgWrongValueProperty);
}

void TPropertyPictureField::Publish(TPropertyTable& t) {
  TQKField::Publish(t);
  using F = TPropertyPictureField;
  t.String("ValueProperty", &F::GetValueProperty, &F::SetValueProperty);
  t.String("DefaultValueProperty", &F::GetDefaultValueProperty, &F::SetDefaultValueProperty);
}

// ---- TLabelField ----

TLabelField::TLabelField() {
  SetReadOnly(true);
  SetRequired(true);
  SetOption(kOptStoreEnabled, false);
  SetOption(kOptStoreForResEnabled, false);
}

bool TLabelField::IsEmpty() const { return IsBlankStr(GetCaption()); }

void TLabelField::Publish(TPropertyTable& t) { TQKField::Publish(t); }

}  // namespace hqz
