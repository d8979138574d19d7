#pragma once
// A form description as read from its text or about to be written: objects with their property
// settings and nested objects, each with the place it came from.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "zevo/persistence/FilerErrors.h"

namespace zevo {

enum class TValueKind : std::uint8_t {
  vkInteger,  // Text: decimal digits with an optional '-'
  vkFloat,    // Text: the number as written, without a leading '+'
  vkString,   // Text: the characters, UTF-8
  vkIdent,    // Text: the name
  vkSet,      // Elements: the member names
};

struct TDescriptionValue {
  TValueKind Kind = TValueKind::vkIdent;
  std::string Text;
  std::vector<std::string> Elements;
  TTextPosition At;
};

// `Name = Value`; the name may be dotted ("Scale1X.RangeHigh").
struct TDescriptionProperty {
  std::string Name;
  TDescriptionValue Value;
  TTextPosition At;
};

class TDescriptionObject;

// The properties of one object, in their order.  A description of many megabytes is mostly
// properties and objects, so they are kept packed: the object's names and every property's texts in
// one buffer, the rest in a small record each.  Reading one gives a TDescriptionProperty made from
// them.  Lines and columns beyond MaxPlace are kept as MaxPlace (the reader refuses texts that large).
class TDescriptionProperties {
 public:
  static constexpr int MaxPlace = (1 << 24) - 1;
  // The longest name kept whole; longer ones are refused with std::length_error.
  static constexpr std::size_t MaxNameSize = 65535;

  class TIterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TDescriptionProperty;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TDescriptionProperty;

    TIterator(const TDescriptionProperties* owner, std::size_t index) : FOwner(owner), FIndex(index) {}
    TDescriptionProperty operator*() const { return (*FOwner)[FIndex]; }
    TIterator& operator++() {
      ++FIndex;
      return *this;
    }
    TIterator operator++(int) {
      TIterator before = *this;
      ++FIndex;
      return before;
    }
    friend bool operator==(const TIterator&, const TIterator&) = default;

   private:
    const TDescriptionProperties* FOwner;
    std::size_t FIndex;
  };

  TDescriptionProperties() = default;

  // Room for `count` more properties whose names and values take `textBytes` (TextBytes of each).
  void reserve(std::size_t count, std::size_t textBytes);
  void push_back(const TDescriptionProperty& property);

  std::size_t size() const { return FRecords.size(); }
  bool empty() const { return FRecords.empty(); }
  TDescriptionProperty operator[](std::size_t index) const;
  // The same, raising std::out_of_range past the end.
  TDescriptionProperty at(std::size_t index) const;
  TIterator begin() const { return {this, 0}; }
  TIterator end() const { return {this, size()}; }

  // The bytes a property's texts take here.
  static std::size_t TextBytes(const TDescriptionProperty& property);

 private:
  // A line and a column in three bytes each.
  struct TPlace {
    std::uint8_t Bytes[6];
  };
  struct TRecord {
    std::uint32_t NameOffset;
    std::uint32_t ValueOffset;  // the text, or the set's members each followed by '\0'
    std::uint32_t ValueSize;
    std::uint16_t NameSize;
    TValueKind Kind;
    TPlace At;
    TPlace ValueAt;
  };

  friend class TDescriptionObject;
  // The object's name and class name, which begin the buffer.
  TDescriptionProperties(std::string_view name, std::string_view className);

  static TPlace Packed(TTextPosition at);
  static TTextPosition Unpacked(const TPlace& place);

  std::string FTexts;
  std::vector<TRecord> FRecords;
  std::uint16_t FNameSize = 0;
  std::uint16_t FClassNameSize = 0;
};

// `object Name: ClassName` ... `end`; the name may be empty.  Names longer than
// TDescriptionProperties::MaxNameSize are refused with std::length_error.
class TDescriptionObject {
 public:
  TDescriptionObject() = default;
  TDescriptionObject(std::string_view name, std::string_view className, TTextPosition at = {},
                     std::initializer_list<TDescriptionProperty> properties = {},
                     std::vector<TDescriptionObject> children = {});

  std::string_view Name() const { return std::string_view(Properties.FTexts).substr(0, Properties.FNameSize); }
  std::string_view ClassName() const {
    return std::string_view(Properties.FTexts).substr(Properties.FNameSize, Properties.FClassNameSize);
  }

  TTextPosition At;
  TDescriptionProperties Properties;
  std::vector<TDescriptionObject> Children;
};

}  // namespace zevo
