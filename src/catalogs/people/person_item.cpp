#include "catalogs/people/person_item.h"

#include "catalogs/people/people_module.h"
#include "catalogs/physics/base/item_record.h"
#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/date_text.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

template <class C>
void PublishText(TPropertyTable& t, std::string name, std::string C::*member) {
  t.Add({std::move(name), TPropKind::String,
         [member](const TStreamableObject& o) { return TPropValue(static_cast<const TCatPersonItem&>(o).*member); },
         [member](TStreamableObject& o, const TPropValue& v) {
           TCatAddressItem::SetText(static_cast<TCatPersonItem&>(o).*member, v.AsString());
         }});
}

template <class C>
void PublishNumber(TPropertyTable& t, std::string name, int32_t C::*member) {
  t.Add({std::move(name), TPropKind::Integer,
         [member](const TStreamableObject& o) {
           return TPropValue(int64_t{static_cast<const TCatPersonItem&>(o).*member});
         },
         [member](TStreamableObject& o, const TPropValue& v) {
           static_cast<TCatPersonItem&>(o).*member = static_cast<int32_t>(v.AsInteger());
         }});
}

// The display symbol before and after its first blank.
std::string SymbolPart(const std::string& symbol, bool first) {
  const size_t blank = symbol.find(' ');
  if (blank == std::string::npos) return {};
  return first ? symbol.substr(0, blank) : symbol.substr(blank + 1);
}

}  // namespace

HQZ_DEFINE_CLASS(TCatPersonItem, TCustomCatFirmOrPersonItem, .Code = kPersonClassId)

void TCatPersonItem::Publish(TPropertyTable& t) {
  PublishText(t, "D_Name", &TCatPersonItem::D_Name);
  PublishText(t, "D_FamilyName", &TCatPersonItem::D_FamilyName);
  PublishNumber(t, "D_Title", &TCatPersonItem::D_Title);
  PublishText(t, "D_MobilePhone", &TCatPersonItem::D_MobilePhone);
  PublishText(t, "D_WWW", &TCatAddressItem::D_WWW);
  PublishText(t, "D_Email", &TCatAddressItem::D_Email);
  PublishText(t, "D_Phone", &TCatAddressItem::D_Phone);
  PublishText(t, "D_SkypePhone", &TCatAddressItem::D_SkypePhone);
  PublishText(t, "D_Fax", &TCatAddressItem::D_Fax);
  PublishText(t, "D_Address", &TCatAddressItem::D_Address);
  PublishText(t, "D_PostCode", &TCatAddressItem::D_PostCode);
  PublishText(t, "D_Locality", &TCatAddressItem::D_Locality);
  PublishNumber(t, "D_Country", &TCatAddressItem::D_Country);
  PublishText(t, "D_HomeWWW", &TCatPersonItem::D_HomeWWW);
  PublishText(t, "D_HomeEmail", &TCatPersonItem::D_HomeEmail);
  PublishText(t, "D_HomePhone", &TCatPersonItem::D_HomePhone);
  PublishText(t, "D_HomeSkypePhone", &TCatPersonItem::D_HomeSkypePhone);
  PublishText(t, "D_HomeMobilePhone", &TCatPersonItem::D_HomeMobilePhone);
  PublishText(t, "D_HomeFax", &TCatPersonItem::D_HomeFax);
  PublishText(t, "D_HomeAddress", &TCatPersonItem::D_HomeAddress);
  PublishText(t, "D_HomePostCode", &TCatPersonItem::D_HomePostCode);
  PublishText(t, "D_HomeLocality", &TCatPersonItem::D_HomeLocality);
  PublishNumber(t, "D_HomeCountry", &TCatPersonItem::D_HomeCountry);
  PublishText(t, "D_InvName", &TCatAddressItem::D_InvName);
  PublishText(t, "D_InvAddress", &TCatAddressItem::D_InvAddress);
  PublishText(t, "D_InvPostCode", &TCatAddressItem::D_InvPostCode);
  PublishText(t, "D_InvLocality", &TCatAddressItem::D_InvLocality);
  PublishNumber(t, "D_InvCountry", &TCatAddressItem::D_InvCountry);
  PublishText(t, "D_InvNIP", &TCatAddressItem::D_InvNIP);
  PublishText(t, "D_InvPerson", &TCatAddressItem::D_InvPerson);
  PublishText(t, "D_BankName", &TCatAddressItem::D_BankName);
  PublishText(t, "D_BankAccount", &TCatAddressItem::D_BankAccount);
  t.String("Name", &TCatPersonItem::Name);
  t.String("FamilyName", &TCatPersonItem::FamilyName);
  t.Integer("Title", &TCatPersonItem::Title);
  t.String("MobilePhone", &TCatPersonItem::MobilePhone);
  t.String("HomeWWW", &TCatPersonItem::HomeWWW);
  t.String("HomeEmail", &TCatPersonItem::HomeEmail);
  t.String("HomePhone", &TCatPersonItem::HomePhone);
  t.String("HomeSkypePhone", &TCatPersonItem::HomeSkypePhone);
  t.String("HomeMobilePhone", &TCatPersonItem::HomeMobilePhone);
  t.String("HomeFax", &TCatPersonItem::HomeFax);
  t.String("HomeAddress", &TCatPersonItem::HomeAddress);
  t.String("HomePostCode", &TCatPersonItem::HomePostCode);
  t.String("HomeLocality", &TCatPersonItem::HomeLocality);
  t.Integer("HomeCountry", &TCatPersonItem::HomeCountry);
  t.String("BankName", &TCatPersonItem::BankName);
  t.String("BankAccount", &TCatPersonItem::BankAccount);
  t.Integer("Activities", &TCatPersonItem::GetActivities, &TCatPersonItem::SetActivities);
  PublishText(t, "PowersNo", &TCatPersonItem::PowersNo);
  t.Add({"PowersDate", TPropKind::Float,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const TCatPersonItem&>(o).PowersDate); },
         [](TStreamableObject& o, const TPropValue& v) { static_cast<TCatPersonItem&>(o).PowersDate = v.AsFloat(); }});
  t.String("PowersDateStr", &TCatPersonItem::PowersDateStr, &TCatPersonItem::SetPowersDateStr);
}

