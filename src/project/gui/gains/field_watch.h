#pragma once
// A watcher that runs a handler whenever a field shows itself anew (its
// value changed), for the windows whose pages follow a variant field.
#include <functional>

#include "records/binding/field.h"
#include "records/binding/field_control.h"

namespace hqz {

// Calls Shown after the field showed itself anew; leaves the field when
// either goes.
class TFieldWatch : public IFieldControl {
 public:
  TFieldWatch(TCustomQKField* field, std::function<void()> shown) : field_(field), shown_(std::move(shown)) {
    if (field_) field_->AddControl(this);
  }
  ~TFieldWatch() {
    if (field_) field_->RemoveControl(this);
  }
  TFieldWatch(const TFieldWatch&) = delete;
  TFieldWatch& operator=(const TFieldWatch&) = delete;
  TFieldControlKind ControlKind() const override { return fckDisplay; }
  void ShowField() override {
    if (shown_) shown_();
  }
  void FieldGone(TQKField0&) override { field_ = nullptr; }

 private:
  TCustomQKField* field_;
  std::function<void()> shown_;
};

}  // namespace hqz
