#pragma once
// Pull-down actions: actions that carry a current choice from a lookup. The
// pull-down toolbar buttons open the action's lookup as a pop-up list; a
// choice becomes the action's selected symbol and item type, shows its
// caption, hint and glyph on the action and executes it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/objects/component.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TBitmap;
class TImageList;
class TAction;

using TActionExecuteEvent = std::function<void(TAction& sender)>;

// The part of the windowing toolkit's action that the program's actions use.
class TAction : public TComponent {
  HQZ_CLASS(TAction)
 public:
  TAction() = default;

  std::string Caption;
  // A short text, "|", and the long text.
  std::string Hint;
  // Its image in the action list's images (-1: none).
  int32_t ImageIndex = -1;
  // The images of its action list (none; not owned).
  TImageList* Images = nullptr;
  TActionExecuteEvent OnExecute;

  // Calls OnExecute; whether there was one.
  virtual bool Execute();

  // The reader of a window description brackets its reading with these.
  void BeginLoading() { loading_ = true; }
  bool IsLoading() const { return loading_; }
  virtual void Loaded() { loading_ = false; }

 private:
  bool loading_ = false;
};

using TChangeSelItemEvent =
    std::function<void(TStreamableObject* sender, const std::string& newSymbol, const std::string& newCaption,
                       const std::string& newHint, int32_t newItemType, const TBitmap* newGlyph)>;

// A control a pull-down opens under; the gui wraps its widgets in one.
class IPopUpControl {
 public:
  virtual ~IPopUpControl() = default;
};

class TCustomPullDownAction : public TAction {
  HQZ_CLASS(TCustomPullDownAction)
 public:
  TCustomPullDownAction() = default;

  int32_t DefaultItemType = -1;
  TChangeSelItemEvent OnOnChangeSelItem;
  // Keep the action's image, caption or hint part when a choice is made.
  bool StaticGlyph = false;
  bool StaticCaption = false;
  bool StaticHint = false;

  const std::string& SelectedSymbol() const { return selectedSymbol_; }
  int32_t SelectedItemType() const { return selectedItemType_; }
  const std::string& LoadedHint() const { return loadedHint_; }
  const std::string& LoadedCaption() const { return loadedCaption_; }

  // The selected item type, or DefaultItemType when none is selected.
  virtual int32_t GetItemType() const;
  // The pop-up's choice (its OnSetText).
  virtual void SetText(TStreamableObject* sender, const std::string& newText, const std::string& textPrefix);
  // Back to no choice: DefaultItemType, the loaded hint and caption.
  virtual void Reset();
  virtual void PopUpAt(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {}
  virtual void PopUpUnder(IPopUpControl& /*control*/) {}

  void ChangeSelItem(const std::string& newSymbol, const std::string& newCaption, const TBitmap* newGlyph,
                     int32_t newItemType, const std::string& newHint);
  void ChangeAndExecute(const std::string& newSymbol, const std::string& newCaption, const TBitmap* newGlyph,
                        int32_t newItemType, const std::string& newHint);

  // Takes the loaded hint and caption from Hint and Caption.
  void Loaded() override;
  // The pop-up's OnSetText calling SetText of this action.
  TSetTextEvent SetTextEvent();

 protected:
  void SetSelection(const std::string& symbol, int32_t itemType);

 private:
  void ChangeHint(const std::string& newCaption, const std::string& newHint);
  void ChangeGlyph(const TBitmap* newGlyph);

  std::string selectedSymbol_;
  int32_t selectedItemType_ = -1;
  std::string loadedHint_;
  std::string loadedCaption_;
};

// What a pull-down action needs of a catalogue lookup; the catalogue
// framework's lookup implements it.
class IPullDownCatLookUp {
 public:
  // The text last chosen from it and the item type current with it.
  virtual std::string LastChosenText() const = 0;
  virtual int32_t CurrentItemType() const = 0;
  // The type of the item of its catalogue whose display symbol is Symbol;
  // none without a catalogue or such an item.
  virtual std::optional<int32_t> ItemTypeBySymbol(const std::string& symbol) const = 0;

 protected:
  ~IPullDownCatLookUp() = default;
};

// Opens lookup pop-ups for the actions; the gui installs it.
class IActionPopUps {
 public:
  virtual void PopUpAt(TCustomLookUp& lookUp, int32_t x, int32_t y, int32_t width, int32_t height, TReturnStr returnStr,
                       TSetTextEvent onSetText) = 0;
  virtual void PopUpUnder(TCustomLookUp& lookUp, IPopUpControl& control, TReturnStr returnStr,
                          TSetTextEvent onSetText) = 0;

 protected:
  ~IActionPopUps() = default;
};

// Installs the pop-ups (not owned; none: nothing opens) and returns the previous ones.
IActionPopUps* InstallActionPopUps(IActionPopUps* popUps);
// The installed pop-ups, or null.
IActionPopUps* InstalledActionPopUps();

class TLookUpAction : public TCustomPullDownAction {
  HQZ_CLASS(TLookUpAction)
 public:
  TLookUpAction() = default;
  ~TLookUpAction() override;

  TReturnStr LookUpReturnStr = rsCaption;

  // The lookup offered (not owned; forgotten when it goes away).
  TCustomLookUp* GetLookUp() const { return lookUp_; }
  void SetLookUp(TCustomLookUp* lookUp);

  int32_t GetItemType() const override;
  void SetText(TStreamableObject* sender, const std::string& newText, const std::string& textPrefix) override;
  void Reset() override;
  void PopUpAt(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void PopUpUnder(IPopUpControl& control) override;

 protected:
  void Notification(TComponent* component) override;

 private:
  int32_t IndexOfText(const std::string& text) const;

  TCustomLookUp* lookUp_ = nullptr;  // not owned
};

}  // namespace hqz