TCatPersonItem::TCatPersonItem() : D_Title(kNoValueInt), D_HomeCountry(kNoValueInt), PowersDate(kNoValueFloat) {}

std::string TCatPersonItem::Name() const { return D_Name.empty() ? SymbolPart(GetDisplaySymbol(), true) : D_Name; }

std::string TCatPersonItem::FamilyName() const {
  return D_FamilyName.empty() ? SymbolPart(GetDisplaySymbol(), false) : D_FamilyName;
}

int32_t TCatPersonItem::HomeCountry() const { return D_HomeCountry == kNoValueInt ? Country() : D_HomeCountry; }

std::string TCatPersonItem::InvAddress() const { return D_InvAddress.empty() ? HomeAddress() : D_InvAddress; }
std::string TCatPersonItem::InvPostCode() const { return D_InvPostCode.empty() ? HomePostCode() : D_InvPostCode; }
std::string TCatPersonItem::InvLocality() const { return D_InvLocality.empty() ? HomeLocality() : D_InvLocality; }
int32_t TCatPersonItem::InvCountry() const { return D_InvCountry == kNoValueInt ? HomeCountry() : D_InvCountry; }

std::string TCatPersonItem::PowersDateStr() const {
  return IsNoValueFloat(PowersDate) ? std::string() : ShortDateText(PowersDate);
}

void TCatPersonItem::SetPowersDateStr(const std::string& text) {
  double date = 0;
  PowersDate = ParseShortDate(TrimStr(text), date) ? date : kNoValueFloat;
}

std::string TCatPersonItem::GetDescription() const {
  if (const std::string given = GetD_Description(); !TrimStr(given).empty()) return given;
  const std::string name = Name(), family = FamilyName();
  if (name.empty() || family.empty()) return name + family;
  return name + " " + family;
}

void TCatPersonItem::Load(TObjectStream& s) {
  TCustomCatFirmOrPersonItem::Load(s);
  PersonFieldStream("read").LoadFields(s, *this);
  DesignerStampPicture.Load(s);
}

void TCatPersonItem::Store(TObjectStream& s) const {
  const IItemFieldStream& fields = PersonFieldStream("written");
  TCustomCatFirmOrPersonItem::Store(s);
  fields.StoreFields(s, *this);
  DesignerStampPicture.Store(s);
}

void TCatPersonItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCustomCatFirmOrPersonItem::GetCopy(dest);
  auto& d = static_cast<TCatPersonItem&>(*dest);
  d.D_Name = D_Name, d.D_FamilyName = D_FamilyName, d.D_MobilePhone = D_MobilePhone, d.D_Title = D_Title;
  d.D_HomeWWW = D_HomeWWW, d.D_HomeEmail = D_HomeEmail, d.D_HomePhone = D_HomePhone;
  d.D_HomeSkypePhone = D_HomeSkypePhone, d.D_HomeMobilePhone = D_HomeMobilePhone, d.D_HomeFax = D_HomeFax;
  d.D_HomeAddress = D_HomeAddress, d.D_HomePostCode = D_HomePostCode, d.D_HomeLocality = D_HomeLocality;
  d.D_HomeCountry = D_HomeCountry, d.PowersNo = PowersNo, d.PowersDate = PowersDate;
  d.DesignerStampPicture = DesignerStampPicture;
}

}  // namespace hqz
