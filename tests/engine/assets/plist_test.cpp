/*
 * Checks plist parsing, writing and failure reporting through the `Value` tree they share. One
 * test parses literal XML and reads the tree back, one sends a tree through text and through a
 * file, and one feeds broken files to `plist::read`. The file cases need a `TempAssets` alive,
 * since it makes its folder the root in which relative names are found.
 */
#include "engine/assets/plist.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/temp_assets.h"

namespace engine {
namespace {

std::string wrap(std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + std::string(body) +
         "</plist>";
}

std::string nestedArrays(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "<array>";
  for (int i = 0; i < depth; ++i) s += "</array>";
  return s;
}

TEST(Plist, ReadsEveryKind) {
  // The base64 is split by a line break and indentation on purpose: white space inside `<data>`
  // must not end or spoil the bytes.
  Value v = plist::parse(wrap(R"(
    <dict>
      <key>name</key><string>Coins &amp; gems</string>
      <key>count</key><integer>-42</integer>
      <key>ratio</key><real>0.25</real>
      <key>on</key><true/>
      <key>off</key><false/>
      <key>blob</key><data>AAH/
        YQ==</data>
      <key>when</key><date>2026-01-31T10:00:00Z</date>
      <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
      <key>empty</key><string></string>
    </dict>)"),
                         "t.plist");
  EXPECT_EQ(v["name"].asString(), "Coins & gems");
  EXPECT_EQ(v["count"].asInt(), -42);
  EXPECT_DOUBLE_EQ(v["ratio"].asDouble(), 0.25);
  EXPECT_EQ(v["ratio"].type(), Value::Type::Real);
  EXPECT_TRUE(v["on"].asBool());
  // The fallback is true, so a false here can only have come from the file.
  EXPECT_FALSE(v["off"].asBool(true));
  EXPECT_EQ(v["blob"].asBytes(), (Value::Bytes{0, 1, 255, 'a'}));
  EXPECT_EQ(v["when"].asString(), "2026-01-31T10:00:00Z");
  ASSERT_EQ(v["list"].size(), 3u);
  EXPECT_EQ(v["list"][1].asString(), "two");
  EXPECT_TRUE(v["list"][2].isMap());
  EXPECT_TRUE(v["empty"].isString());
  // Absent or mistyped entries read as defaults, never fail.
  EXPECT_TRUE(v["nothing"].isNull());
  EXPECT_EQ(v["name"].asInt(7), 7);
  EXPECT_EQ(v["list"][9].asString(), "");
  EXPECT_EQ(v["count"].asFloat(), -42.0f);
}

TEST(Plist, WritesWhatItReads) {
  Value::Map m;
  m["text"] = "a <b> & c";
  m["n"] = 7;
  m["x"] = 1.5;
  // A real without a fraction is the case most easily taken for an integer on the way back.
  m["whole real"] = 2.0;
  m["yes"] = true;
  m["bytes"] = Value::Bytes{1, 2, 3, 4, 5};
  m["list"] = Value::Array{Value(1), Value("two"), Value(Value::Map{{"k", Value(false)}})};
  Value original(m);
  Value back = plist::parse(plist::write(original), "round.plist");
  EXPECT_EQ(back, original);

  testing::TempAssets assets;
  // Saving takes a full path, while reading takes the name relative to the root.
  ASSERT_TRUE(plist::save(assets.path("saved.plist"), original));
  EXPECT_EQ(plist::read("saved.plist"), original);
}

TEST(Plist, MalformedFilesNameTheFile) {
  const std::pair<const char*, std::string> cases[] = {
      {"not xml", "<plist><dict>"},
      {"no plist root", "<?xml version=\"1.0\"?><dict/>"},
      {"value before key", wrap("<dict><string>x</string></dict>")},
      {"key without value", wrap("<dict><key>a</key></dict>")},
      {"bad integer", wrap("<integer>12x</integer>")},
      {"empty integer", wrap("<integer></integer>")},
      {"bad real", wrap("<real>one</real>")},
      {"bad base64", wrap("<data>!!</data>")},
      {"unknown element", wrap("<array><float>1</float></array>")},
      {"deep nesting", wrap(nestedArrays(300))},
  };
  testing::TempAssets assets;
  for (const auto& [what, text] : cases) {
    assets.write("bad.plist", text);
    try {
      plist::read("bad.plist");
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception of another type is not caught here and ends the test.
      ADD_FAILURE() << what << ": no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), "bad.plist") << what;
      EXPECT_NE(std::string(e.what()).find("bad.plist"), std::string::npos) << what;
    }
  }
  EXPECT_THROW(plist::read("missing.plist"), AssetError);
}

}  // namespace
}  // namespace engine
