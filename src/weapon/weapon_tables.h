#pragma once
// The weapons of the weapon dialogs: the dungeon, boss and hero token weapons with their attack
// values, and the stats of every weapon by job.
#include <array>
#include <string_view>

#include "state/module1.h"
#include "weapon/gem_table.h"
#include "weapon/weapon_picture.h"

namespace tavrinel::weapon {

// 관통, 명중, 치명, 방어, 막기, 회피, 최대생명력, 치명타방어
using WeaponStats = std::array<double, state::kPieceStatKinds>;

// Form3: one weapon per dungeon option; every dungeon offers the same attack values.
struct DungeonWeaponRow {
  int source;
  std::string_view option;  // the option button
  std::string_view label;   // the label beside it
};

inline constexpr std::array<DungeonWeaponRow, 4> DungeonWeaponTable{{
    {SourceLostRuins, "Option1", "영린족 유적지"},
    {SourceParadise, "Option2", "낙원 사원"},
    {SourceHongdon, "Option3", "홍돈족 소굴"},
    {SourceSpiderNest, "Option4", "거미 둥지"},
}};

inline constexpr std::array<std::string_view, 5> kDungeonAttackItems{"185", "181", "173", "165", "157"};

// Form4: two boss options in each of its two variants, told apart by the dialog's caption.
struct BossWeaponRow {
  int source;
  std::string_view variant;  // the dialog's caption
  int option;                // 1: Option1 / Label8, 2: Option2 / Label10
  std::string_view label;
  std::array<std::string_view, 5> attackItems;  // unused places empty
};

inline constexpr std::string_view kSeaSnakeVariant = "바다뱀 보급기지 무기";
inline constexpr std::string_view kSharkVariant = "핏빛 상어항 무기";

inline constexpr std::array<BossWeaponRow, 4> BossWeaponTable{{
    {SourceSeaSnakeBoss, kSeaSnakeVariant, 1, "발라라, 태장금, 막소보", {"204", "195", "186", "177", "168"}},
    {SourceSeaSnakeChief, kSeaSnakeVariant, 2, "기지관리인 포화란", {"242", "231", "220", "209", "198"}},
    {SourceSharkBoss, kSharkVariant, 1, "맹독아귀, 적룡귀, 청랑, 홍랑", {"222", "214", "207"}},
    {SourceSharkChief, kSharkVariant, 2, "함대장 해무진", {"263", "259", "255"}},
}};

// The row of a variant's boss option, nullptr when the caption is neither variant.
constexpr const BossWeaponRow* findBossWeapon(std::string_view caption, int option) {
  for (const BossWeaponRow& row : BossWeaponTable)
    if (row.variant == caption && row.option == option) return &row;
  return nullptr;
}

// Form18: one weapon per token count; the count also decides the gem shapes on offer.
struct HeroTokenWeaponRow {
  std::string_view count;   // the option's label
  std::string_view option;  // the option button
  int source;
  std::string_view attackText;
  double attack;
  GemShape lastShape;  // the shape list offers 오각 up to this shape
};

inline constexpr std::array<HeroTokenWeaponRow, 3> HeroTokenWeaponTable{{
    {"20개", "Option1", SourceHeroToken20, "154", 154, Pentagon},
    {"40개", "Option3", SourceHeroToken40, "173", 173, Pentagon},
    {"70개", "Option2", SourceHeroToken70, "177", 177, Hexagon},
}};

// The stats of every table weapon. A line for every job applies whatever the job box holds; the
// others only to their jobs.
struct WeaponStatLine {
  int source;
  unsigned jobs;  // JobBit mask
  WeaponStats stat;
};

inline constexpr unsigned kFistKnifeForce = JobFist | JobKnife | JobForce;
inline constexpr unsigned kFistKnifeForceSummoner = kFistKnifeForce | JobSummoner;

// clang-format off
inline constexpr std::array<WeaponStatLine, 32> WeaponStatTable{{
    //                                       관통 명중 치명 방어 막기 회피 최대생명력 치명타방어
    {SourceLostRuins,     JobBlade,                {0,  94, 0,   0,  39, 0,  0,   0}},
    {SourceLostRuins,     kFistKnifeForce,         {0,  94, 0,   0,  0,  39, 0,   0}},
    {SourceLostRuins,     JobAxe,                  {0,  94, 0,   39, 0,  0,  0,   0}},
    {SourceLostRuins,     JobSummoner,             {0,  94, 0,   0,  0,  0,  390, 0}},
    {SourceParadise,      EveryJob,                {39, 0,  94,  0,  0,  0,  0,   0}},
    {SourceHongdon,       JobBlade,                {0,  0,  94,  0,  39, 0,  0,   0}},
    {SourceHongdon,       kFistKnifeForce,         {0,  0,  94,  0,  0,  39, 0,   0}},
    {SourceHongdon,       JobAxe,                  {0,  0,  94,  39, 0,  0,  0,   0}},
    {SourceHongdon,       JobSummoner,             {0,  0,  94,  0,  0,  0,  390, 0}},
    {SourceSpiderNest,    JobBlade,                {0,  0,  0,   0,  94, 0,  390, 0}},
    {SourceSpiderNest,    kFistKnifeForce,         {0,  0,  0,   0,  0,  94, 390, 0}},
    {SourceSpiderNest,    JobAxe,                  {0,  0,  0,   94, 0,  0,  390, 0}},
    {SourceSpiderNest,    JobSummoner,             {0,  0,  0,   0,  0,  94, 390, 0}},
    {SourceSeaSnakeBoss,  EveryJob,                {46, 0,  111, 0,  0,  0,  0,   0}},
    {SourceSeaSnakeChief, JobBlade,                {0,  0,  131, 0,  55, 0,  0,   0}},
    {SourceSeaSnakeChief, kFistKnifeForce,         {0,  0,  131, 0,  0,  55, 0,   0}},
    {SourceSeaSnakeChief, JobAxe,                  {0,  0,  131, 55, 0,  0,  0,   0}},
    {SourceSeaSnakeChief, JobSummoner,             {0,  0,  131, 0,  0,  0,  550, 0}},
    {SourceSharkBoss,     EveryJob,                {55, 0,  129, 0,  0,  0,  0,   0}},
    {SourceSharkChief,    JobBlade,                {0,  0,  153, 0,  65, 0,  0,   0}},
    {SourceSharkChief,    kFistKnifeForce,         {0,  0,  153, 0,  0,  65, 0,   0}},
    {SourceSharkChief,    JobAxe,                  {0,  0,  153, 65, 0,  0,  0,   0}},
    {SourceSharkChief,    JobSummoner,             {0,  0,  153, 0,  0,  0,  650, 0}},
    {SourceHeroToken20,   JobBlade,                {0,  0,  0,   0,  80, 0,  330, 0}},
    {SourceHeroToken20,   kFistKnifeForceSummoner, {0,  0,  0,   0,  0,  80, 330, 0}},
    {SourceHeroToken20,   JobAxe,                  {0,  0,  0,   80, 0,  0,  330, 0}},
    {SourceHeroToken40,   JobBlade,                {0,  0,  0,   0,  94, 0,  390, 0}},
    {SourceHeroToken40,   kFistKnifeForceSummoner, {0,  0,  0,   0,  0,  94, 390, 0}},
    {SourceHeroToken40,   JobAxe,                  {0,  0,  0,   94, 0,  0,  390, 0}},
    {SourceHeroToken70,   JobBlade,                {0,  0,  0,   0,  94, 0,  390, 0}},
    {SourceHeroToken70,   kFistKnifeForceSummoner, {0,  0,  0,   0,  0,  94, 390, 0}},
    {SourceHeroToken70,   JobAxe,                  {0,  0,  0,   94, 0,  0,  390, 0}},
}};
// clang-format on

// The stats of a table weapon for the job box's text: the source's line for every job, else the
// line of that job; nullptr when the text is none of the six jobs and the source has no line for
// every job.
constexpr const WeaponStatLine* findWeaponStats(int source, std::string_view job) {
  const unsigned bit = jobBit(job);
  for (const WeaponStatLine& line : WeaponStatTable)
    if (line.source == source && (line.jobs == EveryJob || (line.jobs & bit) != 0)) return &line;
  return nullptr;
}

}  // namespace tavrinel::weapon
