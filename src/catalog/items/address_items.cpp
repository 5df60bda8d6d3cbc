/*
 * Keeps contact and invoicing data, where an unset invoicing name, address part or country falls
 * back to the ordinary one. Callers read through virtual getters, while copying and 16-bit loading
 * work on the stored D_ fields. The 16-bit record has fewer strings than the item has fields, so
 * Store16 packs pairs of values with a bar and writes the postal address as one line, and Load16
 * splits the pairs again.
 */
#include "catalog/items/address_items.h"

#include "catalog/base/catalog_globals.h"
#include "core/collections/int_set.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr char kSeparator = '|';

// Text, followed by the separator and Extra when Extra is not blank.
std::string Joined(const std::string& text, const std::string& extra) {
  // A blank Extra adds no bar: phone "12" with no WWW is written as "12", with WWW "x.y" as
  // "12|x.y".
  return TrimStr(extra).empty() ? text : text + kSeparator + extra;
}

// Cuts at the first bar only, so further bars stay in the second part. Without a bar the whole
// text goes to First and Second becomes empty, which also overwrites an older value.
void Split(const std::string& text, std::string& first, std::string& second) {
  const size_t bar = text.find(kSeparator);
  first = TrimStr(text.substr(0, bar));
  second = bar == std::string::npos ? std::string() : TrimStr(text.substr(bar + 1));
}

// Which part of a value a line of the address takes.
enum class TPart { Whole, First, Second };

// Before the first "|" for the first line, after it for the second, the
// whole value for a one-line address or a value that holds none.
std::string PartFor(const std::string& value, TPart part) {
  // With "00-001|00-950", First gives "00-001", Second "00-950" and Whole the text with its bar. A
  // value without a bar serves both lines alike.
  const size_t bar = value.find(kSeparator);
  if (bar == std::string::npos || part == TPart::Whole) return value;
  return part == TPart::Second ? value.substr(bar + 1) : value.substr(0, bar);
}

}  // namespace

HQZ_DEFINE_CLASS(TCatAddressItem, TSDPPicCatItem)
HQZ_DEFINE_CLASS(TCustomCatFirmOrPersonItem, TCatAddressItem)

void TCatAddressItem::Publish(TPropertyTable& t) {
  // The getters are registered, not the fields, so an invoicing property that is not filled in
  // shows its fallback value. The bank name and account have no entry here.
  t.String("WWW", &TCatAddressItem::WWW);
  t.String("Email", &TCatAddressItem::Email);
  t.String("Phone", &TCatAddressItem::Phone);
  t.String("SkypePhone", &TCatAddressItem::SkypePhone);
  t.String("Fax", &TCatAddressItem::Fax);
  t.String("Address", &TCatAddressItem::Address);
  t.String("PostCode", &TCatAddressItem::PostCode);
  t.String("Locality", &TCatAddressItem::Locality);
  t.Integer("Country", &TCatAddressItem::Country);
  t.String("InvName", &TCatAddressItem::InvName);
  t.String("InvAddress", &TCatAddressItem::InvAddress);
  t.String("InvPostCode", &TCatAddressItem::InvPostCode);
  t.String("InvLocality", &TCatAddressItem::InvLocality);
  t.String("InvPerson", &TCatAddressItem::InvPerson);
  t.Integer("InvCountry", &TCatAddressItem::InvCountry);
  t.String("InvNIP", &TCatAddressItem::InvNIP);
}

// No country is kNoValueInt rather than 0; InvCountry depends on that to know when to fall back.
TCatAddressItem::TCatAddressItem() : D_Country(kNoValueInt), D_InvCountry(kNoValueInt) { SetTyp(1); }

void TCatAddressItem::SetText(std::string& field, const std::string& value) { field = TrimStr(value); }

// Blanks alone count as not filled in. The fallback goes through the virtual getter, so a derived
// class that overrides Address, for instance, also changes InvAddress.
std::string TCatAddressItem::InvName() const { return TrimStr(D_InvName).empty() ? GetDescription() : D_InvName; }
std::string TCatAddressItem::InvAddress() const { return TrimStr(D_InvAddress).empty() ? Address() : D_InvAddress; }
std::string TCatAddressItem::InvPostCode() const { return TrimStr(D_InvPostCode).empty() ? PostCode() : D_InvPostCode; }
std::string TCatAddressItem::InvLocality() const { return TrimStr(D_InvLocality).empty() ? Locality() : D_InvLocality; }
// When neither country is set the result is still kNoValueInt.
int32_t TCatAddressItem::InvCountry() const { return D_InvCountry == kNoValueInt ? Country() : D_InvCountry; }

