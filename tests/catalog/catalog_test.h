#pragma once
// The fixture of catalogue tests: program-wide values reset, the catalogue
// classes and two test item classes registered, recording message boxes.
#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "support/message_test.h"

namespace hqz::test {

// A registered item of the plain symbol-description-producer layout.
class TTestCatItem : public TSDPCatItem {
  HQZ_CLASS(TTestCatItem)
};
// A registered item of the picture and block layout.
class TTestBlockItem : public TSDPPicBloCatItem {
  HQZ_CLASS(TTestBlockItem)
};
inline constexpr uint32_t kTestItemId = 0x0104F001;
inline constexpr uint32_t kTestBlockItemId = 0x0104F002;

std::unique_ptr<TTestCatItem> MakeItem(const std::string& symbol, const std::string& description = {},
                                       int32_t typ = 0);

class TCatalogTest : public TMessageTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace hqz::test
