#pragma once

#include <array>
#include <string_view>

namespace quintaro {

/// The four sprite sheets of a level, as pictures and their frame lists, by the same index.
inline constexpr std::array<std::string_view, 4> imageName{"GameUI.png", "LineBall.png", "CellSprite.png",
                                                           "gameWord.png"};
inline constexpr std::array<std::string_view, 4> plistName{"GameUI.plist", "LineBall.plist",
                                                           "CellSprite.plist", "gameWord.plist"};

/// The armatures the board plays, by base path: each is b + "0.png", b + "0.plist" and b + ".ExportJson".
/// With those of the preloading screen they are every armature the effect pool makes.
inline constexpr std::array<std::string_view, 28> levelArmatureNames{
    "Animations/yanhuateixiao/yanhuateixiao",
    "Animations/Hengxiao/tentiaozhankai",
    "Animations/jichuxiaoBottom/yuanxingshitousuidiao",
    "Animations/baiyun/zhadanbaoza_baiyun",
    "Animations/propXuLi/daojuchuxian",
    "Animations/birdFly/xiaoniaotexiao02/xiaoniaotexiao02",
    "Animations/yuansubiansheng/yuansubiansheng",
    "Animations/caiseqiu/caiseqiu",
    "Animations/BlackSpider/zhizhupadonghua",
    "Animations/ice/bingkuaiyanwu",
    "Animations/jinglin/jinglin",
    "Animations/biansepaopao/bianse",
    "Animations/zhizhuwang/zhizhuwang",
    "Animations/lanzi/lanzi2",
    "Animations/lanzi/lanzi3",
    "Animations/spirithouse/jinlixiaowo",
    "Animations/spirithouse/jinglin23456",
    "Animations/baozhu/baozhu1",
    "Animations/egg/dandan",
    "Animations/radial/xuanzhuanhuojian",
    "Animations/bat/bianfu",
    "Animations/propXuLi/donghua2/tuzixuli/tuzixuli",
    "Animations/propXuLi/donghua3/qingwaxuli/qingwaxuli",
    "Animations/propXuLi/donghua4/jinglingchong",
    "Animations/shandianqiu/shandian",
    "Animations/huoqiu/huoqiudonghua",
    "Animations/jinlingchongwujineng/jinlingchongwujineng",
    "Animations/paopaosuo/paopaosuo",
};

}  // namespace quintaro
