// Writing and reading one million mixed primitives through the object stream
// (from memory and from a file), beside a baseline that appends the same
// bytes to a plain buffer and takes them from it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

// Each benchmark here moves the same groups of five values: an integer, a double, a byte, a word
// and a short string. WriteMixed fixes their order, and ReadMixed and the plain loops repeat it by
// hand, so a change to one group layout has to be made in all of them. The read benchmarks first
// fill a stream or a file outside the timed loop, then sum what they read so that the reads have a
// visible result.
constexpr int kCount = 1000000;  // primitives per run, in groups of five

void WriteMixed(TObjectStream& s) {
  for (int i = 0; i < kCount / 5; ++i) {
    s.WriteInteger(i);
    s.WriteDouble(i * 0.5);
    s.WriteByte(static_cast<uint8_t>(i));
    s.WriteWord(static_cast<uint16_t>(i));
    s.WriteStr("abc");
  }
}

// The type deduced for v decides how many bytes go out, so the casts at the calls matter: a group
// takes 4 + 8 + 1 + 2 + 2 + 3 = 20 bytes. Only trivially copyable values may be passed.
template <class T>
void Append(std::string& buf, T v) {
  buf.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void BM_PlainBufferAppend(benchmark::State& state) {
  for (auto _ : state) {
    std::string buf;
    for (int i = 0; i < kCount / 5; ++i) {
      Append(buf, int32_t{i});
      Append(buf, i * 0.5);
      Append(buf, static_cast<uint8_t>(i));
      Append(buf, static_cast<uint16_t>(i));
      // The string's length goes ahead of its characters as two bytes, the prefix that the plain
      // read loop takes back as n.
      Append(buf, uint16_t{3});
      buf.append("abc", 3);
    }
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainBufferAppend)->Unit(benchmark::kMillisecond);

void BM_ObjectStreamWrite(benchmark::State& state) {
  for (auto _ : state) {
    auto s = TObjectStream::CreateMemory();
    WriteMixed(*s);
    benchmark::DoNotOptimize(s->GetSize());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ObjectStreamWrite)->Unit(benchmark::kMillisecond);

void BM_PlainBufferRead(benchmark::State& state) {
  auto w = TObjectStream::CreateMemory();
  WriteMixed(*w);
  const std::string& bytes = w->MemoryData();
  for (auto _ : state) {
    size_t pos = 0;
    int64_t sum = 0;
    // memcpy is needed because the fields are packed: in the first group the word starts at offset
    // 13, where a direct uint16_t read would be misaligned.
    auto take = [&](auto& v) {
      std::memcpy(&v, bytes.data() + pos, sizeof v);
      pos += sizeof v;
    };
    for (int i = 0; i < kCount / 5; ++i) {
      int32_t a;
      double b;
      uint8_t c;
      uint16_t d, n;
      // The comma operator runs these from left to right, which keeps pos in step with the stored
      // order; function arguments would not guarantee that.
      take(a), take(b), take(c), take(d), take(n);
      std::string str(bytes.data() + pos, n);
      pos += n;
      sum += a + c + d + static_cast<int64_t>(b) + static_cast<int64_t>(str.size());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainBufferRead)->Unit(benchmark::kMillisecond);

// Each read is a statement of its own, so the order matches WriteMixed. The sum is 64-bit because
// the integers alone add up to about 2e10; group 3 adds 3 + 1 + 3 + 3 + 3 = 13.
int64_t ReadMixed(TObjectStream& s) {
  int64_t sum = 0;
  for (int i = 0; i < kCount / 5; ++i) {
    sum += s.ReadInteger();
    sum += static_cast<int64_t>(s.ReadDouble());
    sum += s.ReadByte();
    sum += s.ReadWord();
    sum += static_cast<int64_t>(s.ReadStr().size());
  }
  return sum;
}

void BM_ObjectStreamRead(benchmark::State& state) {
  auto w = TObjectStream::CreateMemory();
  WriteMixed(*w);
  for (auto _ : state) {
    // The copy of the block into the stream is no part of reading it.
    state.PauseTiming();
    auto s = TObjectStream::CreateMemory(w->MemoryData());
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadMixed(*s));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ObjectStreamRead)->Unit(benchmark::kMillisecond);

void BM_ObjectStreamFileRead(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "hqz_bench_XXXXXX").string();
  // mkdtemp overwrites the X characters inside dir itself, so the path must be built from dir
  // after this call.
  if (!::mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = dir + "/mixed.bin";
  {
    auto w = TObjectStream::CreateFile(path, fmCreate);
    WriteMixed(*w);
    // The file is closed before the timed loop opens it for reading. That loop includes opening
    // the file in each round.
    w->Close();
  }
  for (auto _ : state) {
    auto s = TObjectStream::CreateFile(path, fmOpenRead);
    benchmark::DoNotOptimize(ReadMixed(*s));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ObjectStreamFileRead)->Unit(benchmark::kMillisecond);

}  // namespace
