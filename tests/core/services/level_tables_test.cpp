/*
 * Writes small level tables as XML, or parses them directly, and checks what is read from them: a
 * goal type per level, rows of cell codes and extras by grid cell. Loading goes through
 * CommonTool, which keeps the roots and the goal types; the functions in levels then search an
 * element tree they are handed. A table that fails to load leaves a null root, which the lookups
 * accept as an empty table.
 */
#include "core/services/level_tables.h"

#include "assets_folder.h"
#include "core/services/common_tool.h"

namespace quintaro {
namespace {

using LevelTablesTest = testing::AssetsFolderTest;

// The level attribute counts from 1 while levelGameTypes counts from 0, so level 12 is found at
// index 11. The value " 14x" reads as 14.
constexpr const char* kLevels = R"(<levels>
  <level level="12" gameType="2" target="25" hard="1"><r>1100220</r><r>123456789012345</r><r/></level>
  <level level="13" target="30"><r>3</r></level>
  <level level=" 14x" gameType="2"/>
  <level level="401" gameType="2"/>
  <note/>
</levels>)";

// Columns run from 0 to 11, so col 12 is the first one outside. Level 99 has extras but no level,
// which logs no error.
constexpr const char* kExtras = R"(<special>
  <level level="12">
    <e row="0" col="4" type="cloud"/><e row="0" col="4" type="ice"/><e row="1" col="0" type="double3"/>
    <e row="200" col="0" type="nail"/><e row="0" col="12" type="nail"/><e row="-1" col="0" type="nail"/>
  </level>
  <level level="99"><e row="0" col="0" type="bat"/></level>
</special>)";

TEST_F(LevelTablesTest, GoalTypesCoverEveryLevelOfTheTable) {
  write("xml/Quintaro.xml", kLevels);
  write("xml/levelSpecial.xml", kExtras);
  CommonTool& tool = *CommonTool::getInstance();
  tool.readXmlFile();
  ASSERT_NE(tool.levelTableRoot, nullptr);
  ASSERT_NE(tool.levelSpecialRoot, nullptr);
  EXPECT_EQ(tool.levelGameTypes[11], 2);
  EXPECT_EQ(tool.levelGameTypes[12], 1) << "no gameType is a bird level";
  EXPECT_EQ(tool.levelGameTypes[13], 2) << "numbers are read leniently";
  EXPECT_EQ(tool.levelGameTypes[14], 0) << "no element";
  EXPECT_EQ(tool.levelGameTypes[399], 0) << "401 lies outside the table";
  EXPECT_EQ(errors, "");

  const tinyxml2::XMLElement* level = levels::findLevel(tool.levelTableRoot, 12);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(levels::decimalAttribute(*level, "target", 0), 25);
  EXPECT_EQ(levels::decimalAttribute(*level, "hard", 0), 1);
  EXPECT_EQ(levels::findLevel(tool.levelTableRoot, 15), nullptr);
}

TEST_F(LevelTablesTest, RowsAreTwelveCellCodesAndExtrasKeepTheirOrder) {
  tinyxml2::XMLDocument levelsDoc, extrasDoc;
  ASSERT_EQ(levelsDoc.Parse(kLevels), tinyxml2::XML_SUCCESS);
  ASSERT_EQ(extrasDoc.Parse(kExtras), tinyxml2::XML_SUCCESS);

  std::vector<std::string> rows = levels::rows(*levels::findLevel(levelsDoc.RootElement(), 12));
  // Short rows are filled up with zeros on the right, 1100220 to 110022000000, and long ones lose
  // what follows the twelfth digit.
  EXPECT_EQ(rows, (std::vector<std::string>{"110022000000", "123456789012", "000000000000"}));

  auto extras = levels::cellExtras(extrasDoc.RootElement(), 12);
  EXPECT_EQ(extras, (std::map<levels::Slot, std::vector<std::string>>{
                        {{0, 4}, {"cloud", "ice"}},
                        {{1, 0}, {"double3"}},
                    }))
      << "entries outside the grid are left out";
  EXPECT_TRUE(levels::cellExtras(extrasDoc.RootElement(), 13).empty());
  EXPECT_TRUE(levels::cellExtras(nullptr, 12).empty());
}

TEST_F(LevelTablesTest, RowsStopAtTheGridsDepth) {
  std::string text = "<levels><level level=\"1\">";
  // Five rows more than the grid holds, so that the count shows the cut.
  for (int i = 0; i < levels::kGridRows + 5; ++i) text += "<r>1</r>";
  text += "</level></levels>";
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
  EXPECT_EQ(levels::rows(*levels::findLevel(doc.RootElement(), 1)).size(), size_t{levels::kGridRows});
}

TEST_F(LevelTablesTest, AMissingOrBrokenTableIsLoggedByNameAndHasNoLevels) {
  // The level table is not written at all and this one is never closed, one case for each error
  // line below.
  write("xml/levelSpecial.xml", "<special><level level=\"1\">");
  CommonTool& tool = *CommonTool::getInstance();
  tool.readXmlFile();
  EXPECT_EQ(tool.levelTableRoot, nullptr);
  EXPECT_EQ(tool.levelSpecialRoot, nullptr);
  EXPECT_EQ(tool.levelGameTypes[11], 0);
  EXPECT_EQ(levels::findLevel(tool.levelTableRoot, 12), nullptr);
  EXPECT_NE(errors.find("xml/Quintaro.xml: the file is missing"), std::string::npos) << errors;
  EXPECT_NE(errors.find("xml/levelSpecial.xml: "), std::string::npos) << errors;
}

}  // namespace
}  // namespace quintaro
