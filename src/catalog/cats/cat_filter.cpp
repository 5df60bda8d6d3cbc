/*
 * Decides which items pass a type and producer filter, and gathers the rows of the filter's combo
 * boxes. A row text from CatProducerRowText can come back through SetProducerText, which cuts the
 * producer out behind the tab and derives the mode that PassesProducer tests. The collector keeps
 * its rows unique in order of arrival and sorts copies on request. The row colour is that of the
 * first item state that applies.
 */
#include "catalog/cats/cat_filter.h"

#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "core/collections/int_set.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"

namespace hqz {

// The filter starts on "Wszyscy", which lets every producer through.
TCatItemFilter::TCatItemFilter() : ProducerText(LoadStr(kTextAllProducers)) {}

bool TCatItemFilter::TypesActive() const { return Types && !Types->IsEmpty(); }

bool TCatItemFilter::SetProducerText(const std::string& text) {
  const size_t tab = text.find('\t');
  // "Foo\tF1" gives "F1". The cut is at the first tab, so a later one stays part of the producer.
  const std::string producer = tab == std::string::npos ? text : text.substr(tab + 1);
  if (producer == ProducerText) return false;
  ProducerText = producer;
  if (producer == LoadStr(kTextAllProducers))
    ProducerMode = cpmAll;
  else if (producer.empty() || producer == LoadStr(kTextOtherProducers))
    ProducerMode = cpmWithoutProducer;
  else
    ProducerMode = cpmOneProducer;
  return true;
}

bool TCatItemFilter::PassesType(const TCatItem& item) const {
  return !TypesActive() || Types->Contains(item.GetTypExt());
}

bool TCatItemFilter::PassesProducer(const TCatItem& item) const {
  if (ProducerMode == cpmAll) return true;
  const std::string producer = item.GetProducer();
  if (producer == ProducerText) return true;
  return ProducerMode == cpmWithoutProducer && producer.empty();
}

std::string CatProducerRowText(const TCatItem& item) {
  const std::string producer = item.GetProducer();
  if (producer.empty()) return {};
  const std::string shown = item.GetDisplayProducer();
  return shown == producer ? producer : shown + "\t" + producer;
}

void TCatFilterCombosFill::Add(TCatItem& item, const TCustomCat& cat) {
  if (producers_) AddProducer(item);
  if (types_) AddType(item, cat);
}

void TCatFilterCombosFill::AddProducer(const TCatItem& item) { AddProducerRow(CatProducerRowText(item)); }

void TCatFilterCombosFill::AddProducerRow(const std::string& row) {
  // An item without producer gives an empty row and adds nothing here.
  if (row.empty() || std::find(producerRows_.begin(), producerRows_.end(), row) != producerRows_.end()) return;
  producerRows_.push_back(row);
}

void TCatFilterCombosFill::AddType(TCatItem& item, const TCustomCat& cat) {
  AddTypeRow({cat.GetTypCaption(item.GetTypExt()), &item});
}

void TCatFilterCombosFill::AddTypeRow(const TCatAuxEntry& row) {
  // Only captions are compared. Types the catalogue has no caption for come with an empty text and
  // therefore share one row.
  const auto same = [&row](const TCatAuxEntry& e) { return e.Text == row.Text; };
  if (std::find_if(typeRows_.begin(), typeRows_.end(), same) != typeRows_.end()) return;
  typeRows_.push_back(row);
}

std::vector<std::string> TCatFilterCombosFill::SortedProducers() const {
  std::vector<std::string> rows = producerRows_;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  return rows;
}

TCatAuxList TCatFilterCombosFill::SortedTypes() const {
  TCatAuxList rows = typeRows_;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TCatAuxEntry& a, const TCatAuxEntry& b) { return AnsiCompareText(a.Text, b.Text) < 0; });
  return rows;
}

TColor CatItemRowColour(const TCatItem& item, bool hasDisplaySymbol) {
  const TCatalogGlobals& g = CatalogGlobals();
  // The order matters where states combine: a recommended item that also needs ordering gets the
  // recommended colour here, while TCatItem::GetBackgroundColor ranks need-order first.
  if (!item.GetVisible()) return g.HiddenColor;
  if (item.GetRecommended()) return g.RecommendedColor;
  if (item.GetRemoved()) return g.RemovedColor;
  if (item.GetNeedOrder()) return g.NeedOrderColor;
  if (!hasDisplaySymbol) return g.EmptySymbolColor;
  return item.GetBackgroundColor();
}

}  // namespace hqz
