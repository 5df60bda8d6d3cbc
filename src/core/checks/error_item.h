#pragma once
// One diagnostic of a data check or a calculation: a message id with its
// arguments (TParamsObject), a level, and the references that tell the error
// list which object the message concerns and which window can fix its cause.
// Items travel without a class id: the diagnostics file holds their fields
// back to back, and the collecting writer keeps them in a plain collection.
#include <cstdint>
#include <memory>
#include <string>

#include "core/drawing/canvas.h"
#include "core/messages/params_object.h"
#include "core/objects/streamable.h"

namespace hqz {

class TObjectStream;

class TErrorItem : public TStreamableObject, public TParamsObject {
  HQZ_CLASS(TErrorItem)
 public:
  // Bits of Flags.
  enum : uint16_t {
    efDefault = 0x01,  // set on every new item
    efChecked = 0x02,
    efShowNumber = 0x04,
    efCheckBox = 0x08,
  };
  static constexpr uint16_t kDefaultFlags = efDefault | efShowNumber | efCheckBox;  // 13
  static constexpr uint16_t kNoErrorType = 0xFFFF;

  TErrorItem() = default;
  static std::unique_ptr<TErrorItem> CreateId(int32_t msgId);
  static std::unique_ptr<TErrorItem> CreateFull(uint16_t errorType, int32_t objectRef, int32_t subRef, int32_t fieldId,
                                                int32_t msgId);
  static std::unique_ptr<TErrorItem> CreateHelp(int32_t msgId, int32_t helpContext);

  // The diagnostics-file form. The own level is present only in a stream of
  // the newest version of its signature list (Version 0); items of older
  // versions get level 0. Every count read is checked against the data left.
  void Load(TObjectStream& stream) override;
  void Store(TObjectStream& stream) const override;

  void AddText(std::string s) { AddParamStr(std::move(s)); }

  bool Checked() const { return (Flags & efChecked) != 0; }
  void SetChecked(bool value) { SetFlag(efChecked, value); }
  bool ShowNumber() const { return (Flags & efShowNumber) != 0; }
  void SetShowNumber(bool value) { SetFlag(efShowNumber, value); }
  bool HasCheckBox() const { return (Flags & efCheckBox) != 0; }
  void SetHasCheckBox(bool value) { SetFlag(efCheckBox, value); }
  bool HasHelp() const { return HelpContext != 0; }
  // The own level when not 0, else the level of the main message id.
  uint8_t GetLevel() const;
  // The colour of the level in the error list; a level beyond 8 (possible
  // from a check result) gets the colour of level 8.
  TColor GetColor() const;
  int32_t GetFieldId() const { return FieldId; }

  // The parameter content and every field of the item; Dest, when empty,
  // becomes a TErrorItem. A Dest of another class gets the parameter content.
  void CopyTo(std::unique_ptr<TParamsObject>& dest) const override;
  void CopyTo(TErrorItem& dest) const;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // The object the message concerns, as the caller gives it; -1 none.
  int32_t ObjectRef = -1;
  // Tells the error list which window or catalogue fixes the cause; kNoErrorType none.
  uint16_t ErrorType = kNoErrorType;
  // A second reference given by the caller.
  int32_t SubRef = 0;
  // The global id of the record field concerned.
  int32_t FieldId = 0;
  // Help topic; not 0 gives the item a help button.
  int32_t HelpContext = 0;
  uint16_t Flags = kDefaultFlags;
  // Indentation in the error list; ticking an item ticks the deeper items after it.
  uint16_t TreeLevel = 0;
  // Message level 0..8; 0: the level of the message id.
  uint8_t OwnLevel = 0;

 private:
  void SetFlag(uint16_t bit, bool value) { Flags = static_cast<uint16_t>(value ? Flags | bit : Flags & ~bit); }
};

}  // namespace hqz
