#pragma once
// A growable array of plain values kept in separately allocated chunks: growing adds a chunk and never
// moves what is stored, so long lists grow without copying and without needing twice their size for a
// moment.  Removing from the end keeps the chunks (an animation that removes and appends allocates
// nothing); only Clear gives the memory back.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "zevo/Export.h"

namespace zevo {

template <class T>
class ZEVO_EXPORT TChunkedArray {
  static_assert(std::is_trivially_copyable_v<T>, "chunks are filled and copied as plain memory");

 public:
  // Chunk sizes are kept within these bounds whatever step the caller asks for: tiny steps would cost
  // an allocation per few items, huge ones would commit memory long before it is used.
  static constexpr int MinChunk = 256;
  static constexpr int MaxChunk = 65536;

  struct TChunk {
    std::unique_ptr<T[]> Data;
    int First = 0;   // index of the chunk's first slot
    int Length = 0;  // slots
  };

  TChunkedArray() = default;
  TChunkedArray(const TChunkedArray& other) { CopyFrom(other); }
  TChunkedArray& operator=(const TChunkedArray& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }

  int Size() const { return FSize; }
  bool Empty() const { return FSize == 0; }
  std::size_t AllocatedBytes() const {
    return static_cast<std::size_t>(FSlots) * sizeof(T) + FChunks.capacity() * sizeof(TChunk);
  }

  // Index of the chunk holding slot `index` (0 <= index < Size()).
  std::size_t ChunkOf(int index) const {
    const TChunk& last = FChunks.back();
    if (index >= last.First) return FChunks.size() - 1;
    const auto it = std::upper_bound(FChunks.begin(), FChunks.end(), index,
                                     [](int i, const TChunk& c) { return i < c.First; });
    return static_cast<std::size_t>(it - FChunks.begin()) - 1;
  }
  const TChunk& Chunk(std::size_t chunk) const { return FChunks[chunk]; }
  std::size_t ChunkCount() const { return FChunks.size(); }
  // The used slots of a chunk.
  std::span<const T> Used(std::size_t chunk) const {
    const TChunk& c = FChunks[chunk];
    return {c.Data.get(), static_cast<std::size_t>(std::clamp(FSize - c.First, 0, c.Length))};
  }

  const T& operator[](int index) const { return Slot(index); }
  T& operator[](int index) { return const_cast<T&>(Slot(index)); }
  const T& Back() const { return Slot(FSize - 1); }

  // Appends; a full array first gets a chunk of about `step` slots.
  void Push(const T& value, int step) {
    if (FNext == FNextEnd) [[unlikely]]
      NextChunk(step);
    *FNext++ = value;
    ++FSize;
  }
  // Drops the last value; the chunks stay.
  void Pop() {
    if (FSize == 0) return;
    --FSize;
    if (FSize < FChunks[FWriteChunk].First) --FWriteChunk;
    SetNext();
  }
  // Drops everything and frees the memory.
  void Clear() {
    std::vector<TChunk>().swap(FChunks);
    FSize = 0;
    FSlots = 0;
    FWriteChunk = 0;
    FNext = FNextEnd = nullptr;
  }

 private:
  const T& Slot(int index) const {
    const TChunk& c = FChunks[ChunkOf(index)];
    return c.Data[static_cast<std::size_t>(index - c.First)];
  }

  // Where the next value goes: slot FSize, in chunk FWriteChunk.
  void SetNext() {
    const TChunk& chunk = FChunks[FWriteChunk];
    FNext = chunk.Data.get() + (FSize - chunk.First);
    FNextEnd = chunk.Data.get() + chunk.Length;
  }
  // The write chunk is full: move on to the next chunk, making one when there is none.
  void NextChunk(int step) {
    if (FSize == FSlots) AddChunk(step);
    while (FSize >= FChunks[FWriteChunk].First + FChunks[FWriteChunk].Length) ++FWriteChunk;
    SetNext();
  }

  void AddChunk(int step) {
    const int length = std::clamp(step, MinChunk, MaxChunk);
    // Reserve first: if that fails nothing has changed, and the push below cannot fail.
    if (FChunks.size() == FChunks.capacity()) FChunks.reserve(std::max<std::size_t>(4, 2 * FChunks.size()));
    FChunks.push_back({std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(length)), FSlots, length});
    FSlots += length;
  }

  void CopyFrom(const TChunkedArray& other) {
    Clear();
    FChunks.reserve(other.FChunks.size());
    for (std::size_t i = 0; i < other.FChunks.size(); ++i) {
      const std::span<const T> used = other.Used(i);
      if (used.empty()) break;
      const int length = static_cast<int>(used.size());
      FChunks.push_back({std::make_unique_for_overwrite<T[]>(used.size()), FSlots, length});
      std::copy(used.begin(), used.end(), FChunks.back().Data.get());
      FSlots += length;
    }
    FSize = other.FSize;
    FWriteChunk = FChunks.empty() ? 0 : FChunks.size() - 1;
    FNext = FNextEnd = nullptr;
    if (!FChunks.empty()) SetNext();
  }

  std::vector<TChunk> FChunks;
  int FSize = 0;
  int FSlots = 0;  // allocated slots of all chunks
  std::size_t FWriteChunk = 0;  // the chunk of slot FSize (or the last chunk when all are full)
  T* FNext = nullptr;           // slot FSize, unless it lies beyond FNextEnd
  T* FNextEnd = nullptr;        // the end of the write chunk
};

}  // namespace zevo
