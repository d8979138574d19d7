/*
 * Stores each object's properties packed. The object's name and class name open one text buffer,
 * each property appends its name and value text to it, and a fixed-size record keeps the offsets,
 * sizes, kind and packed places. push_back copies a property in, and operator[] builds a fresh
 * TDescriptionProperty from buffer and record, so nothing hands out references into the buffer. A
 * set's members are stored each followed by '\0' and split again on reading.
 */
#include "zevo/persistence/DescriptionTree.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zevo {

namespace {

// Names are stored with a 16-bit size, so anything over MaxNameSize is refused before the cast;
// the message quotes at most its first 64 bytes.
std::uint16_t NameSize(std::string_view name) {
  if (name.size() > TDescriptionProperties::MaxNameSize)
    throw std::length_error("name too long: " + std::string(name.substr(0, 64)));
  return static_cast<std::uint16_t>(name.size());
}

}  // namespace

TDescriptionObject::TDescriptionObject(std::string_view name, std::string_view className, TTextPosition at,
                                       std::initializer_list<TDescriptionProperty> properties,
                                       std::vector<TDescriptionObject> children)
    : At(at), Properties(name, className), Children(std::move(children)) {
  // Each property goes through push_back, so the same size checks apply as for properties added
  // later, after the name and class name already placed by the member initializer.
  for (const TDescriptionProperty& property : properties) Properties.push_back(property);
}

TDescriptionProperties::TDescriptionProperties(std::string_view name, std::string_view className)
    : FNameSize(NameSize(name)), FClassNameSize(NameSize(className)) {
  // Name() and ClassName() later read these back as the first FNameSize bytes and the next
  // FClassNameSize bytes.
  FTexts.reserve(name.size() + className.size());
  FTexts += name;
  FTexts += className;
}

// Adds room beyond what is already held, so callers pass only the extra properties, with textBytes
// summed from TextBytes.
void TDescriptionProperties::reserve(std::size_t count, std::size_t textBytes) {
  FRecords.reserve(FRecords.size() + count);
  FTexts.reserve(FTexts.size() + textBytes);
}

std::size_t TDescriptionProperties::TextBytes(const TDescriptionProperty& property) {
  std::size_t bytes = property.Name.size() + property.Value.Text.size();
  // Each member counts one more byte for its '\0'; name "S" with members "a" and "bc" and empty
  // Text gives 1 + 0 + 2 + 3 = 6.
  for (const std::string& element : property.Value.Elements) bytes += element.size() + 1;
  return bytes;
}

void TDescriptionProperties::push_back(const TDescriptionProperty& property) {
  // Checked before anything is appended, and NameSize below throws before the append too, so a
  // refused property leaves buffer and records unchanged.
  if (FTexts.size() + TextBytes(property) > UINT32_MAX) throw std::length_error("properties too long");
  TRecord record{};
  record.NameOffset = static_cast<std::uint32_t>(FTexts.size());
  record.NameSize = NameSize(property.Name);
  FTexts += property.Name;
  record.ValueOffset = static_cast<std::uint32_t>(FTexts.size());
  // An empty member still takes its '\0', so it survives: members "a" and "" are stored as a\0\0.
  if (property.Value.Kind == TValueKind::vkSet) {
    for (const std::string& element : property.Value.Elements) {
      FTexts += element;
      FTexts += '\0';
    }
  } else {
    FTexts += property.Value.Text;
  }
  // The size spans every member with its terminator, which is what operator[] splits again.
  record.ValueSize = static_cast<std::uint32_t>(FTexts.size() - record.ValueOffset);
  record.Kind = property.Value.Kind;
  record.At = Packed(property.At);
  record.ValueAt = Packed(property.Value.At);
  FRecords.push_back(record);
}

TDescriptionProperty TDescriptionProperties::operator[](std::size_t index) const {
  const TRecord& record = FRecords[index];
  TDescriptionProperty property;
  property.Name = FTexts.substr(record.NameOffset, record.NameSize);
  property.At = Unpacked(record.At);
  property.Value.Kind = record.Kind;
  property.Value.At = Unpacked(record.ValueAt);
  const std::string_view value = std::string_view(FTexts).substr(record.ValueOffset, record.ValueSize);
  // Every kind but vkSet gets its text back whole.
  if (record.Kind != TValueKind::vkSet) {
    property.Value.Text = value;
    return property;
  }
  // Splits at each '\0': the bytes a\0\0 give "a" (0 to 1), then "" (2 to 2), and start 3 ends the
  // loop; a set with no members stored nothing and gives none.
  for (std::size_t start = 0; start < value.size();) {
    const std::size_t stop = value.find('\0', start);
    property.Value.Elements.emplace_back(value.substr(start, stop - start));
    start = stop + 1;
  }
  return property;
}

TDescriptionProperty TDescriptionProperties::at(std::size_t index) const {
  if (index >= size()) throw std::out_of_range("no property " + std::to_string(index));
  return (*this)[index];
}

TDescriptionProperties::TPlace TDescriptionProperties::Packed(TTextPosition at) {
  const auto line = static_cast<std::uint32_t>(std::clamp(at.Line, 0, MaxPlace));
  const auto column = static_cast<std::uint32_t>(std::clamp(at.Column, 0, MaxPlace));
  TPlace place{};
  for (int i = 0; i < 3; ++i) {
    place.Bytes[i] = static_cast<std::uint8_t>(line >> (8 * i));
    place.Bytes[i + 3] = static_cast<std::uint8_t>(column >> (8 * i));
  }
  return place;
}

// Rebuilds each value from its three bytes; a negative place comes back as 0 and an oversized one
// as MaxPlace.
TTextPosition TDescriptionProperties::Unpacked(const TPlace& place) {
  TTextPosition at;
  for (int i = 0; i < 3; ++i) {
    at.Line |= place.Bytes[i] << (8 * i);
    at.Column |= place.Bytes[i + 3] << (8 * i);
  }
  return at;
}

}  // namespace zevo
