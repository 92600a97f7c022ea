/*
 * Keeps the tutorial cards in one compile-time table and answers two queries on it: the whole
 * table, or the card of one level. A row gives, in order, the level, the number for the stored
 * key, the layout, the loop and closing frames, whether the button clicks, and the extra
 * behaviour. The table never changes, so the span views it directly, while the lookup hands out a
 * copy.
 */
#include <algorithm>
#include <array>

#include "level/guide/cards.h"

namespace quintaro {
namespace {

using enum CardExtra;

// Levels 41 and 61 keep each other's keys.
constexpr std::array kCards{
    TutorialCard{1, 1, "CSBs/jichuxiao.csb", {70, 220}, {220, 243}, true, None},
    TutorialCard{2, 2, "CSBs/sheqiangfantan.csb", {70, 220}, {220, 243}, true, None},
    TutorialCard{3, 3, "CSBs/qiehuanpao.csb", {0, 50}, {50, 75}, true, Swap},
    TutorialCard{4, 4, "CSBs/zhadan.csb", {70, 240}, {240, 263}, true, None},
    TutorialCard{6, 6, "CSBs/caisepaopaodaoju.csb", {70, 220}, {220, 243}, true, ColourProp},
    TutorialCard{8, 8, "CSBs/jingling.csb", {70, 260}, {260, 285}, false, None},
    TutorialCard{10, 10, "CSBs/shitou.csb", {70, 220}, {220, 243}, false, None},
    TutorialCard{12, 12, "CSBs/zhadandaoju.csb", {50, 200}, {200, 225}, true, BombProp},
    TutorialCard{15, 15, "CSBs/tengtiao.csb", {70, 220}, {220, 243}, true, Vines},
    TutorialCard{17, 17, "CSBs/tengtiaodaoju.csb", {70, 200}, {220, 243}, true, VineProp},
    TutorialCard{20, 20, "CSBs/zhizhuwang.csb", {70, 245}, {245, 270}, false, None},
    TutorialCard{25, 25, "CSBs/huojian.csb", {70, 220}, {220, 243}, true, None},
    TutorialCard{30, 30, "CSBs/biansepao.csb", {70, 220}, {220, 245}, false, None},
    TutorialCard{41, 61, "CSBs/shucailan.csb", {70, 210}, {210, 233}, true, None},
    TutorialCard{61, 41, "CSBs/zhuanpan.csb", {70, 180}, {180, 203}, true, None},
    TutorialCard{81, 81, "CSBs/zhizhu.csb", {70, 210}, {210, 233}, true, None},
    TutorialCard{91, 91, "CSBs/baiyun.csb", {70, 220}, {220, 243}, true, None},
    TutorialCard{101, 101, "CSBs/paopao.csb", {70, 295}, {295, 318}, true, None},
    TutorialCard{121, 121, "CSBs/jinglingxiaowo.csb", {70, 235}, {260, 285}, true, None},
    TutorialCard{141, 141, "CSBs/bingkuai.csb", {70, 220}, {220, 245}, true, None},
    TutorialCard{161, 161, "CSBs/baozhu.csb", {70, 235}, {260, 285}, true, None},
    TutorialCard{181, 181, "CSBs/niaodan.csb", {70, 160}, {220, 245}, true, None},
    TutorialCard{201, 201, "CSBs/shuangse.csb", {70, 220}, {220, 245}, true, None},
    TutorialCard{221, 221, "CSBs/xuanzhuanjiguang.csb", {70, 220}, {220, 245}, true, ArmatureTwice},
    TutorialCard{241, 241, "CSBs/bianfu.csb", {70, 220}, {220, 245}, true, ArmatureFly},
    TutorialCard{281, 281, "CSBs/paopaosuo.csb", {70, 220}, {220, 245}, true, None},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so a caller may
// keep it.
std::span<const TutorialCard> tutorialCards() {
  return kCards;
}

// Compares `level`, not `keyLevel`: level 41 finds the row with key number 61, so its `key()` is
// "guide61". A level without a row, such as 5, gives `nullopt`, and `doGuide` then opens nothing.
std::optional<TutorialCard> tutorialCardOf(int level) {
  const auto* found = std::ranges::find(kCards, level, &TutorialCard::level);
  if (found == kCards.end()) return std::nullopt;
  return *found;
}

}  // namespace quintaro
