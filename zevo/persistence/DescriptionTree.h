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

// The kind of a property's value in a description, which says where its text is kept.
enum class TValueKind : std::uint8_t {
  vkInteger,  // Text: decimal digits with an optional '-'
  vkFloat,    // Text: the number as written, without a leading '+'
  vkString,   // Text: the characters, UTF-8
  vkIdent,    // Text: the name
  vkSet,      // Elements: the member names
};

// A property's value as written: its kind and text, or a set's members.
struct TDescriptionValue {
  TValueKind Kind = TValueKind::vkIdent;  // which of Text and Elements holds the value
  std::string Text;                       // the value of every kind but vkSet
  std::vector<std::string> Elements;      // the members of a vkSet, in the order written
  TTextPosition At;                       // where the value begins in the text
};

// `Name = Value`; the name may be dotted ("Scale1X.RangeHigh").
struct TDescriptionProperty {
  std::string Name;         // as written, case kept
  TDescriptionValue Value;  // the value right of the '='
  TTextPosition At;         // where the name begins in the text
};

class TDescriptionObject;

// The properties of one object, in their order.  A description of many megabytes is mostly
// properties and objects, so they are kept packed: the object's names and every property's texts in
// one buffer, the rest in a small record each.  Reading one gives a TDescriptionProperty made from
// them.  Lines and columns beyond MaxPlace are kept as MaxPlace (the reader refuses texts that large).
class TDescriptionProperties {
 public:
  // The largest line or column kept (three bytes each).
  static constexpr int MaxPlace = (1 << 24) - 1;
  // The longest name kept whole; longer ones are refused with std::length_error.
  static constexpr std::size_t MaxNameSize = 65535;

  // Walks the properties in order; each one read is a new TDescriptionProperty, not a reference.
  class TIterator {
   public:
    using iterator_category = std::input_iterator_tag;  // one pass: reading makes a value
    using value_type = TDescriptionProperty;            // what reading gives
    using difference_type = std::ptrdiff_t;             // a distance between indices
    using pointer = void;                               // no operator->
    using reference = TDescriptionProperty;             // reading gives a value, not a reference

    // At property `index` of `owner` (its size: past the end).
    TIterator(const TDescriptionProperties* owner, std::size_t index) : FOwner(owner), FIndex(index) {}
    // The property here, unpacked.
    TDescriptionProperty operator*() const { return (*FOwner)[FIndex]; }
    // Moves to the next property.
    TIterator& operator++() {
      ++FIndex;
      return *this;
    }
    // Moves to the next property and returns where it was.
    TIterator operator++(int) {
      TIterator before = *this;
      ++FIndex;
      return before;
    }
    // Same owner and same index.
    friend bool operator==(const TIterator&, const TIterator&) = default;

   private:
    const TDescriptionProperties* FOwner;
    std::size_t FIndex;
  };

  TDescriptionProperties() = default;

  // Room for `count` more properties whose names and values take `textBytes` (TextBytes of each).
  void reserve(std::size_t count, std::size_t textBytes);
  // Appends a copy of `property`; a name longer than MaxNameSize, or texts past 4 GiB in all, raise
  // std::length_error.
  void push_back(const TDescriptionProperty& property);

  // The number of properties.
  std::size_t size() const { return FRecords.size(); }
  // Whether there are none.
  bool empty() const { return FRecords.empty(); }
  // A copy of property `index`, which must be below size().
  TDescriptionProperty operator[](std::size_t index) const;
  // The same, raising std::out_of_range past the end.
  TDescriptionProperty at(std::size_t index) const;
  // At the first property.
  TIterator begin() const { return {this, 0}; }
  // Past the last property.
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
  // An object of that name and class, at `at` in its text, with those properties and nested objects.
  TDescriptionObject(std::string_view name, std::string_view className, TTextPosition at = {},
                     std::initializer_list<TDescriptionProperty> properties = {},
                     std::vector<TDescriptionObject> children = {});

  // The component's name, empty when the description leaves it out.
  std::string_view Name() const { return std::string_view(Properties.FTexts).substr(0, Properties.FNameSize); }
  // The class name as written ("TVexplot").
  std::string_view ClassName() const {
    return std::string_view(Properties.FTexts).substr(Properties.FNameSize, Properties.FClassNameSize);
  }

  TTextPosition At;                          // where `object` begins in the text
  TDescriptionProperties Properties;         // the property settings, in their order
  std::vector<TDescriptionObject> Children;  // the nested objects, in their order
};

}  // namespace zevo
