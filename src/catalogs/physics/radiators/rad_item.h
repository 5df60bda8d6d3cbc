#pragma once
// Radiator catalogue items: a radiator type (TCatRadItem) with its thermal
// characteristic, dimensions per element, sizes, hydraulic rows and
// connection variants, and a radiator series (TCatRadSeriesItem,
// rad_series.h), the types of one range that differ in height. Both answer
// the questions of TCatRadItem0: geometry of a size, output of a size and
// the choice of the size that covers a heat load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "catalogs/physics/radiators/rad_item_rows.h"

namespace hqz {

// The search-field id of SearchText for "Symbol wbudowanego zaworu".
inline constexpr int32_t kSearchValveSymbol = 20;

// The status of a size selection.
enum TRadSelectStatus : uint8_t {
  rsFound = 0,        // at least 97 % of the load and at most 20 W short of it
  rsNoTempDiff = 1,   // the supply is not above the room temperature: nothing computed
  rsNoLoad = 2,       // the load is not above 0: the first size
  rsTooSmall = 3,     // no size is large enough: the last size
  rsTooLong = 4,      // the size found is longer than Lmax
  rsNoSelection = 5,  // nothing to choose from, or the output could not be computed: no item
};

// What a size selection hands back beside the chosen item.
struct TRadSelection {
  int32_t Index = 0;
  double Q = kNoValueFloat;  // W
  uint8_t Status = rsNoSelection;
};

class TCatRadItem0 : public TSDPPicBloCatItem {
  HQZ_CLASS(TCatRadItem0)
 public:
  // Bits of RadFlags.
  static constexpr uint32_t kPrefL = 4, kKvPerItem = 8, kMirrorValve = 32;
  static constexpr int32_t kMaxSymbolLength = 20;
  static constexpr double kValveOffset = 0.1;
  static void Publish(TPropertyTable& t);

  uint32_t GetRadFlags() const { return radFlags_; }
  void SetRadFlags(uint32_t flags) { radFlags_ = flags; }
  bool GetPrefL() const { return (radFlags_ & kPrefL) != 0; }
  void SetPrefL(bool on) { SetRadFlag(kPrefL, on); }
  bool GetKvPerItem() const { return (radFlags_ & kKvPerItem) != 0; }
  void SetKvPerItem(bool on) { SetRadFlag(kKvPerItem, on); }
  bool GetMirrorValve() const { return (radFlags_ & kMirrorValve) != 0; }
  void SetMirrorValve(bool on) { SetRadFlag(kMirrorValve, on); }

  virtual uint32_t GetConnTypes() const { return 0; }
  virtual std::string GetDztSymbol() const { return {}; }
  virtual void SetDztSymbol(const std::string&) {}
  // First size; no value without sizes.
  virtual double GetMinLength() const = 0;
  virtual double GetMinHeight() const = 0;
  virtual double GetMinDepth() const = 0;
  // Last size; no value without sizes.
  virtual double GetMaxLength() const = 0;
  virtual double GetMaxHeight() const = 0;
  virtual double GetMaxDepth() const = 0;
  // Size I, the index clamped to the sizes; no value without sizes.
  virtual double GetLength(int32_t i) const = 0;
  virtual double GetDepth(int32_t i) const = 0;
  virtual double GetHeight(int32_t i) const = 0;
  virtual double GetConnLength(int32_t i) const = 0;
  virtual double GetConnHeight(int32_t i) const = 0;
  virtual double GetValveOffset() const { return kValveOffset; }
  // The size chosen for the load, and with it its index, output and status
  // in Result. Null (status rsNoSelection) when there is nothing to choose
  // from or the output cannot be computed; a caller must show that.
  virtual TCatRadItem0* SelectSize(TRadSelection& result, double ts, double ti, double m, double load, double beta,
                                   double lMax, double hMax) = 0;
  bool HasConnVariant(int32_t v) const { return v >= 0 && v < 32 && (GetConnTypes() >> v & 1) != 0; }
  // The code upper-cased, found among kRadConnCodes.
  bool HasConnType(const std::string& code) const;
  virtual bool HasSize(double x) const = 0;
  // β3 of connection variant V; 1 when the variant has no row or no value.
  virtual double GetBeta3(int32_t v) const = 0;
  // The catalogue number of size I; empty in the base.
  virtual std::string GetSizeCatSymbol(int32_t) const { return {}; }
  // After the item fields: the valve symbol (kSearchValveSymbol).
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;

  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void SetRadFlag(uint32_t bit, bool on) { radFlags_ = on ? (radFlags_ | bit) : (radFlags_ & ~bit); }

 private:
  uint32_t radFlags_ = 0;
};

class TCatRadItem : public TCatRadItem0 {
  HQZ_CLASS(TCatRadItem)
 public:
  static void Publish(TPropertyTable& t);
  TCatRadItem();
  ~TCatRadItem() override;

