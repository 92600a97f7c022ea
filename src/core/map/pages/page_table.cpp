/*
 * Holds one constant entry for each of the map's ten pages and hands it out by page number. The
 * picture lists, name ranges and water names come first, then the entries for pages 2 and 3, and
 * kPages puts them all in page order, using those two again for pages 9 and 10. pageInfo turns a
 * page number into an index and returns a reference into the table. Nothing here changes at run
 * time, so the references, views and spans handed out hold until the program ends.
 */
#include "core/map/pages/page_table.h"

#include <algorithm>

namespace quintaro::map {
namespace {

// The size is written out and must change with the list: a name too many fails to compile, but a
// name too few compiles and leaves an empty string_view at the end. Here eight rows of three make
// 24.
constexpr std::array<std::string_view, 24> kMap1Textures{
    "CSBs/LevelsScene/1-2.png",      "CSBs/LevelsScene/BG.png",     "CSBs/LevelsScene/grass.png",
    "CSBs/LevelsScene/grass1.png",   "CSBs/LevelsScene/house1.png", "CSBs/LevelsScene/house2.png",
    "CSBs/LevelsScene/house3.png",   "CSBs/LevelsScene/hua.png",    "CSBs/LevelsScene/map1-1.png",
    "CSBs/LevelsScene/map1-1-1.png", "CSBs/LevelsScene/map1-2.png", "CSBs/LevelsScene/map1-2-2.png",
    "CSBs/LevelsScene/mogu1.png",    "CSBs/LevelsScene/smoke.png",  "CSBs/LevelsScene/stone3.png",
    "CSBs/LevelsScene/stone5.png",   "CSBs/LevelsScene/stone6.png", "CSBs/LevelsScene/tai.png",
    "CSBs/LevelsScene/tou.png",      "CSBs/LevelsScene/tree1.png",  "CSBs/LevelsScene/tree3.png",
    "CSBs/LevelsScene/tree4.png",    "CSBs/LevelsScene/tree5.png",  "CSBs/LevelsScene/yun.png",
};

// Serves page 9 as well as page 2, since both entries are kPage2; a picture added or dropped here
// changes what both pages load.
constexpr std::array<std::string_view, 18> kMap2Textures{
    "CSBs/Map2Recouse/1.png",        "CSBs/Map2Recouse/2.png",          "CSBs/Map2Recouse/2-3.png",
    "CSBs/Map2Recouse/2-3-shui.png", "CSBs/Map2Recouse/2-3-shui-0.png", "CSBs/Map2Recouse/3.png",
    "CSBs/Map2Recouse/4.png",        "CSBs/Map2Recouse/5.png",          "CSBs/Map2Recouse/7.png",
    "CSBs/Map2Recouse/10.png",       "CSBs/Map2Recouse/11.png",         "CSBs/Map2Recouse/12.png",
    "CSBs/Map2Recouse/14.png",       "CSBs/Map2Recouse/Cloud.png",      "CSBs/Map2Recouse/lan.png",
    "CSBs/Map2Recouse/map2.png",     "CSBs/Map2Recouse/map2-0.png",     "CSBs/Map2Recouse/map2-0-0.png",
};

// Shared by pages 3 and 10. The names mix their case, as in Map3.png beside map3-1.png, and must
// match the files exactly where the file system tells case apart.
constexpr std::array<std::string_view, 21> kMap3Textures{
    "CSBs/Map3Recouse/1(1).png",   "CSBs/Map3Recouse/1.png",        "CSBs/Map3Recouse/2.png",
    "CSBs/Map3Recouse/3.png",      "CSBs/Map3Recouse/3-1.png",      "CSBs/Map3Recouse/3-4.png",
    "CSBs/Map3Recouse/5.png",      "CSBs/Map3Recouse/6.png",        "CSBs/Map3Recouse/7.png",
    "CSBs/Map3Recouse/8.png",      "CSBs/Map3Recouse/9.png",        "CSBs/Map3Recouse/10.png",
    "CSBs/Map3Recouse/11.png",     "CSBs/Map3Recouse/12.png",       "CSBs/Map3Recouse/13.png",
    "CSBs/Map3Recouse/Map3.png",   "CSBs/Map3Recouse/map3-1.png",   "CSBs/Map3Recouse/map3-1-0.png",
    "CSBs/Map3Recouse/map3-2.png", "CSBs/Map3Recouse/map3-2-0.png", "CSBs/Map3Recouse/tree3.png",
};

constexpr std::array<std::string_view, 21> kMap4Textures{
    "CSBs/Map4Recouse/1.png",     "CSBs/Map4Recouse/2.png",       "CSBs/Map4Recouse/3.png",
    "CSBs/Map4Recouse/4-5.png",   "CSBs/Map4Recouse/4-5shui.png", "CSBs/Map4Recouse/4.png",
    "CSBs/Map4Recouse/5.png",     "CSBs/Map4Recouse/6.png",       "CSBs/Map4Recouse/7.png",
    "CSBs/Map4Recouse/8.png",     "CSBs/Map4Recouse/9.png",       "CSBs/Map4Recouse/10.png",
    "CSBs/Map4Recouse/11.png",    "CSBs/Map4Recouse/13.png",      "CSBs/Map4Recouse/air.png",
    "CSBs/Map4Recouse/board.png", "CSBs/Map4Recouse/fans.png",    "CSBs/Map4Recouse/fish.png",
    "CSBs/Map4Recouse/map4.png",  "CSBs/Map4Recouse/seaStar.png", "CSBs/Map4Recouse/seaStar2.png",
};

constexpr std::array<std::string_view, 26> kMap5Textures{
    "CSBs/Map5Recouse/1.png",      "CSBs/Map5Recouse/2.png",        "CSBs/Map5Recouse/3.png",
    "CSBs/Map5Recouse/4.png",      "CSBs/Map5Recouse/5.png",        "CSBs/Map5Recouse/5-1-0-0.png",
    "CSBs/Map5Recouse/6.png",      "CSBs/Map5Recouse/7.png",        "CSBs/Map5Recouse/8.png",
    "CSBs/Map5Recouse/9.png",      "CSBs/Map5Recouse/10.png",       "CSBs/Map5Recouse/11.png",
    "CSBs/Map5Recouse/12.png",     "CSBs/Map5Recouse/13.png",       "CSBs/Map5Recouse/14.png",
    "CSBs/Map5Recouse/15.png",     "CSBs/Map5Recouse/16.png",       "CSBs/Map5Recouse/17.png",
    "CSBs/Map5Recouse/18.png",     "CSBs/Map5Recouse/19.png",       "CSBs/Map5Recouse/20.png",
    "CSBs/Map5Recouse/map5.png",   "CSBs/Map5Recouse/map5-1.png",   "CSBs/Map5Recouse/map5-1-0.png",
    "CSBs/Map5Recouse/map5-2.png", "CSBs/Map5Recouse/map5-2-0.png",
};

constexpr std::array<std::string_view, 12> kMap6Textures{
    "CSBs/Map6Recouse/3.png",        "CSBs/Map6Recouse/6.png",       "CSBs/Map6Recouse/6-7.png",
    "CSBs/Map6Recouse/cao.png",      "CSBs/Map6Recouse/di.png",      "CSBs/Map6Recouse/fang.png",
    "CSBs/Map6Recouse/huanghua.png", "CSBs/Map6Recouse/shui1.png",   "CSBs/Map6Recouse/shui1-1.png",
    "CSBs/Map6Recouse/shui2.png",    "CSBs/Map6Recouse/shui2-2.png", "CSBs/Map6Recouse/yinhuo.png",
};

constexpr std::array<std::string_view, 20> kMap7Textures{
    "CSBs/Map7Recouse/1.png",    "CSBs/Map7Recouse/2.png",   "CSBs/Map7Recouse/3.png",
    "CSBs/Map7Recouse/4.png",    "CSBs/Map7Recouse/5.png",   "CSBs/Map7Recouse/6.png",
    "CSBs/Map7Recouse/7.png",    "CSBs/Map7Recouse/7di.png", "CSBs/Map7Recouse/8.png",
    "CSBs/Map7Recouse/8-1.png",  "CSBs/Map7Recouse/9.png",   "CSBs/Map7Recouse/10.png",
    "CSBs/Map7Recouse/11.png",   "CSBs/Map7Recouse/12.png",  "CSBs/Map7Recouse/13.png",
    "CSBs/Map7Recouse/14.png",   "CSBs/Map7Recouse/15.png",  "CSBs/Map7Recouse/cao.png",
    "CSBs/Map7Recouse/shan.png", "CSBs/Map7Recouse/yan.png",
};

constexpr std::array<std::string_view, 31> kMap8Textures{
    "CSBs/Map8Recouse/1.png",  "CSBs/Map8Recouse/2.png",   "CSBs/Map8Recouse/3.png",
    "CSBs/Map8Recouse/4.png",  "CSBs/Map8Recouse/5.png",   "CSBs/Map8Recouse/6.png",
    "CSBs/Map8Recouse/7.png",  "CSBs/Map8Recouse/7-8.png", "CSBs/Map8Recouse/8.png",
    "CSBs/Map8Recouse/9.png",  "CSBs/Map8Recouse/10.png",  "CSBs/Map8Recouse/11.png",
    "CSBs/Map8Recouse/12.png", "CSBs/Map8Recouse/13.png",  "CSBs/Map8Recouse/14.png",
    "CSBs/Map8Recouse/15.png", "CSBs/Map8Recouse/16.png",  "CSBs/Map8Recouse/17.png",
    "CSBs/Map8Recouse/18.png", "CSBs/Map8Recouse/19.png",  "CSBs/Map8Recouse/20.png",
    "CSBs/Map8Recouse/21.png", "CSBs/Map8Recouse/22.png",  "CSBs/Map8Recouse/23.png",
    "CSBs/Map8Recouse/24.png", "CSBs/Map8Recouse/25.png",  "CSBs/Map8Recouse/26.png",
    "CSBs/Map8Recouse/27.png", "CSBs/Map8Recouse/28.png",  "CSBs/Map8Recouse/29.png",
    "CSBs/Map8Recouse/di.png",
};

// NameRange's defaults are first 0 and last -1, so a loop from first to last inclusive has nothing
// to visit.
constexpr NameRange kNone{};
// Both ends count, so this range gives 100 names, Sprite_0 to Sprite_99; kSprites199 begins one
// later and gives 99.
constexpr NameRange kSprites099{"Sprite_%d", 0, 99};
constexpr NameRange kSprites199{"Sprite_%d", 1, 99};
// Starting at -1 makes the first name "Sprite_0_-1" and the range 101 names long. "Sprite_%d"
// yields no name with a second underscore, so a page can use both patterns without one name
// falling into both ranges.
constexpr NameRange kFlatSprites{"Sprite_0_%d", -1, 99};
// Pages 1, 2, 3, 9 and 10 use this set. Page 5 spells out its own because Sprite_35 is water there
// too; its decoration range stops at 34, which keeps that sprite out of the tilted ones.
constexpr std::array<std::string_view, 3> kShui{"shui_1", "shui_2", ""};
constexpr std::array<std::string_view, 3> kNoWater{"", "", ""};

// Named because the table copies it twice, for pages 2 and 9. The 4 counts the clouds "yun1" to
// "yun4"; the "Cloud_%d" range is a separate set of six names, Cloud_19 to Cloud_24, whose depth
// does not follow their height.
constexpr PageInfo kPage2{"CSBs/Map2.csb",
                          99,
                          4,
                          {kSprites099, kNone},
                          {"Cloud_%d", 19, 24},
                          false,
                          40,
                          true,
                          false,
                          kShui,
                          "Sounds/map2Bg.mp3",
                          kMap2Textures};
// Differs from kPage2 in its layout, its pictures, a background z one lower and the lack of high
// decorations; the music and the placing of root and buttons are the same.
constexpr PageInfo kPage3{
    "CSBs/Map3.csb",     98,           4, {kSprites099, kNone}, kNone, false, 40, true, false, kShui,
    "Sounds/map2Bg.mp3", kMap3Textures};

// An entry's place is its page number less one, so the order must not change. The values are
// positional and follow PageInfo's fields: page 1 reads as background z 100, 2 clouds, "thing-1"
// to "thing99", no high decorations, then a button lift of 20. The two flags after the lift are
// opposites in each entry: pages 5 to 8 anchor the root at the bottom with no button lift, the
// others rise on tall screens. From page 1 to 5 the background z falls from 100 to 96, which puts
// the earlier page in front where two overlap.
const std::array<PageInfo, kPageCount> kPages{{
    {"CSBs/LevelsScene.csb",
     100,
     2,
     {NameRange{"thing%d", -1, 99}, kNone},
     kNone,
     false,
     20,
     true,
     false,
     kShui,
     "Sounds/Mixdown1.mp3",
     kMap1Textures},
    kPage2,
    kPage3,
    {"CSBs/Map4.csb",
     97,
     4,
     {NameRange{"Sprite_%d", 0, 25}, kNone},
     kNone,
     false,
     40,
     true,
     false,
     kNoWater,
     "Sounds/map4Bg.mp3",
     kMap4Textures},
    {"CSBs/Map5.csb",
     96,
     4,
     {NameRange{"Sprite_%d", 0, 34}, kNone},
     kNone,
     false,
     0,
     false,
     true,
     {"shui_1", "shui_2", "Sprite_35"},
     "Sounds/map5Bg.mp3",
     kMap5Textures},
    {"CSBs/Map6.csb",
     96,
     4,
     {kSprites199, kNone},
     kFlatSprites,
     true,
     0,
     false,
     true,
     {"shui1", "shui2", ""},
     "Sounds/map6Bg.mp3",
     kMap6Textures},
    {"CSBs/Map7.csb",
     96,
     4,
     {kSprites199, kNone},
     kFlatSprites,
     true,
     0,
     false,
     true,
     kNoWater,
     "Sounds/map7Bg.mp3",
     kMap7Textures},
    {"CSBs/Map8.csb",
     98,
     4,
     {kSprites199, kNone},
     kFlatSprites,
     true,
     0,
     false,
     true,
     kNoWater,
     "Sounds/map8Bg.ogg",
     kMap8Textures},
    // Pages 9 and 10 wear pages 2 and 3, and load the same pictures.
    kPage2,
    kPage3,
}};

}  // namespace

// Clamping keeps the index inside the table: page 3 reads index 2, while 0 gives page 1's entry
// and 11 gives page 10's. The entry does not say which page it was asked for, and those of pages 2
// and 9 are equal, so callers must take tags and level numbers from the page number itself.
const PageInfo& pageInfo(int page) {
  return kPages[static_cast<size_t>(std::clamp(page, 1, kPageCount) - 1)];
}

}  // namespace quintaro::map
