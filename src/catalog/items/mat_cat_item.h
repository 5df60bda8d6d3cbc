#pragma once
// An entry of a bill of materials: it refers to a real catalogue item by
// symbol and pipe symbol, and while linked shows that item's texts.
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"

namespace hqz {

class TMatCatItem : public TSDPCatItem {
  HQZ_CLASS(TMatCatItem)
 public:
  TCatItem* Link = nullptr;  // not owned
  std::string PipeSymbol;

  std::string GetSymbol() const override { return Link ? Link->GetSymbol() : TSDPCatItem::GetSymbol(); }
  std::string GetDisplaySymbol() const override;
  std::string GetDescription() const override;
  std::string GetProducer() const override { return Link ? Link->GetProducer() : TSDPCatItem::GetProducer(); }
  std::string GetPipeSymbol() const override { return Link ? Link->GetPipeSymbol() : PipeSymbol; }
  TCatItem* GetBlockPicture() const override { return Link ? Link->GetBlockPicture() : TSDPCatItem::GetBlockPicture(); }
  // The own symbol, a TAB and the own display symbol when they differ, "|" and the pipe symbol when set.
  std::string SymbolField() const override;
  // Links to the catalogue's item of the symbol and pipe symbol.
  void SetCat(TCustomCat* cat) override;
  void Load(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// A catalogue's item that documents stand under, with its level in the tree.
class TCatDocItem : public TSDPCatItem {
  HQZ_CLASS(TCatDocItem)
 public:
  // The level of the bound tree node, else its own.
  int32_t GetTreeLevel() const override;
  void SetTreeLevel(int32_t level) override { treeLevel_ = static_cast<int16_t>(level); }
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int16_t treeLevel_ = 0;
};

}  // namespace hqz
