#pragma once
// Picture fields, which give a data window the picture object (a vector
// picture) held in a published property of the linked object, and caption
// fields (TLabelField), which have only a caption: headings and explanatory
// lines in records, tables and printouts; they hold no value and never store.
#include <functional>
#include <string>

#include "records/binding/field.h"
#include "records/fields/field_typed.h"

namespace hqz {

// Seam of the vector drawing engine: a picture whose content a reset clears
// (every layer but the current one removed, the current one emptied).
class IClearablePicture {
 public:
  virtual void ClearPicture() = 0;

 protected:
  ~IClearablePicture() = default;
};

using TQKFieldGetPictureValue = std::function<void(TCustomQKField& sender, TStreamableObject*& picture)>;
using TQKFieldSetPictureValue = std::function<void(TCustomQKField& sender, TStreamableObject* picture)>;

class TCustomPictureField : public TCustomQKField {
  HQZ_CLASS(TCustomPictureField)
 public:
  TCustomPictureField();

  uint8_t GetValueKind() const override { return fvkPicture; }
  bool IsEmpty() const override { return GetPictureValue() == nullptr; }
  bool IsDefaultValue() const override;
  TItemPicture GetPicture() const override;
  // Clears a vector picture's content.
  void Reset() override;
  std::string GetAsString() const override { return {}; }
  // A picture is not set by a text (the value stream holds an empty one).
  void SetAsString(const std::string& /*text*/) override {}
  uint8_t CheckText(const std::string&, bool, bool) override { return 0; }
  bool AddCheckErrors(uint16_t, int32_t, const std::string&) override { return true; }
  // The own picture (not owned), else the default picture.
  virtual TStreamableObject* GetPictureValue() const;
  virtual TStreamableObject* GetDefaultPicture() const;
  virtual void SetPictureValue(TStreamableObject* picture);

  TQKFieldGetPictureValue OnGetPictureValue;
  TQKFieldGetPictureValue OnGetDefaultPicture;
  TQKFieldSetPictureValue OnSetPictureValue;

 protected:
  TStreamableObject* NotedDefault(TStreamableObject* picture) const;
};

class TPropertyPictureField : public TPropertyValueField<TCustomPictureField> {
  HQZ_CLASS(TPropertyPictureField)
 public:
  static void Publish(TPropertyTable& t);
  TStreamableObject* GetPictureValue() const override;
  TStreamableObject* GetDefaultPicture() const override;
  void SetPictureValue(TStreamableObject* picture) override;
};

class TLabelField : public TCustomQKField {
  HQZ_CLASS(TLabelField)
 public:
  static void Publish(TPropertyTable& t);
  TLabelField();

  // Never stores: reads false and ignores writes.
  void SetStoreEnabled(bool) override {}
  void SetStoreForResEnabled(bool) override {}
  bool GetStoreEnabled() const override { return false; }
  bool GetStoreForResEnabled() const override { return false; }
  bool IsEmpty() const override;
  bool IsDefaultValue() const override { return false; }
  void Reset() override {}
  std::string GetAsString() const override { return GetCaption(); }
  uint8_t CheckText(const std::string&, bool, bool) override { return 0; }
  bool AddCheckErrors(uint16_t, int32_t, const std::string&) override { return true; }
};

}  // namespace hqz