  // The thermal characteristic and the dimensions (m, m², m³, kg).
  double C1, C2, MC, A0, A1, H, H0, Hel, G0, Gel, L0, Lel, F0, Fel, V0, Vel, M0, Mel;
  std::string CatSymbolTemplate;
  uint32_t ConnTypes = 0;
  uint32_t KvDnSet = 0;

  double GetNC() const;
  void SetNC(double n);
  double GetV0L() const;
  void SetV0L(double litres);
  double GetVelL() const;
  void SetVelL(double litres);
  const std::string& GetCatSymbolTemplate() const { return CatSymbolTemplate; }
  void SetCatSymbolTemplate(const std::string& text) { CatSymbolTemplate = text; }

  // ---- rows ----
  int32_t SizeCount() const { return static_cast<int32_t>(sizes_.size()); }
  TRadNItem& Size(int32_t i) const { return RowAt(sizes_, i); }
  // Appended when I is at or past the end.
  void InsertSize(int32_t i, std::unique_ptr<TRadNItem> size);
  void DeleteSize(int32_t i);
  void DeleteAllSizes() { sizes_.clear(); }
  int32_t KvDnCount() const { return static_cast<int32_t>(kvDn_.size()); }
  TRadKvDnItem& KvDn(int32_t i) const { return RowAt(kvDn_, i); }
  void InsertKvDn(int32_t i, std::unique_ptr<TRadKvDnItem> row);
  void DeleteKvDn(int32_t i);
  int32_t ConnCount() const { return static_cast<int32_t>(conn_.size()); }
  TRadConnItem& Conn(int32_t i) const { return RowAt(conn_, i); }
  // The element count of size I after clamping; no value without sizes.
  int32_t GetNel(int32_t i) const;
  // The clamped index, -1 without sizes.
  int32_t ClampIndex(int32_t i) const;

  // ---- answers ----
  uint32_t GetConnTypes() const override { return ConnTypes; }
  std::string GetDztSymbol() const override { return dztSymbol_; }
  // Trimmed.
  void SetDztSymbol(const std::string& text) override;
  double GetMinLength() const override { return GetLength(0); }
  double GetMinHeight() const override { return GetHeight(0); }
  double GetMinDepth() const override { return GetDepth(0); }
  double GetMaxLength() const override { return GetLength(SizeCount() - 1); }
  double GetMaxHeight() const override { return GetHeight(SizeCount() - 1); }
  double GetMaxDepth() const override { return GetDepth(SizeCount() - 1); }
  double GetLength(int32_t i) const override;
  double GetDepth(int32_t i) const override;
  double GetHeight(int32_t i) const override;
  double GetConnLength(int32_t i) const override;
  double GetConnHeight(int32_t i) const override;
  // The conventional surface F0 + Nel × Fel of size I.
  double GetSurface(int32_t i) const;
  // DztInSeriesIndex of size I (not clamped).
  int32_t GetValveIndex(int32_t i) const { return Size(i).DztInSeriesIndex; }
  std::string GetSizeCatSymbol(int32_t i) const override;
  // After the item fields and the valve: the catalogue number of every size
  // in turn (kSearchCatNumber).
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;
  // Volume (m³) and mass (kg) of Count radiators of size I; a negative or
  // missing result is no value; the price is always no value.
  void GetMassAndVolume(int32_t i, int32_t count, double& price, double& mass, double& volume) const;

  // Output and selection (rad_output.cpp, rad_selection.cpp).
  // The output of size I in W; 0 when ts is not above ti; no value (with the
  // check result telling why) when the data give no output.
  double GetOutput(int32_t i, double ts, double ti, double m, double beta) const;
  TCatRadItem0* SelectSize(TRadSelection& result, double ts, double ti, double m, double load, double beta, double lMax,
                           double hMax) override;
  // The size of element count X, or with PrefL of length X; both within
  // kSizeTolerance. False with Index at the last size when none is.
  bool FindSize(int32_t& index, double x) const;
  bool HasSize(double x) const override;
  double GetBeta3(int32_t v) const override;

  bool IsEmpty() const override;
  // Drops the empty hydraulic rows at the end and the empty sizes; rebuilds
  // KvDnSet and ConnTypes.
  void Pack() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The older 16-bit form (rad_item16.cpp).
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // The tolerance of a fixed size: element counts and lengths within it match.
  static constexpr double kSizeTolerance = 0.01;

 private:
  // The element count of the clamped size I, no value without sizes.
  double NelAt(int32_t i) const;
  // Dimension Base + Nel × PerElement of the clamped size I.
  double Dimension(int32_t i, double base, double perElement) const;
  void FillConnRows();
  void Load16Sizes(TObjectStream& s);
  void Store16Sizes(TObjectStream& s) const;

  std::string dztSymbol_;
  std::vector<std::unique_ptr<TRadNItem>> sizes_;
  std::vector<std::unique_ptr<TRadKvDnItem>> kvDn_;
  std::vector<std::unique_ptr<TRadConnItem>> conn_;
};

}  // namespace hqz
