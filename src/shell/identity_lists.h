#pragma once
// The lists by which the program names itself: the languages of its
// editions (with the character set of each), the firms editions are made
// for, and the maker's programs. Each module owns its look-up and the image
// list its items show; start-up finds the program's own entries in them
// (ResolveProgramIds).
#include <memory>

#include "core/objects/component.h"

namespace hqz {

class TImageList;
class TLookUp;

class TDM_Languages : public TComponent {
  HQZ_CLASS(TDM_Languages)
 public:
  // The identifier texts keep only their part before the first "|".
  TDM_Languages();
  ~TDM_Languages() override;
  TLookUp& LUp_Languages() const { return *languages_; }
  // Language code (identifier text) to character set number (Id).
  TLookUp& LUp_CharSets() const { return *charSets_; }
  // The flags.
  const TImageList& Images() const { return *images_; }

 private:
  std::unique_ptr<TImageList> images_;
  TLookUp* languages_;
  TLookUp* charSets_;
};

class TDM_Firms : public TComponent {
  HQZ_CLASS(TDM_Firms)
 public:
  TDM_Firms();
  ~TDM_Firms() override;
  TLookUp& LUp_Firms() const { return *firms_; }
  const TImageList& Images() const { return *images_; }

 private:
  std::unique_ptr<TImageList> images_;
  TLookUp* firms_;
};

class TDM_Programs : public TComponent {
  HQZ_CLASS(TDM_Programs)
 public:
  TDM_Programs();
  ~TDM_Programs() override;
  TLookUp& LUp_Programs() const { return *programs_; }
  const TImageList& Images() const { return *images_; }

 private:
  std::unique_ptr<TImageList> images_;
  TLookUp* programs_;
};

}  // namespace hqz
