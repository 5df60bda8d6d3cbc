// A record of 50 property fields linked to 10 000 objects in turn, every
// field read once per object, beside reading the same values through the
// objects' members directly. The fields resolve their property names once
// per class and read through the properties' typed getters, so the record
// stays within a small factor of direct access.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/property_link.h"

namespace {

using namespace hqz;

constexpr int kFields = 50;
constexpr int kObjects = 10000;

class TBenchObject : public TStreamableObject {
  HQZ_CLASS(TBenchObject)
 public:
  static void Publish(TPropertyTable& t) {
    for (int i = 0; i < kFields; ++i)
      t.Add({.Name = "V" + std::to_string(i), .Kind = TPropKind::Float, .GetFloat = [i](const TStreamableObject& o) {
               return static_cast<const TBenchObject&>(o).Values[i];
             }});
  }
  std::array<double, kFields> Values{};
};
HQZ_DEFINE_CLASS(TBenchObject, TStreamableObject)

class TBenchField : public TQKField {
 public:
  TPropertyLink Property;
  uint8_t GetValueKind() const override { return fvkFloat; }
  bool IsPropertyBound() const override { return true; }
  double GetAsFloat() const override { return Property.GetFloat(*GetLinkedObject()); }
};

std::vector<std::unique_ptr<TBenchObject>> MakeObjects() {
  std::vector<std::unique_ptr<TBenchObject>> objects;
  for (int n = 0; n < kObjects; ++n) {
    auto obj = std::make_unique<TBenchObject>();
    for (int i = 0; i < kFields; ++i) obj->Values[i] = n + i * 0.5;
    objects.push_back(std::move(obj));
  }
  return objects;
}

void BM_DirectMemberAccess(benchmark::State& state) {
  const auto objects = MakeObjects();
  for (auto _ : state) {
    double sum = 0;
    for (const auto& obj : objects)
      for (int i = 0; i < kFields; ++i) sum += obj->Values[i];
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DirectMemberAccess)->Unit(benchmark::kMillisecond);

void BM_RecordOfPropertyFields(benchmark::State& state) {
  const auto objects = MakeObjects();
  TComponent module;
  auto* record = module.CreateComponent<TQKDBRecord>("R_Bench");
  std::vector<TBenchField*> fields;
  for (int i = 0; i < kFields; ++i) {
    auto* f = module.CreateComponent<TBenchField>("PF_V" + std::to_string(i));
    f->Property.SetName("V" + std::to_string(i));
    f->SetRecord(record);
    fields.push_back(f);
  }
  for (auto _ : state) {
    double sum = 0;
    for (const auto& obj : objects) {
      record->LinkObject(obj.get());
      const int32_t count = record->GetFieldCount();
      for (int32_t i = 0; i < count; ++i) sum += record->GetField(i)->GetAsFloat();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RecordOfPropertyFields)->Unit(benchmark::kMillisecond);

}  // namespace
