#pragma once
// The accessory dialog's hover texts: the panel each preset picture shows for the slot type and,
// for several necklace pictures, the job.
#include <array>
#include <string_view>

#include "accessories/accessory_pictures.h"

namespace tavrinel::accessories {

// The panel's width for Image1 .. Image10, whatever the row.
inline constexpr std::array<int, 10> AccessoryHoverWidth{2200, 2500, 1900, 1920, 2500, 2200, 2000, 2350, 2200, 2500};

struct AccessoryHover {
  SlotType type;
  int image;             // Form10's Image1 .. Image10
  std::string_view job;  // empty: any job, or a text that no other row of the picture names
  int dx;                // the panel's place from its frame's Left and Top
  int dy;
  int height;
  std::string_view text;  // lines joined by CR LF; empty: the panel is only placed, not shown
};

// A picture without a row for the slot type shows and places nothing.
// clang-format off
inline constexpr std::array<AccessoryHover, 40> AccessoryHoverTable{{
    {SlotType::Earring, 1, {}, 1000, -530, 900, "낙원대성 해골 귀걸이\r\n공격력5\r\n치명타 피해량 10.8%\r\n생명력 589 증가"},
    {SlotType::Ring, 1, {}, 1000, -180, 900, "청풍녹풍 해골 반지\r\n공격력4\r\n치명타 피해량 13.2%\r\n생명력 589 증가"},
    {SlotType::Necklace, 1, "검사", 900, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 1, "권사", 900, 0, 550, "통찰의 목걸이\r\n공격력 20 증가"},
    {SlotType::Necklace, 1, "기공사", 900, 0, 550, "불꽃의 목걸이\r\n치명타 피해량 20% 증가"},
    {SlotType::Necklace, 1, "암살자", 900, 0, 550, "화약의 목걸이\r\n치명타 피해량 20% 증가"},
    {SlotType::Necklace, 1, "역사", 900, 0, 550, "변심의 목걸이\r\n생명력 3000 증가"},
    {SlotType::Necklace, 1, "소환사", 900, 0, 550, "승리의 목걸이\r\n생명력 3000 증가"},
    {SlotType::Necklace, 1, {}, 900, 120, 350, "직업을 선택해주세요."},
    {SlotType::Earring, 2, {}, 1940, -600, 1100, "수월평원 대영웅 귀걸이\r\n공격력4\r\n관통 72 증가\r\n치명 59 증가\r\n생명력 589 증가"},
    {SlotType::Ring, 2, {}, 1940, -200, 900, "수월평원 대영웅 반지\r\n공격력4\r\n치명 72 증가\r\n추가피해 4"},
    {SlotType::Necklace, 2, "기공사", 1740, 0, 550, "관통의 목걸이\r\n공격력 20 증가"},
    {SlotType::Necklace, 2, "권사", 1740, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 2, "역사", 1740, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 2, "암살자", 1740, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 2, "소환사", 1740, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 2, {}, 1740, 0, 0, {}},
    {SlotType::Earring, 3, {}, -100, -530, 900, "바다뱀 해골 귀걸이\r\n공격력6\r\n치명타 피해량 12.6%\r\n치명 70 증가"},
    {SlotType::Ring, 3, {}, -100, -250, 1100, "바다뱀 해골 반지\r\n공격력6\r\n치명타 피해량 12.6%\r\n치명 70 증가\r\n추가피해 5"},
    {SlotType::Necklace, 3, "기공사", -100, 0, 550, "파괴의 목걸이\r\n치명 350 증가"},
    {SlotType::Necklace, 3, {}, -100, 0, 0, {}},
    {SlotType::Earring, 8, {}, 250, -400, 550, "핏빛 상어항 해골 귀걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Ring, 8, {}, 250, 0, 550, "핏빛 상어항 해골 반지\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 8, "기공사", 250, 0, 550, "석양의 목걸이\r\n치명 170, 관통 170, 명중170"},
    {SlotType::Necklace, 8, {}, 250, 0, 0, {}},
    {SlotType::Necklace, 9, "기공사", 1200, 0, 550, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Necklace, 9, {}, 1200, 0, 0, {}},
    {SlotType::Earring, 6, {}, -1750, -2400, 750, "낙원대성 수호 귀걸이\r\n공격력4\r\n생명력 589 증가"},
    {SlotType::Ring, 6, {}, -1800, -1550, 750, "홍돈 수호 반지\r\n방어 72\r\n생명력 589 증가"},
    {SlotType::Necklace, 6, {}, -1800, -1650, 1100, "투전 목걸이\r\n공격력3\r\n치명타 피해량 13.2%\r\n추가피해 3\r\n막기39 증가"},
    {SlotType::Earring, 5, {}, -1000, -2500, 1100, "수월평원 대영웅 귀걸이\r\n공격력5\r\n치명타 피해량 10.8%\r\n방어59 증가\r\n생명력 719 증가"},
    {SlotType::Ring, 5, {}, -1000, -1550, 750, "수월평원 대영웅 반지\r\n방어 59\r\n생명력 719 증가"},
    {SlotType::Necklace, 5, {}, -1000, -1550, 750, "법기부대 목걸이\r\n공격력4\r\n치명타 피해량 12.1%"},
    {SlotType::Earring, 4, {}, -2900, -2500, 900, "바다뱀 수호 귀걸이\r\n공격력5\r\n방어85 증가\r\n생명력 696 증가"},
    {SlotType::Ring, 4, {}, -2900, -1600, 900, "바다뱀 수호 반지\r\n공격력5\r\n방어 85\r\n추가피해 5"},
    {SlotType::Necklace, 4, {}, -2900, -1550, 750, "여왕 해골 목걸이\r\n공격력4\r\n치명타 피해량 13.2%"},
    {SlotType::Earring, 10, {}, -2650, -2300, 550, "핏빛 상어항 수호 귀걸이\r\n클릭해서 옵션 선택"},
    {SlotType::Ring, 10, {}, -2650, -1500, 550, "핏빛 상어항 수호 반지\r\n클릭해서 옵션 선택"},
    {SlotType::Ring, 7, {}, 900, -2500, 350, "장군의 반지(5급)"},
    {SlotType::Necklace, 7, {}, 900, -2500, 350, "장군의 목걸이(4급)"},
}};
// clang-format on

}  // namespace tavrinel::accessories