// Address "Main St 1|PO Box 5", post code "00-001|00-950" and locality "Warsaw" give "Main St 1,
// 00-001 Warsaw; PO Box 5, 00-950 Warsaw". The bar in the address alone decides whether there are
// two lines; a one-line address takes post code and locality whole, even if they hold a bar.
std::string TCatAddressItem::FullAddress() const {
  const std::string address = Address(), postCode = PostCode(), locality = Locality();
  auto line = [&](const std::string& first, TPart part) {
    std::string text = first;
    if (!postCode.empty()) text += ", " + PartFor(postCode, part);
    if (!locality.empty()) text += " " + PartFor(locality, part);
    return text;
  };
  const size_t bar = address.find(kSeparator);
  if (bar == std::string::npos) return line(address, TPart::Whole);
  return line(address.substr(0, bar), TPart::First) + "; " + line(address.substr(bar + 1), TPart::Second);
}

bool TCatAddressItem::SearchText(const std::string& text, int32_t options, const TIntSet& fields) const {
  if (TSDPPicCatItem::SearchText(text, options, fields)) return true;
  // Pointers to virtual member functions, so the values searched are those an overriding getter
  // returns.
  const std::pair<int32_t, std::string (TCatAddressItem::*)() const> kFields[] = {
      {kSearchAddress, &TCatAddressItem::Address},
      {kSearchPhone, &TCatAddressItem::Phone},
      {kSearchSkypePhone, &TCatAddressItem::SkypePhone},
      {kSearchFax, &TCatAddressItem::Fax},
      {kSearchWWW, &TCatAddressItem::WWW},
      {kSearchEmail, &TCatAddressItem::Email},
      {kSearchInvNIP, &TCatAddressItem::InvNIP},
  };
  for (const auto& [id, get] : kFields)
    if (fields.Contains(id) && ContainsText(text, (this->*get)(), options)) return true;
  // The name lookup is supplied from outside and may be unset; the country is then left out of the
  // search.
  const auto& countryName = CatalogGlobals().CountryName;
  return fields.Contains(kSearchCountry) && countryName && ContainsText(text, countryName(Country()), options);
}

// Calls the loader of TCatItem, not of the direct base, because the strings after that part have
// an order of their own. It must stay the same as in Store16.
void TCatAddressItem::Load16(TObjectStream& s) {
  TCatItem::Load16(s);
  SetTyp(1);
  SetSymbol(s.ReadStr());
  SetD_DescriptionRaw(s.ReadStr());
  s.ReadStr();  // reserved
  Split(s.ReadStr(), D_Phone, D_WWW);
  Split(s.ReadStr(), D_Fax, D_Email);
  SetText(D_Address, s.ReadStr());
}

void TCatAddressItem::Store16(TObjectStream& s) const {
  TCatItem::Store16(s);
  s.WriteStr(GetSymbol());
  s.WriteStr(GetD_Description());
  // Fills the place that Load16 reads and drops; without it each later string would be read into
  // the wrong field.
  s.WriteStr({});
  s.WriteStr(Joined(Phone(), WWW()));
  s.WriteStr(Joined(Fax(), Email()));
  // Post code and locality are merged into this line, and Load16 puts all of it into D_Address.
  // The Skype phone and the invoicing and bank fields are not written to this form.
  s.WriteStr(FullAddress());
}

// The object is created before the base class is called, so the base finds Dest set and only fills
// it. A Dest passed in must be of this class or a derived one, since the cast is unchecked. Raw
// fields are copied, so blank invoicing fields stay blank and keep their fallback.
void TCatAddressItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicCatItem::GetCopy(dest);
  auto& d = static_cast<TCatAddressItem&>(*dest);
  d.D_WWW = D_WWW, d.D_Email = D_Email, d.D_Phone = D_Phone, d.D_SkypePhone = D_SkypePhone, d.D_Fax = D_Fax;
  d.D_Address = D_Address, d.D_PostCode = D_PostCode, d.D_Locality = D_Locality, d.D_Country = D_Country;
  d.D_InvName = D_InvName, d.D_InvAddress = D_InvAddress, d.D_InvPostCode = D_InvPostCode;
  d.D_InvLocality = D_InvLocality, d.D_InvPerson = D_InvPerson, d.D_InvCountry = D_InvCountry;
  d.D_InvNIP = D_InvNIP, d.D_BankName = D_BankName, d.D_BankAccount = D_BankAccount;
}

void TCustomCatFirmOrPersonItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCatAddressItem::GetCopy(dest);
  static_cast<TCustomCatFirmOrPersonItem&>(*dest).Activities = Activities;
}

}  // namespace hqz
