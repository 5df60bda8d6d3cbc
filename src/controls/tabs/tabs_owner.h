#pragma once
// What a tab list asks of the tab set that owns it, so that list operations
// keep the tab set consistent (selection, visible count, painting).
#include <cstdint>
#include <memory>

namespace hqz {

class TComponent;
class TTabObject;

class ITabsOwner {
 public:
  virtual ~ITabsOwner() = default;
  // Drops the count of visible tabs and repaints.
  virtual void InvalidateTabs() = 0;
  virtual void RepaintTabs() = 0;
  // While a tab is being moved, inserting and deleting lines keep objects.
  virtual bool MovingTab() const = 0;
  // The selected position (-1: none), set without selecting.
  virtual int32_t SelectedPosition() const = 0;
  virtual void SetSelectedPosition(int32_t position) = 0;
  // Selects a position as a user's choice would (skipping unusable tabs).
  virtual void SelectPosition(int32_t position) = 0;
  virtual void FireClick() = 0;
  // The object for a line inserted at a position; null: a plain one.
  virtual std::unique_ptr<TTabObject> NewTabObject(int32_t position) = 0;
  // Suspends and resumes repainting around bulk changes.
  virtual void BeginTabsUpdate() = 0;
  virtual void EndTabsUpdate() = 0;
  // The catalogue of the tabs' picture symbols (ILookUpPicturesCat); null when none.
  virtual TComponent* PicturesCat() const = 0;
};

}  // namespace hqz
