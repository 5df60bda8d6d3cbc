#pragma once
// The shading record of the component module (R_Zac): the three kinds of
// shading as Booleans, the five dimensions as formula fields over the
// common data's dimension variables, the angle and the factor read-only.
// The shading dialog edits a copy of a component's shading object through
// it, and a shading object's formula texts become values through it.
#include "core/objects/component.h"

namespace hqz {

class TDatZac;
class TPropertyBooleanField;
class TPropertyFloatField;
class TQKDBRecord;

class TZacRecord {
 public:
  // Makes R_Zac and its fields as components of Module (their owner).
  explicit TZacRecord(TComponent& module);

  TQKDBRecord& Record() const { return *record_; }
  TPropertyFloatField& PF_L() const { return *l_; }
  TPropertyFloatField& PF_L1() const { return *l1_; }
  TPropertyFloatField& PF_L2() const { return *l2_; }
  TPropertyFloatField& PF_L3() const { return *l3_; }
  TPropertyFloatField& PF_Hbud() const { return *h_; }
  TPropertyFloatField& PF_Alfa() const { return *alfa_; }
  TPropertyFloatField& PF_Z() const { return *z_; }

  // Evaluates the formula texts of Zac into its values; what the record
  // had linked is linked again afterwards.
  void RecalcFormulas(TDatZac& zac) const;
  // Shows the fields that the kinds of the linked shading object use (on a
  // change of a kind and before the dialog opens): L for a loggia or a
  // balcony, L1 and L2 for a balcony, L3, H and the angle for a building.
  void PF_LogiaChange() const;

 private:
  TQKDBRecord* record_;  // the fields and the record are owned by the module
  TPropertyBooleanField *logia_, *balkon_, *budynek_;
  TPropertyFloatField *l_, *l1_, *l2_, *l3_, *h_, *alfa_, *z_;
};

}  // namespace hqz
