// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/json_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace tarvolo {
namespace {

TEST(JsonWriter, NestedObjectsAndArraysGetTheirCommas) {
  JsonWriter json;
  json.BeginObject();
  json.Key("a").Int(-3);
  json.Key("b").BeginArray().EndArray();
  json.Key("c").BeginObject().EndObject();
  json.Key("d").IntArray(std::array<short, 3>{0, 4, 4});
  json.Key("e").BeginArray();
  json.BeginObject().Key("line").Int(2).Key("message").String("x").EndObject();
  json.BeginObject().Key("line").Int(3).EndObject();
  json.EndArray();
  json.Key("f").Bool(true).Key("g").Null().Key("h").Number(0.5).Key("i").Float(1.05f);
  json.EndObject();
  EXPECT_EQ(json.Text(),
            "{\"a\":-3,\"b\":[],\"c\":{},\"d\":[0,4,4],\"e\":[{\"line\":2,\"message\":\"x\"},"
            "{\"line\":3}],\"f\":true,\"g\":null,\"h\":0.5,\"i\":1.05}");
}

TEST(JsonWriter, StringsAreEscapedAndAlwaysValidUtf8) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"cr\r\nlf\ttab", "\"cr\\r\\nlf\\ttab\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"M\xC3\xBCller", "\"M\xC3\xBCller\""},
      {"M\xFCller", "\"M\xEF\xBF\xBDller\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuoted(c.text), c.quoted) << c.text;
}

TEST(JsonWriter, NumbersThatJsonCannotHoldAreNull) {
  JsonWriter json;
  json.BeginArray()
      .Number(std::numeric_limits<double>::infinity())
      .Number(std::numeric_limits<double>::quiet_NaN())
      .Number(-2.25)
      .EndArray();
  EXPECT_EQ(json.Text(), "[null,null,-2.25]");
}

}  // namespace
}  // namespace tarvolo
