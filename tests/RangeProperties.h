#pragma once
// Shared by the tests of both Qt hosts' charts: layer 1's range properties written by name, as QML
// bindings and Designer forms write them.
#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zevo::testing {

// Sets xMin, xMax, yMin and yMax to `values` one after the other: each reads back and signals its own
// change alone.
inline void ExpectRangePropertiesSignalAlone(QObject& chart, const std::array<double, 4>& values) {
  const std::array<const char*, 4> names = {"xMin", "xMax", "yMin", "yMax"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : names)
      spies.push_back(std::make_unique<QSignalSpy>(&chart, (std::string("2") + name + "Changed()").c_str()));
    ASSERT_TRUE(chart.setProperty(names[i], values[i]));
    EXPECT_EQ(chart.property(names[i]).toDouble(), values[i]);
    for (std::size_t j = 0; j < names.size(); ++j) EXPECT_EQ(spies[j]->count(), i == j ? 1 : 0) << names[j];
  }
}

}  // namespace zevo::testing
